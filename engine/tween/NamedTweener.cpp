/*
 * Runs named float tweens on top of the shared Tweener pool. Start turns an options struct into a
 * pooled value tween whose id is a private prefix plus the name. The stop and count calls keep no
 * list of their own: they walk the pool and recognise their tweens by that prefix and by the
 * owner's handle.
 */
#include "engine/tween/NamedTweener.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSetup.h"
#include "engine/tween/Tweener.h"

namespace engine {

namespace {
// Named value tweens carry this id prefix so they never collide with ids game code sets itself.
constexpr std::string_view kPrefix = "\x1fvalue:";

// Calls f on each live match and returns the number of matches. A null owner matches tweens of any
// object, and anyName ignores the name, so Count can pass an f that does nothing.
template <class F>
int ForNamed(GameObject* owner, std::string_view name, bool anyName, F&& f) {
    Tweener& tw = Tweener::Instance();
    int n = 0;
    for (std::uint32_t i = 0; i < tw.poolSize(); ++i) {
        TweenCore& c = *tw.Slot(i);
        // Tweens inside a sequence are left out, so neither the stop calls nor Count see them.
        if (!c.inUse || c.killed || c.inSequence) continue;
        if (c.cold->id.size() < kPrefix.size() ||
            std::string_view(c.cold->id).substr(0, kPrefix.size()) != kPrefix)
            continue;
        if (owner && !(c.hasTarget && c.target == owner->handle())) continue;
        if (!anyName && std::string_view(c.cold->id).substr(kPrefix.size()) != name) continue;
        f(tw, c);
        ++n;
    }
    return n;
}
}  // namespace

Tween NamedTweener::Start(GameObject& owner, ValueTweenArgs args) {
    Tween t;
    float time = args.time;
    // Speed replaces time before the request is checked, so the check sees the real duration: from
    // 1 to 0 at speed 1.2 gives about 0.83 seconds.
    if (args.speed > 0) time = std::abs(args.to - args.from) / args.speed;
    if (!detail::CheckTweenRequest(&owner, time, "Start")) return t;
    TweenCore* c = detail::NewValueTween(t, &owner, time);
    c->valueKind = TweenCore::ValueKind::Float;
    c->ease = args.easeType;
    c->delay = std::max(0.0f, args.delay);
    // An unnamed tween still gets the bare prefix, so StopAll and Count find it. Calling SetId on
    // the returned tween overwrites this id and hides it from them.
    c->cold->id.assign(kPrefix);
    c->cold->id += args.name;
    // The value lives in the core itself: start and end are fixed, no getter is read.
    const float from = args.from;
    c->cold->getter = [from] { return Vector4(from, 0, 0, 0); };
    c->cold->end = Vector4(args.to, 0, 0, 0);
    if (args.onUpdate)
        c->cold->setter = [f = std::move(args.onUpdate)](const Vector4& v) { f(v.x); };
    else
        c->cold->setter = [](const Vector4&) {};
    if (args.loopType != ValueLoopType::None) {
        c->loops = -1;
        c->loopType = args.loopType == ValueLoopType::PingPong ? LoopType::Yoyo : LoopType::Restart;
    } else if (args.onComplete) {
        c->cold->onComplete = std::move(args.onComplete);
        // The bit has to be set along with the function, as Tween::OnComplete does.
        c->callbacks |= TweenCore::kOnComplete;
    }
    return t;
}

int NamedTweener::Stop(std::string_view name) {
    return ForNamed(nullptr, name, false, [](Tweener& tw, TweenCore& c) { tw.Kill(c, false); });
}

int NamedTweener::Stop(GameObject& owner, std::string_view name) {
    return ForNamed(&owner, name, false, [](Tweener& tw, TweenCore& c) { tw.Kill(c, false); });
}

int NamedTweener::StopAll(GameObject& owner) {
    return ForNamed(&owner, {}, true, [](Tweener& tw, TweenCore& c) { tw.Kill(c, false); });
}

int NamedTweener::Count(GameObject& owner) {
    return ForNamed(&owner, {}, true, [](Tweener&, TweenCore&) {});
}

}  // namespace engine
