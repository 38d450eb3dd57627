/*
 * Keeps the type-independent part of the global bus: one clean-up function per registered payload
 * container, and the hook that runs them when a scene unloads. A container registers itself
 * through RegisterStaticContainer, which also tries to install the hook. An unload then goes
 * through ClearGlobalListeners to ForceClean unless the flag is off.
 */
#include "toolkit/events/EventAggregator.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace Quarn::Events {

namespace {
struct BusState {
    std::vector<void (*)()> cleanupContainersEvent;
    bool forceCleanOnSceneUnloaded = true;
    engine::Delegate<void(engine::Scene)> onUnloaded{
        [](engine::Scene scene) { EventAggregator::ClearGlobalListeners(scene); }};
};
// The local static is built on first use, so a container may register during static
// initialisation.
BusState& Bus() {
    static BusState state;
    return state;
}
}  // namespace

namespace Data::detail {
std::uint64_t NextSubscriptionSerial() {
    static std::uint64_t next = 0;
    // Incrementing first makes 1 the first serial, so 0 is never handed out.
    return ++next;
}
void RegisterStaticContainer(void (*cleanupAll)()) {
    Bus().cleanupContainersEvent.push_back(cleanupAll);
    EventAggregator::HookSceneUnloaded();
}
}  // namespace Data::detail

void EventAggregator::ForceClean() {
    // A copy: a clean-up can not add containers, but stay safe if one ever does.
    const std::vector<void (*)()> all = Bus().cleanupContainersEvent;
    for (auto* cleanup : all)
        cleanup();
}

void EventAggregator::ClearGlobalListeners(const engine::Scene&) {
    if (Bus().forceCleanOnSceneUnloaded) ForceClean();
}

bool EventAggregator::ForceCleanOnSceneUnloaded() {
    return Bus().forceCleanOnSceneUnloaded;
}
void EventAggregator::SetForceCleanOnSceneUnloaded(bool value) {
    Bus().forceCleanOnSceneUnloaded = value;
}

void EventAggregator::HookSceneUnloaded() {
    // Without an engine there is nothing to hook; the next AddListener tries again.
    if (!engine::Engine::Exists()) return;
    auto& unloaded = engine::SceneManager::sceneUnloaded();
    // Reusing one stored delegate lets Contains recognise it, so repeated calls add it once.
    const auto& hook = Bus().onUnloaded;
    if (!unloaded.Contains(hook)) unloaded.AddListener(hook);
}

}  // namespace Quarn::Events
