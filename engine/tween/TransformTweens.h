#pragma once
// Tween shortcuts for transforms. The transform is each tween's target: KillTweens(transform) stops them,
// and destroying the transform's object ends them without another callback.
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Object;
class Transform;

Tween TweenMove(Transform& t, const Vector3& end, float duration);
Tween TweenMoveX(Transform& t, float end, float duration);
Tween TweenMoveY(Transform& t, float end, float duration);
Tween TweenMoveZ(Transform& t, float end, float duration);
Tween TweenLocalMove(Transform& t, const Vector3& end, float duration);
Tween TweenLocalMoveX(Transform& t, float end, float duration);
Tween TweenLocalMoveY(Transform& t, float end, float duration);
Tween TweenLocalMoveZ(Transform& t, float end, float duration);

// Euler angles in degrees; see RotateMode for how they are reached.
Tween TweenRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform& t, const Vector3& endEuler, float duration,
                       RotateMode mode = RotateMode::Fast);
Tween TweenRotateQuaternion(Transform& t, const Quaternion& end, float duration);
Tween TweenLocalRotateQuaternion(Transform& t, const Quaternion& end, float duration);

Tween TweenScale(Transform& t, const Vector3& end, float duration);
Tween TweenScale(Transform& t, float end, float duration);  // uniform
Tween TweenScaleX(Transform& t, float end, float duration);
Tween TweenScaleY(Transform& t, float end, float duration);
Tween TweenScaleZ(Transform& t, float end, float duration);

// Swings around the current value and comes back to it.
Tween TweenPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                         float elasticity = 1);
Tween TweenPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween TweenPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                         float elasticity = 1);
// Random offsets (deterministic per tween), ending at the start value.
Tween TweenShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
Tween TweenShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
Tween TweenShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween TweenShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
// Moves to `end` (world or local) hopping `numJumps` times `jumpPower` high along +Y.
Tween TweenJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration);
Tween TweenLocalJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration);
// Local position spirals around `axis` from where it is: the radius grows `speed` units a second
// (Expand), or grows for the first half and shrinks back for the second (ExpandThenContract);
// the angle turns `frequency` radians a second; `depth` units are travelled along the axis.
Tween TweenSpiral(Transform& t, float duration, const Vector3& axis = Vec3::forward,
                  SpiralMode mode = SpiralMode::Expand, float speed = 1, float frequency = 10,
                  float depth = 0);

// Every running tween whose target is `target` (a transform, or any object given to SetTarget); a
// game object also stands for the tweens of its components (transform, images, sources, ...).
int KillTweens(const Object& target, bool complete = false);
int CompleteTweens(const Object& target);
int PauseTweens(const Object& target);
int PlayTweens(const Object& target);

}  // namespace engine
