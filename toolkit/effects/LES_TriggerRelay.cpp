/*
 * Carries trigger contacts from an actor to the sender on the object it touches. The actor hashes
 * its selected value once in Awake and passes that id with an enter or exit flag. The sender looks
 * the id up in a table built in its own Awake and runs the matching containers, whose selectors
 * are then raised on the sender's current hub.
 */
#include "toolkit/effects/LES_TriggerRelay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "toolkit/events/LESAggregator.h"

namespace Quarn::Events::Components::Physics {

void LES_TriggerSender::Awake() {
    enumListenersList.clear();
    for (std::size_t i = 0; i < events.size(); ++i) {
        TriggerSenderContainer& c = events[i];
        // The id must be hashed before it is read below.
        c.HashEventCode();
        const int index = static_cast<int>(i);
        // The callback holds the index and looks the container up on each call, so it keeps no
        // pointer into the vector.
        c.SetCallback(
            LESCallback::Bound(this, [this, index] { Handle(events[static_cast<std::size_t>(index)]); }));
        // Id 0 means no value was selected, so such a container is never filed.
        if (c.EventHashCode() != 0) enumListenersList[c.EventHashCode()].push_back(index);
    }
}

void LES_TriggerSender::RecieveEvent(std::int64_t eventHashCode, bool enter) {
    // Callbacks take no arguments, so the direction is stored here first for Handle to read.
    isEnter = enter;
    auto it = enumListenersList.find(eventHashCode);
    if (it == enumListenersList.end()) return;
    for (int index : it->second)
        events[static_cast<std::size_t>(index)].Callback()();
}

void LES_TriggerSender::Handle(const TriggerSenderContainer& container) const {
    const engine::Ptr<LESAggregator> hub = CurrEventService();
    if (!hub) return;
    for (const auto& s : isEnter ? container.onEnterEvents : container.onExitEvents)
        s.DoEventByHashCode(hub);
}

void LES_TriggerActor::Awake() {
    onTriggeredEvent.HashEventCode();
    _eventId = onTriggeredEvent.EventHashCode();
}

void LES_TriggerActor::Relay(const engine::GameObject& other, bool enter) const {
    // Touching an object without a sender does nothing.
    if (auto sender = other.GetComponent<LES_TriggerSender>()) sender->RecieveEvent(_eventId, enter);
}

void LES_TriggerActor::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (other) Relay(other->gameObject(), true);
}
void LES_TriggerActor::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (other) Relay(other->gameObject(), false);
}
void LES_TriggerActor::OnTriggerEnter2D(engine::Ptr<engine::Collider2D> other) {
    if (other) Relay(other->gameObject(), true);
}
void LES_TriggerActor::OnTriggerExit2D(engine::Ptr<engine::Collider2D> other) {
    if (other) Relay(other->gameObject(), false);
}

}  // namespace Quarn::Events::Components::Physics
