#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/scene/Scene.h"
#include "toolkit/animation/ICoroutineAnimation.h"
#include "toolkit/singleton/SingletonSceneObject.h"

namespace Quarn::Animation {

// Steps every playing curve animation once per pass of its phase, instead of a routine per object.
class CoroutineAnimationsUpdater : public Singleton::SingletonSceneObject<CoroutineAnimationsUpdater> {
public:
    CoroutineAnimationsUpdater();

    // Lists the animation in its phase and starts it at once: it takes its first step inside this call.
    void AddListener(ICoroutineAnimation& animation);
    // Ends every listed animation (end events for those that reached 1) and empties the lists.
    void ForceClean();

    int Count(Animation::UpdateMethod method) const;

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("cleanupOnSceneLoad", cleanupOnSceneLoad);
    }

    bool cleanupOnSceneLoad = false;

private:
    struct Entry {
        engine::ObjectHandle handle;
        ICoroutineAnimation* raw = nullptr;
    };
    using List = std::vector<Entry>;

    List* ListOf(Animation::UpdateMethod method);
    static void Pass(List& list);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

    List updateAnimations;
    List lateUpdateAnimations;
    List fixedUpdateAnimations;
    List realtimeUpdateAnimations;
    engine::Delegate<void(engine::Scene, engine::LoadSceneMode)> _sceneLoaded;
    bool _subscribed = false;
};

}  // namespace Quarn::Animation
