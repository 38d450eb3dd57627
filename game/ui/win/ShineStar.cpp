/*
 * Runs three independent endless motions on one image: a turn, a scale swing and an alpha swing.
 * The turn is a single looping tween, while each swing is a chain in which the up step starts the
 * down step on completion and the other way round. Awake sets the starting look and ShowShine
 * starts all three.
 */
#include "game/ui/win/ShineStar.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace Gorvane::UI {

void ShineStar::Awake() {
    if (!_shineImage) return;
    // The first fade therefore climbs from 0; later ones move between the minimum and maximum
    // alpha.
    _shineImage->SetAlpha(0);
    _shineImage->transform().SetLocalScale(engine::Vector3(_minScaleValue));
}

void ShineStar::ShowShine() {
    // The sign sets the direction; with the default 10 s a full turn runs at 36 degrees per
    // second.
    _rotateMultiply = _rotateSide == RotateSideType::Right ? -360.0f : 360.0f;
    RotateShine();
    ScaleUp();
    AlphaUp();
}

void ShineStar::RotateShine() {
    if (!_shineImage) return;
    // An endless loop of no length would never leave the frame.
    if (!(_durationRotateValue > 0)) {
        engine::Debug::LogWarning("ShineStar '{}': a turn of {} s does not loop", name(), _durationRotateValue);
        return;
    }
    // Each loop adds another relative turn to the last, and linear easing keeps the speed even
    // across the joins.
    engine::TweenLocalRotate(_shineImage->transform(), engine::Vector3(0, 0, _rotateMultiply), _durationRotateValue,
                             engine::RotateMode::EulerPath)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void ShineStar::ScaleUp() {
    ScaleTo(_maxScaleValue, true);
}

void ShineStar::ScaleDown() {
    ScaleTo(_minScaleValue, false);
}

void ShineStar::AlphaUp() {
    AlphaTo(_maxAlphaValue, true);
}

void ShineStar::AlphaDown() {
    AlphaTo(_minAlphaValue, false);
}

void ShineStar::ScaleTo(float scale, bool up) {
    // A step without length would hand over to its opposite at once, without end. The negated test
    // also stops a NaN duration.
    if (!_shineImage || !(_durationScaleValue > 0)) return;
    const engine::Ptr<ShineStar> self(this);
    engine::TweenScale(_shineImage->transform(), scale, _durationScaleValue).OnComplete([self, up] {
        if (!self) return;
        if (up)
            self->ScaleDown();
        else
            self->ScaleUp();
    });
}

void ShineStar::AlphaTo(float alpha, bool up) {
    if (!_shineImage || !(_durationAlphaValue > 0)) return;
    const engine::Ptr<ShineStar> self(this);
    engine::TweenFade(*_shineImage, alpha, _durationAlphaValue).OnComplete([self, up] {
        if (!self) return;
        if (up)
            self->AlphaDown();
        else
            self->AlphaUp();
    });
}

}  // namespace Gorvane::UI
