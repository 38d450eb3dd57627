#pragma once
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/CallbackScope.h"
#include "engine/core/Event.h"
#include "engine/scene/Reflect.h"
#include "toolkit/events/LESCodeEventsAggregatorBase.h"
#include "toolkit/events/LESEnumTypes.h"
#include "toolkit/utils/HashCodeUtils.h"

namespace Quarn::Events {

// A per-object local event hub. Gameplay code raises enumeration values on it; listeners on the
// object or below it answer the values they selected. Hubs form a tree that follows the hierarchy:
// a raise reaches this hub, then the child hubs that accept parent events. Never upward.
class LESAggregator : public LESCodeEventsAggregatorBase {
public:
    ENGINE_NESTED_ENUM(SubscribeRule, int, AwakeDestroy = 0, EnableDisable = 1)

    // The event id of an enumeration value: its type id paired with the value, never 0.
    static std::int64_t EventIdOf(const EnumValue& value) {
        return ::Quarn::Utils::HashCodeUtils::HashTwoInts(value.type, value.value);
    }
    template <class E>
    static std::int64_t EventIdOf(E value) {
        return EventIdOf(LESEnumTypes::ValueOf(value));
    }

    // --- raising ---------------------------------------------------------------------------------
    // Delivery is complete on return: typed listeners, then the id's callbacks, then accepting child
    // hubs in order, each the same way.
    template <class T>
    void Invoke(const T& value) {
        if constexpr (std::is_enum_v<T>)
            InvokeFull(value, EventIdOf(value));
        else
            InvokeOnlyCodeEvents(value);
    }
    template <class T>
    void InvokeFull(const T& value, std::int64_t id);
    template <class T>
    void InvokeOnlyCodeEvents(const T& value);
    // Id callbacks only (selectors); typed listeners hear nothing this way.
    void InvokeEnumEvent(const EnumValue& value);
    void InvokeEnumEventRecurcive(std::int64_t id);
    void InvokeEnumByHashcode(std::int64_t id);

    // --- set-up ----------------------------------------------------------------------------------
    void Initialize();
    void CollectChildComponents(bool addComponentsAndSubscribe);
    void SetParentService(engine::Ptr<LESAggregator> parent);
    void AddHashedComponents() { AddComponents(onActiveteAddComponentsList); }
    void ForceClean();

    // --- members (LESComposite) ------------------------------------------------------------------
    void OnAddComponent(ILESComponent& component) override;
    void OnRemoveComponent(ILESComponent& component) override;
    void RemoveAllComponents() override;

    // --- state -----------------------------------------------------------------------------------
    engine::Ptr<LESAggregator> RootEventService() const { return _rootEventService; }
    void SetRootEventService(engine::Ptr<LESAggregator> hub) { _rootEventService = hub; }
    engine::Ptr<LESAggregator> ParentEventService() const { return _parentEventService; }
    void SetParentEventService(engine::Ptr<LESAggregator> hub) { _parentEventService = hub; }
    bool IsInited() const { return _isInited; }
    void SetIsInited(bool value) { _isInited = value; }
    bool AllowReceiveParentEvents() const { return allowReceiveParentEvents; }
    bool IsRootEventService() const { return _rootEventService == nullptr; }
    int AggregatorsCount() const;
    const std::vector<engine::Ptr<LESAggregator>>& ChildAggregators() const { return childAgregators; }
    // False for a second hub on an object that already has one: it stays inert until it is gone.
    bool IsPrimaryOnObject() const;

    // --- hooks -----------------------------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("onActiveteAddComponentsList", onActiveteAddComponentsList);
        v("autoSubscribeRule", autoSubscribeRule);
        v("autoSubscribe", autoSubscribe);
        v("autoUnsubscribe", autoUnsubscribe);
        v("autoCollectListeners", autoCollectListeners);
        v("allowReceiveParentEvents", allowReceiveParentEvents);
        v("initializeChildAggregators", initializeChildAggregators);
    }

    std::vector<engine::Ptr<Composite::LESComponent>> onActiveteAddComponentsList;
    SubscribeRule autoSubscribeRule = SubscribeRule::AwakeDestroy;
    bool autoSubscribe = true;
    bool autoUnsubscribe = true;
    bool autoCollectListeners = false;
    bool allowReceiveParentEvents = true;
    bool initializeChildAggregators = true;

protected:
    bool CanAdd(ILESComponent& component) override;

private:
    void RegisterListener(ILESRawListener& listener);
    bool IsAncestor(const LESAggregator& hub) const;

    engine::Ptr<LESAggregator> _rootEventService;
    engine::Ptr<LESAggregator> _parentEventService;
    std::vector<engine::Ptr<LESAggregator>> childAgregators;
    std::unordered_map<std::int64_t, engine::Event<>> enumListenersList;
    bool _isInited = false;
    bool _duplicate = false;
};

template <class T>
void LESAggregator::InvokeFull(const T& value, std::int64_t id) {
    // A callback may destroy this hub outright: the scope keeps its memory until the raise is over,
    // and the raise stops the moment the hub is gone.
    const engine::CallbackScope scope;
    const engine::ObjectHandle self = handle();
    InvokeCodeListeners(value);
    if (!engine::detail::Resolve(self)) return;
    InvokeEnumByHashcode(id);
    for (std::size_t i = 0; i < childAgregators.size(); ++i) {
        if (!engine::detail::Resolve(self)) return;
        LESAggregator* child = childAgregators[i].get();
        if (child && child->allowReceiveParentEvents) child->InvokeFull(value, id);
    }
}

template <class T>
void LESAggregator::InvokeOnlyCodeEvents(const T& value) {
    const engine::CallbackScope scope;
    const engine::ObjectHandle self = handle();
    InvokeCodeListeners(value);
    for (std::size_t i = 0; i < childAgregators.size(); ++i) {
        if (!engine::detail::Resolve(self)) return;
        LESAggregator* child = childAgregators[i].get();
        if (child && child->allowReceiveParentEvents) child->InvokeOnlyCodeEvents(value);
    }
}

}  // namespace Quarn::Events
