/*
 * Animates the compass arrow: coroutines scale the image in and out, while a pair of tweens bobs
 * it up and down. Show and Hide act only on a change of _isShown, which lets the caller repeat
 * them each frame. Both stop the running coroutines first, so growing and shrinking never overlap.
 * SetIconPosition works apart from this, on the component's own transform.
 */
#include "game/ui/hud/EnemyPointer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"

namespace Gorvane::UI::Compass {

void EnemyPointer::Awake() {
    if (_image) _image->SetEnabled(false);
    // The flag starts out true, so without this the first Show would return early.
    _isShown = false;
}

void EnemyPointer::Show() {
    if (_isShown) return;
    _isShown = true;
    // A shrink left running would disable the image at its end.
    StopAllCoroutines();
    if (!_image) return;
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(Grow());
    } else {
        // An inactive object skips the animation and takes its final state directly.
        _image->SetEnabled(true);
        _image->transform().SetLocalScale(engine::Vector3(1));
    }
    engine::KillTweens(*_image);
    // Hide leaves the bob running, so the old one must go before ShakeDown starts another on the
    // same transform.
    engine::KillTweens(_image->transform());
    ShakeDown();
}

void EnemyPointer::Hide() {
    if (!_isShown) return;
    _isShown = false;
    StopAllCoroutines();
    if (!_image) return;
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(Shrink());
    } else {
        _image->SetEnabled(false);
        _image->transform().SetLocalScale(engine::Vector3(0));
    }
}

void EnemyPointer::SetIconPosition(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // The bob moves the image's local y, so the two add up only if the image sits on a child; the
    // bob then runs along the turned arrow.
    transform().SetPosition(position);
    transform().SetRotation(rotation);
}

engine::Routine EnemyPointer::Grow() {
    _image->SetEnabled(true);
    engine::Transform& icon = _image->transform();
    icon.SetLocalScale(engine::Vector3(0));
    for (float t = 0; t < 1;) {
        // The step follows frame time and is capped at full size: with frames of 0.1 s the scale
        // goes 0.4, 0.8, 1.
        t = std::min(1.0f, t + engine::Time::deltaTime() * kGrowSpeed);
        icon.SetLocalScale(engine::Vector3(t));
        co_await engine::NextFrame{};
    }
}

engine::Routine EnemyPointer::Shrink() {
    engine::Transform& icon = _image->transform();
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + engine::Time::deltaTime() * kGrowSpeed);
        icon.SetLocalScale(engine::Vector3(1 - t));
        // Leaves without waiting another frame, so the image is disabled in the same frame its
        // scale reaches zero.
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }
    _image->SetEnabled(false);
}

void EnemyPointer::ShakeDown() {
    if (!_image) return;
    const engine::Ptr<EnemyPointer> self(this);
    // Each half starts the other on completion, giving a 0.7 s cycle between -100 and -50 until
    // the tweens are killed.
    engine::TweenLocalMoveY(_image->transform(), kBobLow, kBobSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->ShakeUp();
        });
}

void EnemyPointer::ShakeUp() {
    if (!_image) return;
    const engine::Ptr<EnemyPointer> self(this);
    engine::TweenLocalMoveY(_image->transform(), kBobHigh, kBobSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->ShakeDown();
        });
}

}  // namespace Gorvane::UI::Compass
