#pragma once
#include <functional>
#include <unordered_set>

#include "engine/core/RoutineHandle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "toolkit/singleton/SingletonSceneObject.h"

namespace Quarn::Scenes {

// Loads and unloads scenes by build index and keeps the set it loaded. One load at a time; unloads
// do not block each other. The scene that holds the manager is not in the set.
class ScenesManager : public Singleton::SingletonSceneObject<ScenesManager> {
public:
    using Callback = std::function<void()>;

    // False while another load runs, or when the engine refuses the index.
    bool LoadScene(int scene, engine::LoadSceneMode mode, Callback callback = nullptr);
    void UnloadScene(int scene, Callback callback = nullptr);
    bool IsSceneLoaded(int scene) const { return loadedScenes.contains(scene); }
    bool IsLoading() const { return loadRoutine.IsRunning(); }
    const std::unordered_set<int>& LoadedScenes() const { return loadedScenes; }

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("onStartLoadSceneIndex", onStartLoadSceneIndex);
    }

    int onStartLoadSceneIndex = 0;

private:
    engine::Routine WaitLoad(engine::AsyncOperationPtr op, engine::LoadSceneMode mode, Callback callback);
    engine::Routine WaitUnload(engine::AsyncOperationPtr op, int scene, Callback callback);

    int currLoadingSceneIndex = -1;
    int currUnloadingSceneIndex = -1;
    engine::RoutineHandle loadRoutine;
    engine::RoutineHandle unloadRoutine;
    std::unordered_set<int> loadedScenes;
};

}  // namespace Quarn::Scenes
