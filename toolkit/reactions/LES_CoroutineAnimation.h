/*
 * Pairs local events with control of a CoroutineAnimation. A container holds an action, optional
 * events for the end and for progress points, and may name its own target; the listener receives a
 * container in OnLocalEventRecieved and has separate steps for playing, stopping and resetting.
 * The listener also holds state between a play and its later callbacks: pointers to the events in
 * force, the animation they belong to and a position in the progress list. The Fields templates
 * hand members to a visitor under string keys.
 */
#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Reflect.h"
#include "toolkit/animation/CoroutineAnimation.h"
#include "toolkit/events/LESContainerBase.h"
#include "toolkit/events/LESDoEventSelector.h"
#include "toolkit/events/LESListenerBase.h"

namespace Quarn::Events::Components {

struct ModelCoAnimEventContainer : LESContainerBase {
    // The numbers are explicit, so reordering the names does not change which action a number
    // means.
    ENGINE_NESTED_ENUM(ActionType, int, Play = 0, Stop = 1, StopAndReset = 2)

    struct ProgressEvent {
        float timePercent = 0;
        Data::LESDoEventSelector onDoneEvent;
        template <class V>
        void Fields(V& v) {
            v("timePercent", timePercent);
            v("onDoneEvent", onDoneEvent);
        }
    };

    ActionType action = ActionType::Play;
    bool doEventOnEnd = false;
    Data::LESDoEventSelector onDoneEvent;
    bool doProgressEvents = false;
    std::vector<ProgressEvent> progressEvents;  // in ascending timePercent
    bool overrideTargetCoroutineAnimation = false;
    engine::Ptr<Animation::CoroutineAnimation> coroutineAnimation;

    void OnHashEventCode() override {
        // The selectors nested in this container are hashed whatever doEventOnEnd and
        // doProgressEvents say, so switching a flag on later does not find them unhashed.
        onDoneEvent.HashEventCode();
        for (auto& p : progressEvents)
            p.onDoneEvent.HashEventCode();
    }

    template <class V>
    void Fields(V& v) {
        LESEventSelector::Fields(v);
        v("action", action);
        v("doEventOnEnd", doEventOnEnd);
        v("onDoneEvent", onDoneEvent);
        v("doProgressEvents", doProgressEvents);
        v("progressEvents", progressEvents);
        v("overrideTargetCoroutineAnimation", overrideTargetCoroutineAnimation);
        v("coroutineAnimation", coroutineAnimation);
    }
};

// Plays, stops or resets a curve animation on local events and raises local events at the end and
// at set points of the play it started. The end and progress events follow the animation that a
// container actually plays, its own or an overriding target.
class LES_CoroutineAnimation : public LESListenerBase<ModelCoAnimEventContainer> {
public:
    using ActionType = ModelCoAnimEventContainer::ActionType;

    void Awake() override;
    void OnDestroy() override;
    void OnLocalEventRecieved(ModelCoAnimEventContainer& container) override;

    template <class V>
    void Fields(V& v) {
        LESListenerBase::Fields(v);
        v("coroutineAnimation", coroutineAnimation);
        v("reqSubscribeOnEnd", reqSubscribeOnEnd);
        v("reqSubscribeToProgress", reqSubscribeToProgress);
    }

    engine::Ptr<Animation::CoroutineAnimation> coroutineAnimation;
    bool reqSubscribeOnEnd = false;
    bool reqSubscribeToProgress = false;

private:
    struct Subscription {
        engine::Ptr<Animation::CoroutineAnimation> animation;
        engine::Delegate<void()> end;
        engine::Delegate<void(float)> progress;
    };

    void Play(Animation::CoroutineAnimation& animation, ModelCoAnimEventContainer& container);
    void Stop(Animation::CoroutineAnimation& animation) { animation.Stop(); }
    void StopAndReset(Animation::CoroutineAnimation& animation);
    void Subscribe(Animation::CoroutineAnimation& animation, bool toEnd, bool toProgress);
    // The from argument tells which animation the call concerns, since _subscriptions can hold
    // several.
    void OnAnimationEnd(const engine::Ptr<Animation::CoroutineAnimation>& from);
    void OnProgress(const engine::Ptr<Animation::CoroutineAnimation>& from, float p);

    // Does not own the list: the vector must outlive this pointer, and null means no list is set.
    const std::vector<ModelCoAnimEventContainer::ProgressEvent>* progressEvents = nullptr;
    const Data::LESDoEventSelector* currCallbackOnEnd = nullptr;
    engine::Ptr<Animation::CoroutineAnimation> _armedAnimation;  // the animation the armed events follow
    bool reqCallbackOnEnd = false;
    // A single cursor suffices because the list is sorted: with points at 0.2, 0.5 and 0.8, index
    // 1 stands for 0.5 and the later points follow it.
    int currProgressIndex = 0;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Quarn::Events::Components
