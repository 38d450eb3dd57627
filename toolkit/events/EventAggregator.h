#pragma once
#include "engine/scene/Scene.h"
#include "toolkit/events/ListenerKey.h"
#include "toolkit/events/StaticEventContainer.h"

namespace Quarn::Events {

// The global typed event bus. Listeners are held weakly; by default every subscription is dropped
// whenever any scene unloads, so subscribers subscribe again after each load.
class EventAggregator {
public:
    template <class T>
    static void AddListener(const Data::ListenerKey& listener,
                            typename Data::StaticEventContainer<T>::Handler handler) {
        HookSceneUnloaded();
        Data::StaticEventContainer<T>::AddListener(listener, std::move(handler));
    }
    template <class T>
    static void RemoveListener(const Data::ListenerKey& listener) {
        Data::StaticEventContainer<T>::RemoveListener(listener);
    }
    template <class T>
    static void Invoke(const T& value) {
        Data::StaticEventContainer<T>::Invoke(value);
    }

    // Empties every payload type's container used so far.
    static void ForceClean();
    static void ClearGlobalListeners(const engine::Scene& scene);

    static bool ForceCleanOnSceneUnloaded();
    static void SetForceCleanOnSceneUnloaded(bool value);

private:
    friend void Data::detail::RegisterStaticContainer(void (*)());
    // The scene notifications belong to the running engine, so the hook is checked per engine.
    static void HookSceneUnloaded();
};

}  // namespace Quarn::Events
