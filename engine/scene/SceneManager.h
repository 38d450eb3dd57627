#pragma once
// Scenes by build index: data/build.json lists scene files ({"scenes": ["scenes/Start.json", ...]});
// a scene's build index is its position, its name the file's stem. Loads and unloads run at the end
// of a frame (a synchronous load called outside a frame runs at once). A single load unloads every
// scene except the objects kept by DontDestroyOnLoad. Notifications and operations belong to the
// running engine: a new Engine starts with no listeners.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
public:
    static int sceneCountInBuildSettings();
    static int sceneCount();  // loaded scenes
    static Scene GetSceneAt(int index);
    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static Scene GetSceneByBuildIndex(int buildIndex);  // a loaded one, else an invalid Scene
    static Scene GetSceneByName(std::string_view name);
    // Build index of a scene name from the build list; -1 when absent.
    static int BuildIndexOf(std::string_view name);

    // An unknown index or name logs an error and does nothing (the async forms return nullptr).
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(std::string_view name,
                                            LoadSceneMode mode = LoadSceneMode::Single);
    // Unloading a scene that is not loaded, or the last loaded one, warns and returns nullptr.
    static AsyncOperationPtr UnloadSceneAsync(int buildIndex);
    static AsyncOperationPtr UnloadSceneAsync(const Scene& scene);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
