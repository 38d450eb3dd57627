/*
 * Raises a fixed damage event on the hub of whatever enters the trigger, and ignores colliders
 * without a hub.
 */
#include "game/level/settings/TestEvent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/level/settings/TestPlayer.h"
#include "toolkit/events/LESAggregator.h"

void TestEvent::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    if (const auto hub = other->GetComponent<Quarn::Events::LESAggregator>())
        hub->Invoke(TestPlayer::EventsData(kDamage));
}
