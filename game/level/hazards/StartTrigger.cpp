/*
 * Passes a trigger contact on to the obstacle's controller only when the collider carries the hero
 * component.
 */
#include "game/level/hazards/StartTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/level/hazards/ObstacleAnimateController.h"

namespace Gorvane::Level::Obstacles {

void StartTrigger::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other || !other->GetComponent<Unit::MainHero::PlayerHero>()) return;
    // Repeat entries need no guard here, since the controller counts only its first start.
    if (_controller) _controller->StartAnimate();
}

}  // namespace Gorvane::Level::Obstacles
