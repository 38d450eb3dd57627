/*
 * Builds tweens that change a transform's position, rotation or scale. Each public function picks
 * a property and a form and goes through Make, directly or by way of a helper that adds the
 * settings of its form. Those extra settings are written into the tween's core after Make returns,
 * and are skipped when Make refused the request. The four functions at the end act on existing
 * tweens, found by target instead of by handle.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/TweenSetup.h"

namespace engine {

namespace {
using P = TweenCore::Property;
using F = TweenCore::Form;

// Records what to animate and where it ends; the start value is not read here. A refused request
// returns an empty handle, on which the Tween setters do nothing, so callers can chain without
// checking. `what` is the public function's name, passed on to the check.
Tween Make(Transform& t, P property, F form, const Vector4& end, float duration, const char* what,
           std::uint8_t mask = 0xF) {
    Tween tw;
    if (!detail::CheckTweenRequest(&t, duration, what)) return tw;
    TweenCore* c = detail::NewValueTween(tw, &t, duration);
    c->property = property;
    c->form = form;
    // Rotations are handled as quaternions even when `end` holds Euler angles; the form tells the
    // two layouts apart.
    c->valueKind = property == P::Rotation || property == P::LocalRotation ? TweenCore::ValueKind::Quat
                                                                           : TweenCore::ValueKind::Vec3;
    c->cold->end = end;
    // One bit per component of `end`; the default 0xF has all four set.
    c->axisMask = mask;
    return tw;
}

// Tweens one component. For y with end 5, `end` becomes (0, 5, 0, 0) and the mask 1 << 1 = 2. The
// zeros are only fillers, and the mask is what marks y as the component that was asked for.
Tween Axis(Transform& t, P property, int axis, float end, float duration, const char* what) {
    Vector4 v(0);
    v[axis] = end;
    return Make(t, property, F::Linear, v, duration, what, static_cast<std::uint8_t>(1u << axis));
}

// Stores the Euler angles as given, without turning them into a quaternion: the rotate mode
// decides how they are reached, and a quaternion could not tell 360 degrees from 0.
Tween Rotate(Transform& t, P property, const Vector3& endEuler, float duration, RotateMode mode,
             const char* what) {
    Tween tw = Make(t, property, F::Rotate, Vector4(endEuler, 0), duration, what);
    // Get gives null for the empty handle of a refused request, so this check also covers that
    // failure. The other helpers rely on it in the same way.
    if (TweenCore* c = Tweener::Instance().Get(tw)) c->rotateMode = mode;
    return tw;
}

// The meaning of each param slot depends on the form. For a punch, slot 0 is the vibrato and slot
// 1 the elasticity.
Tween Punch(Transform& t, P property, const Vector3& punch, float duration, int vibrato, float elasticity,
            const char* what) {
    Tween tw = Make(t, property, F::Punch, Vector4(punch, 0), duration, what);
    if (TweenCore* c = Tweener::Instance().Get(tw)) {
        // At least one swing, so a zero or negative vibrato never reaches the tween.
        c->cold->param[0] = static_cast<float>(std::max(1, vibrato));
        c->cold->param[1] = Mathf::Clamp01(elasticity);
    }
    return tw;
}

// Slots for a shake: vibrato, randomness, then the fade-out flag kept as 1 or 0 because the slots
// are floats.
Tween Shake(Transform& t, P property, float duration, const Vector3& strength, int vibrato, float randomness,
            bool fadeOut, const char* what) {
    Tween tw = Make(t, property, F::Shake, Vector4(strength, 0), duration, what);
    if (TweenCore* c = Tweener::Instance().Get(tw)) {
        c->cold->param[0] = static_cast<float>(std::max(1, vibrato));
        c->cold->param[1] = randomness;
        c->cold->param[2] = fadeOut ? 1.0f : 0.0f;
        // Replaces the default ease, which would otherwise bend the timing of the shake. A SetEase
        // on the returned tween still overrides it.
        c->ease = Ease::Linear;
    }
    return tw;
}

// Slots for a jump: height, then the number of hops. A count below 1 becomes 1.
Tween Jump(Transform& t, P property, const Vector3& end, float jumpPower, int numJumps, float duration,
           const char* what) {
    Tween tw = Make(t, property, F::Jump, Vector4(end, 0), duration, what);
    if (TweenCore* c = Tweener::Instance().Get(tw)) {
        c->cold->param[0] = jumpPower;
        c->cold->param[1] = static_cast<float>(std::max(1, numJumps));
    }
    return tw;
}
}  // namespace

// Position is in world space; the Local variants below tween the position relative to the parent.
Tween TweenMove(Transform& t, const Vector3& end, float duration) {
    return Make(t, P::Position, F::Linear, Vector4(end, 0), duration, "TweenMove");
}
Tween TweenMoveX(Transform& t, float end, float duration) {
    return Axis(t, P::Position, 0, end, duration, "TweenMoveX");
}
Tween TweenMoveY(Transform& t, float end, float duration) {
    return Axis(t, P::Position, 1, end, duration, "TweenMoveY");
}
Tween TweenMoveZ(Transform& t, float end, float duration) {
    return Axis(t, P::Position, 2, end, duration, "TweenMoveZ");
}
Tween TweenLocalMove(Transform& t, const Vector3& end, float duration) {
    return Make(t, P::LocalPosition, F::Linear, Vector4(end, 0), duration, "TweenLocalMove");
}
Tween TweenLocalMoveX(Transform& t, float end, float duration) {
    return Axis(t, P::LocalPosition, 0, end, duration, "TweenLocalMoveX");
}
Tween TweenLocalMoveY(Transform& t, float end, float duration) {
    return Axis(t, P::LocalPosition, 1, end, duration, "TweenLocalMoveY");
}
Tween TweenLocalMoveZ(Transform& t, float end, float duration) {
    return Axis(t, P::LocalPosition, 2, end, duration, "TweenLocalMoveZ");
}

// Takes Euler degrees and uses the Rotate form. The quaternion versions below use the Linear form
// instead, with all four components of `end` filled, and so take no rotate mode.
Tween TweenRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    return Rotate(t, P::Rotation, endEuler, duration, mode, "TweenRotate");
}
Tween TweenLocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    return Rotate(t, P::LocalRotation, endEuler, duration, mode, "TweenLocalRotate");
}
// The component order x, y, z, w is spelled out, so it does not depend on how Quaternion lays out
// its memory or orders its constructor.
Tween TweenRotateQuaternion(Transform& t, const Quaternion& end, float duration) {
    return Make(t, P::Rotation, F::Linear, Vector4(end.x, end.y, end.z, end.w), duration,
                "TweenRotateQuaternion");
}
Tween TweenLocalRotateQuaternion(Transform& t, const Quaternion& end, float duration) {
    return Make(t, P::LocalRotation, F::Linear, Vector4(end.x, end.y, end.z, end.w), duration,
                "TweenLocalRotateQuaternion");
}

Tween TweenScale(Transform& t, const Vector3& end, float duration) {
    return Make(t, P::LocalScale, F::Linear, Vector4(end, 0), duration, "TweenScale");
}
// Spreads the one number over all three axes, so 2 means an end scale of (2, 2, 2).
Tween TweenScale(Transform& t, float end, float duration) {
    return TweenScale(t, Vector3(end), duration);
}
Tween TweenScaleX(Transform& t, float end, float duration) {
    return Axis(t, P::LocalScale, 0, end, duration, "TweenScaleX");
}
Tween TweenScaleY(Transform& t, float end, float duration) {
    return Axis(t, P::LocalScale, 1, end, duration, "TweenScaleY");
}
Tween TweenScaleZ(Transform& t, float end, float duration) {
    return Axis(t, P::LocalScale, 2, end, duration, "TweenScaleZ");
}

// Punches and shakes work on local properties, so the object keeps following a moving parent while
// it swings.
Tween TweenPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, P::LocalPosition, punch, duration, vibrato, elasticity, "TweenPunchPosition");
}
Tween TweenPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, P::LocalScale, punch, duration, vibrato, elasticity, "TweenPunchScale");
}
Tween TweenPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, P::LocalRotation, punch, duration, vibrato, elasticity, "TweenPunchRotation");
}

Tween TweenShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Shake(t, P::LocalPosition, duration, strength, vibrato, randomness, fadeOut, "TweenShakePosition");
}
// A single strength applies to x, y and z alike; use the Vector3 overload to keep an axis still,
// for example (1, 1, 0) for a shake in the x-y plane.
Tween TweenShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return TweenShakePosition(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween TweenShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, P::LocalScale, duration, Vector3(strength), vibrato, randomness, fadeOut,
                 "TweenShakeScale");
}
Tween TweenShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Shake(t, P::LocalRotation, duration, Vector3(strength), vibrato, randomness, fadeOut,
                 "TweenShakeRotation");
}

Tween TweenJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration) {
    return Jump(t, P::Position, end, jumpPower, numJumps, duration, "TweenJump");
}
Tween TweenLocalJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration) {
    return Jump(t, P::LocalPosition, end, jumpPower, numJumps, duration, "TweenLocalJump");
}

Tween TweenSpiral(Transform& t, float duration, const Vector3& axis, SpiralMode mode, float speed,
                  float frequency, float depth) {
    // An axis of almost no length has no usable direction, so forward takes its place. Other axes
    // are stored at the length given, not normalised here.
    const Vector3 a = glm::length(axis) > 1e-6f ? axis : Vec3::forward;
    Tween tw = Make(t, P::LocalPosition, F::Spiral, Vector4(a, 0), duration, "TweenSpiral");
    if (TweenCore* c = Tweener::Instance().Get(tw)) {
        c->cold->param[0] = speed;
        c->cold->param[1] = frequency;
        c->cold->param[2] = depth;
        // Slot 3 carries the mode as a float: 1 for ExpandThenContract, 0 for Expand.
        c->cold->param[3] = mode == SpiralMode::ExpandThenContract ? 1.0f : 0.0f;
        // As for shakes, the default ease is replaced, here so that growth and turning keep an
        // even pace unless the caller sets another ease.
        c->ease = Ease::Linear;
    }
    return tw;
}

// Useful when the caller kept no handle, such as before starting a new tween on the same
// transform.
int KillTweens(const Object& target, bool complete) {
    return Tweens::Kill(target, complete);
}
int CompleteTweens(const Object& target) {
    return Tweens::Complete(target);
}
int PauseTweens(const Object& target) {
    return Tweens::Pause(target);
}
int PlayTweens(const Object& target) {
    return Tweens::Play(target);
}

}  // namespace engine
