#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/Reflect.h"
#include "toolkit/events/LESCodeEventsListenerBase.h"
#include "toolkit/events/LESContainerBase.h"
#include "toolkit/events/LESDoEventSelector.h"
#include "toolkit/events/LESEventSelector.h"

namespace Quarn::Events::Components::Physics {

// What a sender raises when an actor carrying its value enters or leaves.
struct TriggerSenderContainer : LESContainerBase {
    std::vector<Data::LESDoEventSelector> onEnterEvents;
    std::vector<Data::LESDoEventSelector> onExitEvents;

    void OnHashEventCode() override {
        for (auto& s : onEnterEvents)
            s.HashEventCode();
        for (auto& s : onExitEvents)
            s.HashEventCode();
    }

    template <class V>
    void Fields(V& v) {
        LESEventSelector::Fields(v);
        v("onEnterEvents", onEnterEvents);
        v("onExitEvents", onExitEvents);
    }
};

// On an object with a trigger: maps the value an actor carries to selectors raised on its own hub,
// separately for entering and leaving.
class LES_TriggerSender : public LESCodeEventsListenerBase {
public:
    ENGINE_NESTED_ENUM(Behavior, int, DoEvents = 0)

    void Awake() override;
    void RecieveEvent(std::int64_t eventHashCode, bool isEnter);

    template <class V>
    void Fields(V& v) {
        v("events", events);
    }

    std::vector<TriggerSenderContainer> events;

private:
    void Handle(const TriggerSenderContainer& container) const;

    // Several containers may share an id; they run in container order.
    std::unordered_map<std::int64_t, std::vector<int>> enumListenersList;
    bool isEnter = false;
};

// On a collider: tells the sender on whatever trigger it touches which value it carries.
class LES_TriggerActor : public LESCodeEventsListenerBase {
public:
    struct OnTriggerLESEventSelector : Data::LESEventSelector {};

    void Awake() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;
    void OnTriggerEnter2D(engine::Ptr<engine::Collider2D> other) override;
    void OnTriggerExit2D(engine::Ptr<engine::Collider2D> other) override;

    template <class V>
    void Fields(V& v) {
        v("onTriggeredEvent", onTriggeredEvent);
    }

    OnTriggerLESEventSelector onTriggeredEvent;

private:
    void Relay(const engine::GameObject& other, bool enter) const;

    std::int64_t _eventId = 0;
};

}  // namespace Quarn::Events::Components::Physics
