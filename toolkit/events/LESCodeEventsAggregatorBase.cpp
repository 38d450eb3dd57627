/*
 * Subscribes the hub to scene unloading in Awake, empties its typed listener containers on an
 * unload when the flag is set, and ends the subscription in OnDestroy.
 */
#include "toolkit/events/LESCodeEventsAggregatorBase.h"

#include "engine/scene/SceneManager.h"

namespace Quarn::Events {

void LESCodeEventsAggregatorBase::CleanCodeEvents() {
    for (auto& entry : listenersList)
        entry.second->CleanupAll();
}

void LESCodeEventsAggregatorBase::ClearGlobalListeners(const engine::Scene&) {
    // The flag is read at each unload and the scene is not looked at, so the unloading of any
    // scene clears the listeners.
    if (_autoCleanCodeEventsOnSceneUnloaded) CleanCodeEvents();
}

void LESCodeEventsAggregatorBase::Awake() {
    _onSceneUnloaded = engine::Delegate<void(engine::Scene)>::Bound(
        this, [this](engine::Scene scene) { ClearGlobalListeners(scene); });
    engine::SceneManager::sceneUnloaded().AddListener(_onSceneUnloaded);
}

void LESCodeEventsAggregatorBase::OnDestroy() {
    if (_onSceneUnloaded) engine::SceneManager::sceneUnloaded().RemoveListener(_onSceneUnloaded);
}

}  // namespace Quarn::Events
