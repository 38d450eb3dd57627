#pragma once
// Tween shortcuts for transforms. The transform is each tween's target: DOKill(transform) stops them,
// and destroying the transform's object ends them without another callback.
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Object;
class Transform;

Tween DOMove(Transform& t, const Vector3& end, float duration);
Tween DOMoveX(Transform& t, float end, float duration);
Tween DOMoveY(Transform& t, float end, float duration);
Tween DOMoveZ(Transform& t, float end, float duration);
Tween DOLocalMove(Transform& t, const Vector3& end, float duration);
Tween DOLocalMoveX(Transform& t, float end, float duration);
Tween DOLocalMoveY(Transform& t, float end, float duration);
Tween DOLocalMoveZ(Transform& t, float end, float duration);

// Euler angles in degrees; see RotateMode for how they are reached.
Tween DORotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& t, const Quaternion& end, float duration);
Tween DOLocalRotateQuaternion(Transform& t, const Quaternion& end, float duration);

Tween DOScale(Transform& t, const Vector3& end, float duration);
Tween DOScale(Transform& t, float end, float duration);  // uniform
Tween DOScaleX(Transform& t, float end, float duration);
Tween DOScaleY(Transform& t, float end, float duration);
Tween DOScaleZ(Transform& t, float end, float duration);

// Swings around the current value and comes back to it.
Tween DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
// Random offsets (deterministic per tween), ending at the start value.
Tween DOShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
// Moves to `end` (world or local) hopping `numJumps` times `jumpPower` high along +Y.
Tween DOJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration);
// Local position spirals around `axis` from where it is: the radius grows `speed` units a second
// (Expand), or grows for the first half and shrinks back for the second (ExpandThenContract);
// the angle turns `frequency` radians a second; `depth` units are travelled along the axis.
Tween DOSpiral(Transform& t, float duration, const Vector3& axis = Vec3::forward,
               SpiralMode mode = SpiralMode::Expand, float speed = 1, float frequency = 10, float depth = 0);

// Every running tween whose target is `target` (a transform, or any object given to SetTarget).
int DOKill(const Object& target, bool complete = false);
int DOComplete(const Object& target);
int DOPause(const Object& target);
int DOPlay(const Object& target);

}  // namespace engine
