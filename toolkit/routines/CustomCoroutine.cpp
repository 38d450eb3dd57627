/*
 * Runs timed routines through a behaviour and reports their end on a shared handle. The static Do
 * functions return body factories; SetRoutine stores one, and Launch calls it with a shared
 * pointer to the handle and gives the resulting routine to the owner. The waits, the counted loop
 * and the lerps finish through OnRoutineEnd, which runs the continuation and clears the handle.
 * Position, scale and rotation lerps share one loop and differ only in the interpolation and the
 * setter they pass in.
 */
#include "toolkit/routines/CustomCoroutine.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "toolkit/utils/Yielders.h"

namespace Quarn {

using engine::Ptr;
using engine::Quaternion;
using engine::Routine;
using engine::Transform;
using engine::Vector3;

namespace {

using Self = std::shared_ptr<CustomCoroutine>;

void End(const Self& self) {
    if (self) self->OnRoutineEnd();
}

// Parameters are taken by value: a coroutine must not refer to its caller's temporaries.
Routine WaitBody(Self self, float time) {
    co_await Utils::Yielders::Get(time);
    End(self);
}

Routine WaitFramesBody(Self self, int frames) {
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame();
    End(self);
}

// An empty step still waits one frame each time, so a count of 3 takes three frames.
Routine ForBody(Self self, int count, std::function<RoutineWait()> step) {
    for (int i = 0; i < count; ++i)
        co_await (step ? step() : RoutineWait{});
    End(self);
}

// t grows by the scaled frame time; the step sees it unclamped, so its last call gets a value above 1.
// A duration that is not positive finishes in one step just above 1: 0/0 on a paused frame would
// write NaN, and a negative one would never end.
Routine LerpBody(Self self, float duration, std::function<RoutineWait(float)> step) {
    // With a duration of 1 and frames of 0.25 the steps get 0.25, 0.5, 0.75, 1 and 1.25: the first
    // is not 0, and exactly 1 still leads to another step.
    float t = 0;
    do {
        t = duration > 0 ? t + engine::Time::deltaTime() / duration : std::nextafter(1.0f, 2.0f);
        co_await step(t);
    } while (t <= 1);
    // Reached only after the last step's own wait is over, so the continuation does not run
    // together with the final value.
    End(self);
}

std::function<RoutineWait(float)> EveryFrame(std::function<void(float)> apply) {
    return [apply = std::move(apply)](float t) {
        if (apply) apply(t);
        return RoutineWait{};
    };
}

using TransformWrite = void (*)(Transform&, const Vector3&);

CustomCoroutine::RoutineBody VectorLerp(Ptr<Transform> target, float duration, Vector3 from, Vector3 to,
                                        TransformWrite write) {
    return [=](Self self) {
        return LerpBody(std::move(self), duration, EveryFrame([=](float t) {
                            // The target is looked up again in every step, since it may be
                            // destroyed midway; the routine then runs on to its end without
                            // writing.
                            if (Transform* tr = target.get()) write(*tr, engine::Lerp(from, to, t));
                        }));
    };
}

using RotationWrite = void (*)(Transform&, const Quaternion&);

CustomCoroutine::RoutineBody RotationLerp(Ptr<Transform> target, float duration, Quaternion from,
                                          Quaternion to, RotationWrite write) {
    return [=](Self self) {
        return LerpBody(std::move(self), duration, EveryFrame([=](float t) {
                            if (Transform* tr = target.get()) write(*tr, Nlerp(from, to, t));
                        }));
    };
}

}  // namespace

Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    t = engine::Mathf::Clamp01(t);
    // A quaternion and its negation are the same rotation. When the dot product is negative, say
    // -0.5, going towards -b makes it 0.5 and avoids the long way round.
    const Quaternion end = glm::dot(a, b) < 0 ? -b : b;
    // Blending component by component can shorten the quaternion, so it has to be normalised to be
    // a rotation again.
    return glm::normalize(Quaternion(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t,
                                     a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t));
}

std::shared_ptr<CustomCoroutine> CustomCoroutine::Create(Ptr<engine::Behaviour> rootComponent) {
    // Launch obtains a shared pointer from weak_from_this, which needs the object to be owned by a
    // shared_ptr.
    return std::make_shared<CustomCoroutine>(rootComponent);
}

CustomCoroutine& CustomCoroutine::SetRoutine(RoutineBody body) {
    _coroutine = std::move(body);
    return *this;
}

CustomCoroutine& CustomCoroutine::Launch() {
    if (IsRunning() || !_coroutine) return *this;
    engine::Behaviour* owner = _rootComponent.get();
    if (!owner) return *this;
    // Clears any handle left from an earlier run, as the body may execute inside StartCoroutine
    // before the assignment.
    _activeCoroutine = {};
    // A body that ends before its first wait has already cleared the handle; the engine's record says so.
    _activeCoroutine = owner->StartCoroutine(_coroutine(weak_from_this().lock()));
    return *this;
}

bool CustomCoroutine::IsRunning() const {
    return _activeCoroutine && _activeCoroutine.IsRunning();
}

// There is one slot: a second call replaces the first callback, which otherwise stays for later
// launches too.
CustomCoroutine& CustomCoroutine::ContinueWith(Callback callback) {
    _continueWith = std::move(callback);
    return *this;
}

void CustomCoroutine::Stop() {
    if (!IsRunning()) return;
    // The handle is copied and cleared before the engine call, so this object already reads as
    // idle while the routine is being taken down.
    const engine::RoutineHandle running = _activeCoroutine;
    _activeCoroutine = {};
    if (engine::Behaviour* owner = _rootComponent.get()) owner->StopCoroutine(running);
}

void CustomCoroutine::OnRoutineEnd() {
    // Do not relaunch this handle from the continuation: the next line would clear whatever handle
    // Launch had stored.
    if (_continueWith) _continueWith();
    _activeCoroutine = {};
}

CustomCoroutine::RoutineBody CustomCoroutine::DoWait(float time) {
    return [time](Self self) { return WaitBody(std::move(self), time); };
}

CustomCoroutine::RoutineBody CustomCoroutine::DoWaitFrames(int frames) {
    return [frames](Self self) { return WaitFramesBody(std::move(self), frames); };
}

CustomCoroutine::RoutineBody CustomCoroutine::DoFor(int count, std::function<RoutineWait()> step) {
    return [count, step = std::move(step)](Self self) { return ForBody(std::move(self), count, step); };
}

CustomCoroutine::RoutineBody CustomCoroutine::DoLerpCustomCo(float duration,
                                                             std::function<void(float)> action) {
    return [duration, step = EveryFrame(std::move(action))](Self self) {
        return LerpBody(std::move(self), duration, step);
    };
}

CustomCoroutine::RoutineBody CustomCoroutine::DoLerpCustomCo(float duration,
                                                             std::function<RoutineWait(float)> step) {
    return [duration, step = std::move(step)](Self self) {
        // LerpBody calls its step without a check, and an empty std::function would throw, hence
        // the replacement that only waits.
        return LerpBody(std::move(self), duration, step ? step : EveryFrame({}));
    };
}

CustomCoroutine::RoutineBody CustomCoroutine::DoLerpPositionCo(Ptr<Transform> target, float duration,
                                                               Vector3 from, Vector3 to) {
    return VectorLerp(target, duration, from, to, [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

CustomCoroutine::RoutineBody CustomCoroutine::DoLerpPositionLocalCo(Ptr<Transform> target, float duration,
                                                                    Vector3 from, Vector3 to) {
    return VectorLerp(target, duration, from, to,
                      [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

CustomCoroutine::RoutineBody CustomCoroutine::DoLerpScaleLocalCo(Ptr<Transform> target, float duration,
                                                                 Vector3 from, Vector3 to) {
    return VectorLerp(target, duration, from, to, [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

CustomCoroutine::RoutineBody CustomCoroutine::DoLerpRotationCo(Ptr<Transform> target, float duration,
                                                               Quaternion from, Quaternion to) {
    return RotationLerp(target, duration, from, to,
                        [](Transform& t, const Quaternion& q) { t.SetRotation(q); });
}

CustomCoroutine::RoutineBody CustomCoroutine::DoLerpRotationLocalCo(Ptr<Transform> target, float duration,
                                                                    Quaternion from, Quaternion to) {
    return RotationLerp(target, duration, from, to,
                        [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); });
}

}  // namespace Quarn
