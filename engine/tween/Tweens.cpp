// The generic API of Tweener.h: getter/setter tweens, sequences, and control by target or id.
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenSetup.h"
#include "engine/tween/Tweener.h"

namespace engine {

namespace detail {

// Gate that runs before a slot is taken. A null target passes, since the cast of null gives null
// and the first test is skipped. A component also counts as destroyed when its game object is,
// even if the component itself still reports alive.
bool CheckTweenRequest(const Object* target, float duration, const char* what) {
    const auto* comp = dynamic_cast<const Component*>(target);
    if (target && (!target->IsAlive() || (comp && !comp->gameObject().IsAlive()))) {
        Debug::LogWarning("{0}: the target was destroyed; the tween was not started", what);
        return false;
    }
    // Written as a negated comparison so that NaN, which fails every ordering test, is refused
    // along with negatives; the second test refuses infinity. A duration of 0 passes.
    if (!(duration >= 0) || !std::isfinite(duration)) {
        Debug::LogWarning("{0}: invalid duration {1}; the tween was not started", what, duration);
        return false;
    }
    return true;
}

// Makes no checks of its own, so call CheckTweenRequest first. The handle in `out` and the
// returned pointer name the same slot; use the pointer only for setup and keep the handle, because
// slots are pooled and reused.
TweenCore* NewValueTween(Tween& out, const Object* target, float duration) {
    Tweener& tw = Tweener::Instance();
    out = tw.Create(TweenCore::Kind::Value);
    TweenCore* c = tw.Get(out);
    c->duration = duration;
    if (target) tw.SetTarget(*c, *target);
    return c;
}

}  // namespace detail

namespace {
using detail::CheckTweenRequest;
using detail::NewValueTween;
using VK = TweenCore::ValueKind;

// Shared path of the To overloads: values of type T are packed into a Vector4, so the tweener
// handles one representation. T is given explicitly, while Pack and Unpack are deduced. A refused
// request returns the default Tween, which is why callers that set more fields test Get(t) first.
template <class T, class Pack, class Unpack>
Tween MakeCustom(const Object* target, std::function<T()> getter, std::function<void(T)> setter,
                 const Vector4& end, float duration, VK kind, Pack pack, Unpack unpack) {
    Tween t;
    if (!CheckTweenRequest(target, duration, "Tweens::To")) return t;
    if (!getter || !setter) {
        Debug::LogWarning("Tweens::To: a getter and a setter are needed; the tween was not started");
        return t;
    }
    // The slot is created only after all checks pass, so a refused request leaves nothing in the
    // pool to release.
    TweenCore* c = NewValueTween(t, target, duration);
    c->valueKind = kind;
    c->cold->end = end;
    // Both functions are moved into their wrappers, so their captures are not copied; `getter` and
    // `setter` must not be used after these two lines.
    c->cold->getter = [g = std::move(getter), pack] { return pack(g()); };
    c->cold->setter = [s = std::move(setter), unpack](const Vector4& v) { s(unpack(v)); };
    return t;
}

Vector4 PackColor(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
Color UnpackColor(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}
}  // namespace

namespace Tweens {

Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
    // A float travels in x alone: an end of 5 is stored as (5, 0, 0, 0), and the setter receives
    // v.x.
    return MakeCustom<float>(
        target, std::move(getter), std::move(setter), Vector4(end, 0, 0, 0), duration, VK::Float,
        [](float v) { return Vector4(v, 0, 0, 0); }, [](const Vector4& v) { return v.x; });
}

Tween To(const Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
         Vector2 end, float duration) {
    return MakeCustom<Vector2>(
        target, std::move(getter), std::move(setter), Vector4(end, 0, 0), duration, VK::Vec2,
        [](const Vector2& v) { return Vector4(v, 0, 0); }, [](const Vector4& v) { return Vector2(v); });
}

Tween To(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
         Vector3 end, float duration) {
    return MakeCustom<Vector3>(
        target, std::move(getter), std::move(setter), Vector4(end, 0), duration, VK::Vec3,
        [](const Vector3& v) { return Vector4(v, 0); }, [](const Vector4& v) { return Vector3(v); });
}

Tween To(const Object* target, std::function<Vector4()> getter, std::function<void(Vector4)> setter,
         Vector4 end, float duration) {
    return MakeCustom<Vector4>(
        target, std::move(getter), std::move(setter), end, duration, VK::Vec4,
        [](const Vector4& v) { return v; }, [](const Vector4& v) { return v; });
}

Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration) {
    return MakeCustom<Color>(target, std::move(getter), std::move(setter), PackColor(end), duration, VK::Rgba,
                             PackColor, UnpackColor);
}

Tween To(const Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
         Quaternion end, float duration) {
    // Component order matters here: the Vector4 holds x, y, z, w, but the Quaternion constructor
    // takes w first. Identity packs to (0, 0, 0, 1) and unpacks as Quaternion(1, 0, 0, 0).
    return MakeCustom<Quaternion>(
        target, std::move(getter), std::move(setter), Vector4(end.x, end.y, end.z, end.w), duration, VK::Quat,
        [](const Quaternion& q) { return Vector4(q.x, q.y, q.z, q.w); },
        [](const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); });
}

Tween ToAlpha(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
              float endAlpha, float duration) {
    // The zero r, g and b only fill the end colour; alphaOnly keeps them from being targets. The
    // flag can be set after To because the getter and setter have only been stored so far.
    Tween t = To(target, std::move(getter), std::move(setter), Color{0, 0, 0, endAlpha}, duration);
    if (TweenCore* c = Tweener::Instance().Get(t)) c->alphaOnly = true;
    return t;
}

// Builds an ordinary Vector3 tween and then changes its form, so `direction` sits in the end value
// as the size of the swing and not as a destination.
Tween Punch(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
            Vector3 direction, float duration, int vibrato, float elasticity) {
    Tween t = To(target, std::move(getter), std::move(setter), direction, duration);
    if (TweenCore* c = Tweener::Instance().Get(t)) {
        c->form = TweenCore::Form::Punch;
        // At least one oscillation is kept, so a vibrato of 0 or -3 becomes 1. Elasticity is held
        // to 0..1, so 1.5 becomes 1.
        c->cold->param[0] = static_cast<float>(std::max(1, vibrato));
        c->cold->param[1] = Mathf::Clamp01(elasticity);
    }
    return t;
}

// As with Punch, the end value carries `strength`. The meaning of the param entries depends on the
// form: param[1] is elasticity for a punch but randomness here, stored unclamped, and param[2]
// holds the fade flag as 1 or 0.
Tween Shake(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
            float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Tween t = To(target, std::move(getter), std::move(setter), strength, duration);
    if (TweenCore* c = Tweener::Instance().Get(t)) {
        c->form = TweenCore::Form::Shake;
        c->cold->param[0] = static_cast<float>(std::max(1, vibrato));
        c->cold->param[1] = randomness;
        c->cold->param[2] = fadeOut ? 1.0f : 0.0f;
        // Replaces the ease the new tween came with; an ease set later through the returned handle
        // would override this one.
        c->ease = Ease::Linear;
    }
    return t;
}

// Needs no request check, as a group starts with neither target nor duration.
Tween Sequence() {
    return Tweener::Instance().Create(TweenCore::Kind::Group);
}

// Passes the target's handle, not the object, so the tweener matches tweens by handle. The result
// is the number of tweens affected.
int Kill(const Object& target, bool complete) {
    return Tweener::Instance().KillTarget(target.handle(), complete);
}
int Kill(std::string_view id, bool complete) {
    return Tweener::Instance().KillId(id, complete);
}
int KillAll(bool complete) {
    return Tweener::Instance().KillAll(complete);
}
int Complete(const Object& target) {
    return Tweener::Instance().CompleteTarget(target.handle());
}
int Pause(const Object& target) {
    return Tweener::Instance().PauseTarget(target.handle(), true);
}
// Play and Pause share one tweener call, and the flag tells them apart: false resumes.
int Play(const Object& target) {
    return Tweener::Instance().PauseTarget(target.handle(), false);
}
int Pause(std::string_view id) {
    return Tweener::Instance().PauseId(id, true);
}
int Play(std::string_view id) {
    return Tweener::Instance().PauseId(id, false);
}
// Even this query goes through Instance(), so it creates the world's tweener if there is none yet.
bool IsTweening(const Object& target) {
    return Tweener::Instance().IsTweening(target.handle());
}
bool IsTweening(std::string_view id) {
    return Tweener::Instance().IsTweening(id);
}
// Returns the tweener's active count as it stands; no filter for paused tweens is applied here.
int TotalPlayingTweens() {
    return Tweener::Instance().activeCount();
}

}  // namespace Tweens
}  // namespace engine
