/*
 * Keeps a ring under an enemy: Init starts an endless turn, Update follows the enemy's position
 * each frame, and OnEnemyDeath fades the ring and then switches the whole object off.
 */
#include "game/level/EnemyRegion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/enemies/Enemy.h"

namespace Gorvane::Level {

void EnemyRegion::Init(engine::Ptr<Unit::Characters::Enemy> enemy) {
    _enemy = enemy;
    if (!_region) return;
    // Adding 360 degrees per 15-second loop gives a steady 24 degrees a second; linear easing
    // avoids a visible pause at each restart.
    engine::TweenRotate(_region->transform(), engine::Vector3(0, 0, 360), kTurnTime,
                        engine::RotateMode::AddLocal)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void EnemyRegion::SetRadius(float radius) {
    if (!_region) return;
    // The size is a diameter: radius 2.5 gives a 5 by 5 rectangle.
    if (const engine::Ptr<engine::RectTransform> rect = _region->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(engine::Vector2(2 * radius, 2 * radius));
}

void EnemyRegion::OnEnemyDeath() {
    if (!_region) {
        gameObject().SetActive(false);
        return;
    }
    const engine::Ptr<engine::GameObject> self(&gameObject());
    engine::TweenFade(*_region, 0, kFadeTime).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void EnemyRegion::Update() {
    // The small lift keeps the ring from lying in the same plane as the floor.
    if (_enemy) transform().SetPosition(_enemy->transform().position() + engine::Vec3::up * kRaise);
}

}  // namespace Gorvane::Level
