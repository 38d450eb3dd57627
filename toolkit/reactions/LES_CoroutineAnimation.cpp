/*
 * Lets local events play, stop or reset a coroutine animation and raises further events as it
 * progresses or ends. A received event picks the target animation and the action; playing it arms
 * the container's end and progress events for that one animation. The animation's callbacks come
 * back through listeners kept in _subscriptions, and calls from an animation other than the armed
 * one are ignored. The armed pointers refer into the container, so it has to stay in place while
 * they are in use.
 */
#include "toolkit/reactions/LES_CoroutineAnimation.h"

#include "engine/core/CallbackScope.h"
#include "engine/core/GameObject.h"

namespace Quarn::Events::Components {

void LES_CoroutineAnimation::Awake() {
    if (!coroutineAnimation) coroutineAnimation = GetComponent<Animation::CoroutineAnimation>();
    if (coroutineAnimation && (reqSubscribeOnEnd || reqSubscribeToProgress))
        Subscribe(*coroutineAnimation, reqSubscribeOnEnd, reqSubscribeToProgress);
}

void LES_CoroutineAnimation::OnDestroy() {
    // Animations that are already gone are skipped; the others must drop their listeners, which
    // capture this object.
    for (Subscription& s : _subscriptions) {
        if (Animation::CoroutineAnimation* a = s.animation.get()) {
            if (s.end) a->OnAnimationEnd.RemoveListener(s.end);
            if (s.progress) a->OnProgressEvent.RemoveListener(s.progress);
        }
    }
    _subscriptions.clear();
    LESListenerBase::OnDestroy();
}

void LES_CoroutineAnimation::Subscribe(Animation::CoroutineAnimation& animation, bool toEnd,
                                       bool toProgress) {
    const engine::Ptr<Animation::CoroutineAnimation> target(&animation);
    // One subscription per animation, or each callback would arrive twice. The first call also
    // settles which of the two hooks exist, as a later call with other flags returns here.
    for (const Subscription& s : _subscriptions)
        if (s.animation == target) return;
    Subscription s{target, {}, {}};
    if (toEnd) {
        // The delegate is kept in the subscription so that OnDestroy can remove the same one.
        s.end = engine::Delegate<void()>::Bound(this, [this, target] { OnAnimationEnd(target); });
        animation.OnAnimationEnd.AddListener(s.end);
    }
    if (toProgress) {
        s.progress =
            engine::Delegate<void(float)>::Bound(this, [this, target](float p) { OnProgress(target, p); });
        animation.OnProgressEvent.AddListener(s.progress);
    }
    _subscriptions.push_back(std::move(s));
}

void LES_CoroutineAnimation::OnLocalEventRecieved(ModelCoAnimEventContainer& container) {
    // Any new event cancels the pending end event, so the end of an animation stopped by this
    // event raises nothing.
    reqCallbackOnEnd = false;
    engine::Ptr<Animation::CoroutineAnimation> target =
        container.overrideTargetCoroutineAnimation ? container.coroutineAnimation : coroutineAnimation;
    Animation::CoroutineAnimation* animation = target.get();
    if (!animation) return;
    switch (container.action) {
        case ActionType::Play:
            Play(*animation, container);
            break;
        case ActionType::Stop:
            Stop(*animation);
            break;
        case ActionType::StopAndReset:
            StopAndReset(*animation);
            break;
    }
}

void LES_CoroutineAnimation::Play(Animation::CoroutineAnimation& animation,
                                  ModelCoAnimEventContainer& container) {
    animation.SetPlaybackSpeed(1);
    animation.Resume();
    // Arming follows the start: the step taken inside the start still belongs to the previous play.
    const engine::Ptr<Animation::CoroutineAnimation> target(&animation);
    const bool own = target == coroutineAnimation;
    // Both hooks are asked for even if just one is needed now, since Subscribe ignores repeat
    // calls and a later container may need the other. The component's own animation is not
    // subscribed here; its hooks come from Awake and depend on the two request flags.
    if (!own && (container.doEventOnEnd || container.doProgressEvents)) Subscribe(animation, true, true);
    _armedAnimation = target;
    if (container.doEventOnEnd) {
        reqCallbackOnEnd = true;
        currCallbackOnEnd = &container.onDoneEvent;
    }
    if (container.doProgressEvents) {
        progressEvents = &container.progressEvents;
        currProgressIndex = 0;
    } else {
        progressEvents = nullptr;
    }
}

void LES_CoroutineAnimation::StopAndReset(Animation::CoroutineAnimation& animation) {
    animation.Stop();
    animation.ResetAnim();
}

void LES_CoroutineAnimation::OnAnimationEnd(const engine::Ptr<Animation::CoroutineAnimation>& from) {
    if (!(from == _armedAnimation) || !reqCallbackOnEnd || !currCallbackOnEnd) return;
    // Cleared before raising, because the raised event may start a new play and arm it again;
    // clearing afterwards would undo that.
    reqCallbackOnEnd = false;
    currCallbackOnEnd->DoEventByHashCode(CurrEventService());
}

void LES_CoroutineAnimation::OnProgress(const engine::Ptr<Animation::CoroutineAnimation>& from, float p) {
    if (!progressEvents || !(from == _armedAnimation)) return;
    // A raised event may destroy this reaction at once; the scope keeps it readable until it stops.
    const engine::CallbackScope scope;
    const engine::ObjectHandle self = handle();
    const auto& list = *progressEvents;
    // Raises every entry that has been reached, so a large step skips none: with entries at 0.25,
    // 0.5 and 0.75, a step from 0.2 to 0.6 raises the first two. This relies on ascending
    // timePercent.
    while (currProgressIndex < static_cast<int>(list.size()) &&
           list[static_cast<std::size_t>(currProgressIndex)].timePercent <= p) {
        const auto& entry = list[static_cast<std::size_t>(currProgressIndex)];
        // Moved on before raising, so a nested progress call does not raise the same entry again.
        ++currProgressIndex;
        entry.onDoneEvent.DoEventByHashCode(CurrEventService());
        if (!engine::detail::Resolve(self) || !progressEvents) return;  // destroyed, or disarmed
    }
}

}  // namespace Quarn::Events::Components
