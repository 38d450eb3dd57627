/*
 * Offers timed waits and tweens of a transform as plain functions that need only an owner and the
 * values. The returned handle can be used to stop the routine or to give it a continuation.
 * Dropping it does not end the routine, because the running body holds its own shared reference.
 */
#pragma once
#include <functional>
#include <memory>

#include "toolkit/routines/CustomCoroutine.h"

namespace Quarn {

// One-call starters: each makes a handle for `owner`, gives it the body, launches it and returns it.
namespace CoroutinesEx {

using Handle = std::shared_ptr<CustomCoroutine>;
using TransformPtr = engine::Ptr<engine::Transform>;

Handle DoWait(engine::Ptr<engine::Behaviour> owner, float time);
Handle DoWaitFrames(engine::Ptr<engine::Behaviour> owner, int frames);
// The action receives progress that ends above 1, so clamp it where overshoot matters.
Handle DoCustomLerp(engine::Ptr<engine::Behaviour> owner, float duration, std::function<void(float)> action);
// A lambda returning RoutineWait fits both overloads, so name the std::function type explicitly to
// select this one.
Handle DoCustomLerp(engine::Ptr<engine::Behaviour> owner, float duration,
                    std::function<RoutineWait(float)> step);
Handle DoLerpPosition(engine::Ptr<engine::Behaviour> owner, TransformPtr target, float duration,
                      engine::Vector3 from, engine::Vector3 to);
Handle DoLerpPosition(engine::Ptr<engine::Behaviour> owner, TransformPtr target, float duration,
                      engine::Vector3 to);
Handle DoLerpPositionLocal(engine::Ptr<engine::Behaviour> owner, TransformPtr target, float duration,
                           engine::Vector3 from, engine::Vector3 to);
Handle DoLerpPositionLocal(engine::Ptr<engine::Behaviour> owner, TransformPtr target, float duration,
                           engine::Vector3 to);
// Takes the shorter arc, so going from 0 to 270 degrees about one axis turns 90 degrees the other
// way.
Handle DoLerpRotation(engine::Ptr<engine::Behaviour> owner, TransformPtr target, float duration,
                      engine::Quaternion from, engine::Quaternion to);
Handle DoLerpRotation(engine::Ptr<engine::Behaviour> owner, TransformPtr target, float duration,
                      engine::Quaternion to);
Handle DoLerpRotationLocal(engine::Ptr<engine::Behaviour> owner, TransformPtr target, float duration,
                           engine::Quaternion from, engine::Quaternion to);
Handle DoLerpRotationLocal(engine::Ptr<engine::Behaviour> owner, TransformPtr target, float duration,
                           engine::Quaternion to);
Handle DoLerpScaleLocal(engine::Ptr<engine::Behaviour> owner, TransformPtr target, float duration,
                        engine::Vector3 from, engine::Vector3 to);
Handle DoLerpScaleLocal(engine::Ptr<engine::Behaviour> owner, TransformPtr target, float duration,
                        engine::Vector3 to);

}  // namespace CoroutinesEx
}  // namespace Quarn
