/*
 * Holds the settings and running state of an animator state behaviour that raises events. Each of
 * the three lists has its own switch and is ignored while that is off. Fields exposes the
 * settings, while the cached pointers and the timeline position are left out as run-time state.
 */
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Reflect.h"
#include "toolkit/events/LESDoEventSelector.h"

namespace Quarn::Events::Components {

class LES_Animator;

// A state behaviour that raises local events, on the hub of the LES_Animator beside the animator,
// when its state is entered, left, or passes set points of its normalised time.
class LES_AnimationStateEvent : public engine::StateMachineBehaviour {
public:
    ENGINE_NESTED_ENUM(EventsWrapMode, int, Once = 0, Loop = 1)

    struct TimeToEvent : Data::LESDoEventSelector {
        // A fraction of one cycle, compared with a time that stays below 1. An entry at 1 is
        // therefore not reached within the cycle and is raised only once the time wraps.
        float eventTime = 0;
        template <class V>
        void Fields(V& v) {
            LESDoEventSelector::Fields(v);
            v("eventTime", eventTime);
        }
    };

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    template <class V>
    void Fields(V& v) {
        v("onEnterEvent", onEnterEvent);
        v("enterEventsList", enterEventsList);
        v("onExitEvent", onExitEvent);
        v("exitEventsList", exitEventsList);
        v("onUpdateEvent", onUpdateEvent);
        v("wrapMode", wrapMode);
        v("updateEventsList", updateEventsList);
    }

    bool onEnterEvent = false;
    std::vector<Data::LESDoEventSelector> enterEventsList;
    bool onExitEvent = false;
    std::vector<Data::LESDoEventSelector> exitEventsList;
    bool onUpdateEvent = false;
    EventsWrapMode wrapMode = EventsWrapMode::Once;
    // The order matters because the update stops at the first entry that is not yet due; an
    // earlier time placed behind a later one would be held back.
    std::vector<TimeToEvent> updateEventsList;  // in ascending eventTime

private:
    bool TryFindLESAnimator();
    void Raise(const Data::LESDoEventSelector& selector) const;

    // Filled by TryFindLESAnimator and then kept, so the component lookup and the hashing are not
    // repeated for each callback.
    engine::Ptr<LES_Animator> _lesAnimatorHash;
    engine::Ptr<engine::Animator> _currAnimator;
    float prevTime = -1;
    // Index of the next entry in updateEventsList to raise.
    int currIndex = 0;
};

}  // namespace Quarn::Events::Components
