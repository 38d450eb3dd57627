/*
 * Keeps code listeners grouped by payload type in type-erased containers. Adding creates the
 * container for a type on first use, while removing and invoking only look it up and do nothing
 * when it is absent. Awake and OnDestroy tie the hub to scene unloading, so a subclass that
 * overrides them must call them for automatic cleaning to work.
 */
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "toolkit/events/EventContainer.h"
#include "toolkit/events/LESComponent.h"
#include "toolkit/events/ListenerKey.h"

namespace Quarn::Events {

// A composite that also keeps typed code listeners, one container per exact payload type.
class LESCodeEventsAggregatorBase : public Composite::LESComposite {
public:
    template <class T>
    void AddListener(const Data::ListenerKey& listener, typename Data::EventContainer<T>::Handler handler) {
        Container<T>(true)->AddListener(listener, std::move(handler));
    }
    template <class T>
    void RemoveListener(const Data::ListenerKey& listener) {
        if (auto* c = Container<T>(false)) c->RemoveListener(listener);
    }
    // Typed listeners of exactly T on this hub only.
    template <class T>
    void InvokeCodeListeners(const T& value) {
        // The type is deduced and matched exactly: InvokeCodeListeners(5) looks up int and does
        // not reach handlers added for long.
        if (auto* c = Container<T>(false)) c->Invoke(value);
    }

    // Drops every typed listener; the containers stay.
    void CleanCodeEvents();
    virtual void ClearGlobalListeners(const engine::Scene& scene);

    bool AutoCleanCodeEventsOnSceneUnloaded() const { return _autoCleanCodeEventsOnSceneUnloaded; }
    void SetAutoCleanCodeEventsOnSceneUnloaded(bool value) { _autoCleanCodeEventsOnSceneUnloaded = value; }

    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    static const void* TypeKey() {
        // Each T has its own static, so the address alone identifies the type; the value is not
        // used.
        static const char key = 0;
        return &key;
    }
    template <class T>
    Data::EventContainer<T>* Container(bool create) {
        const void* key = TypeKey<T>();
        // A key is stored together with an EventContainer of the same T, which is what makes the
        // static_cast valid.
        for (auto& [k, c] : listenersList)
            if (k == key) return static_cast<Data::EventContainer<T>*>(c.get());
        if (!create) return nullptr;
        auto made = std::make_unique<Data::EventContainer<T>>();
        auto* raw = made.get();
        listenersList.emplace_back(key, std::move(made));
        return raw;
    }

    // The containers sit behind unique_ptr, so a pointer returned by Container stays valid when
    // the vector grows.
    std::vector<std::pair<const void*, std::unique_ptr<Data::IEventContainer>>> listenersList;
    bool _autoCleanCodeEventsOnSceneUnloaded = false;
    // Kept so that OnDestroy can remove the same delegate that Awake added.
    engine::Delegate<void(engine::Scene)> _onSceneUnloaded;
};

}  // namespace Quarn::Events
