/*
 * Shows a hit's damage as a short-lived number: Show places it at random, LateUpdate pins it in
 * the world, and HideText shrinks it and marks it free.
 */
#include "game/hero/DamageText.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"

namespace Gorvane::Unit {

void DamageText::Show(float damage) {
    engine::Transform& t = transform();
    // An earlier number may still be fading; its coroutine and tweens would otherwise shrink and
    // hide the new one.
    StopAllCoroutines();
    engine::KillTweens(t);
    if (_damageText) _damageText->SetText(fmt::format("-{}", damage));

    const float x = engine::Random::Range(-0.5f, 0.5f);
    const float y = engine::Random::Range(0.35f, 0.65f);
    t.SetLocalPosition({x, y, 0});
    // The tilt follows the sideways offset: x = 0.5 gives -50 degrees, x = -0.5 gives 50.
    t.SetLocalEulerAngles({0, 0, -100 * x});
    t.SetLocalScale(engine::Vector3(_scale));

    // Read after the local position is set, so it holds the new world position.
    _showPosition = t.position();
    _isShow = true;
    StartCoroutine(HideText());
}

void DamageText::LateUpdate() {
    // The number stays where the hit landed, not on the moving unit.
    if (_isShow) transform().SetPosition(_showPosition);
}

engine::Routine DamageText::HideText() {
    co_await engine::WaitForSeconds(kHoldTime);
    engine::Transform& t = transform();
    engine::TweenLocalRotate(t, {0, 0, 0}, kShrinkTime);
    const engine::Ptr<DamageText> self(this);
    engine::TweenScale(t, kShrinkScale, kShrinkTime).OnComplete([self] {
        if (!self) return;
        self->transform().SetLocalScale({0, 0, 0});
        self->transform().SetLocalPosition({0, 0, 0});
        self->_isShow = false;
    });
}

}  // namespace Gorvane::Unit
