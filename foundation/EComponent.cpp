/*
 * Keeps a component's listener list and passes events to it with the component itself as sender.
 */
#include "foundation/EComponent.h"

void EComponent::AddEventListener(const Tolvic::Observer::ChangedEventHandler& observer) {
    // A second equal entry would be called twice per event and survive one removal.
    if (_eventListener.Contains(observer)) return;
    _eventListener.AddListener(observer);
}

void EComponent::RemoveEventListener(const Tolvic::Observer::ChangedEventHandler& observer) {
    _eventListener.RemoveListener(observer);
}

void EComponent::DispatchEvent(const Tolvic::Observer::ERespond& e) {
    if (_eventListener.empty()) return;
    _eventListener.Invoke(engine::Ptr<EComponent>(this), e);
}
