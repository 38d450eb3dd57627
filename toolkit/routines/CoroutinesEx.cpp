/*
 * Starts ready-made timed routines in one call. The public functions pick a body from
 * CustomCoroutine and pass it to Start, which creates the handle, attaches the body and launches
 * it. Transform functions without a start value read the current one from the target and forward
 * to the form that takes both ends.
 */
#include "toolkit/routines/CoroutinesEx.h"

#include "engine/core/Transform.h"

namespace Quarn::CoroutinesEx {

using engine::Behaviour;
using engine::Ptr;
using engine::Quaternion;
using engine::Vector3;

namespace {
Handle Start(Ptr<Behaviour> owner, CustomCoroutine::RoutineBody body) {
    Handle h = CustomCoroutine::Create(owner);
    // Launch starts nothing when the owner is gone, yet the handle is still returned, so callers
    // get a non-null handle that may be idle.
    h->SetRoutine(std::move(body)).Launch();
    return h;
}
}  // namespace

Handle DoWait(Ptr<Behaviour> owner, float time) {
    return Start(owner, CustomCoroutine::DoWait(time));
}

// Zero or fewer frames means no wait at all, so the routine can finish before the caller has the
// handle and can add a continuation.
Handle DoWaitFrames(Ptr<Behaviour> owner, int frames) {
    return Start(owner, CustomCoroutine::DoWaitFrames(frames));
}

Handle DoCustomLerp(Ptr<Behaviour> owner, float duration, std::function<void(float)> action) {
    return Start(owner, CustomCoroutine::DoLerpCustomCo(duration, std::move(action)));
}

Handle DoCustomLerp(Ptr<Behaviour> owner, float duration, std::function<RoutineWait(float)> step) {
    return Start(owner, CustomCoroutine::DoLerpCustomCo(duration, std::move(step)));
}

Handle DoLerpPosition(Ptr<Behaviour> owner, TransformPtr target, float duration, Vector3 from, Vector3 to) {
    return Start(owner, CustomCoroutine::DoLerpPositionCo(target, duration, from, to));
}

Handle DoLerpPosition(Ptr<Behaviour> owner, TransformPtr target, float duration, Vector3 to) {
    // The start is read once, at this call. A missing target makes both ends equal, and the
    // routine then runs its time without writing anything.
    const Vector3 from = target ? target->position() : to;
    return DoLerpPosition(owner, target, duration, from, to);
}

Handle DoLerpPositionLocal(Ptr<Behaviour> owner, TransformPtr target, float duration, Vector3 from,
                           Vector3 to) {
    return Start(owner, CustomCoroutine::DoLerpPositionLocalCo(target, duration, from, to));
}

Handle DoLerpPositionLocal(Ptr<Behaviour> owner, TransformPtr target, float duration, Vector3 to) {
    // The local position is read because the write is local too; mixing in the world position
    // would make a parented target jump.
    const Vector3 from = target ? target->localPosition() : to;
    return DoLerpPositionLocal(owner, target, duration, from, to);
}

Handle DoLerpRotation(Ptr<Behaviour> owner, TransformPtr target, float duration, Quaternion from,
                      Quaternion to) {
    return Start(owner, CustomCoroutine::DoLerpRotationCo(target, duration, from, to));
}

Handle DoLerpRotation(Ptr<Behaviour> owner, TransformPtr target, float duration, Quaternion to) {
    const Quaternion from = target ? target->rotation() : to;
    return DoLerpRotation(owner, target, duration, from, to);
}

Handle DoLerpRotationLocal(Ptr<Behaviour> owner, TransformPtr target, float duration, Quaternion from,
                           Quaternion to) {
    return Start(owner, CustomCoroutine::DoLerpRotationLocalCo(target, duration, from, to));
}

Handle DoLerpRotationLocal(Ptr<Behaviour> owner, TransformPtr target, float duration, Quaternion to) {
    // Must stay the local rotation, to match what DoLerpRotationLocal writes.
    const Quaternion from = target ? target->localRotation() : to;
    return DoLerpRotationLocal(owner, target, duration, from, to);
}

Handle DoLerpScaleLocal(Ptr<Behaviour> owner, TransformPtr target, float duration, Vector3 from, Vector3 to) {
    return Start(owner, CustomCoroutine::DoLerpScaleLocalCo(target, duration, from, to));
}

Handle DoLerpScaleLocal(Ptr<Behaviour> owner, TransformPtr target, float duration, Vector3 to) {
    const Vector3 from = target ? target->localScale() : to;
    return DoLerpScaleLocal(owner, target, duration, from, to);
}

}  // namespace Quarn::CoroutinesEx
