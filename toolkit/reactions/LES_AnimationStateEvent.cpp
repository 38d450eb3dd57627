/*
 * Turns animator state callbacks into local events. Entering a state remembers the animator and
 * rewinds the timeline; each callback then makes sure the LES_Animator beside that animator has
 * been found before it raises its list on that component's event service. Timed events are tracked
 * with currIndex, the next entry due, and prevTime, which reveals when the state's cycle has
 * started over.
 */
#include "toolkit/reactions/LES_AnimationStateEvent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "toolkit/reactions/LES_Animator.h"

namespace Quarn::Events::Components {

// Event codes are hashed once, when the LES_Animator is first found, because Raise goes by hash
// code. While none is found, each call tries again and nothing is raised.
bool LES_AnimationStateEvent::TryFindLESAnimator() {
    if (_lesAnimatorHash) return true;
    engine::Animator* animator = _currAnimator.get();
    if (!animator) return false;
    _lesAnimatorHash = animator->GetComponent<LES_Animator>();
    if (!_lesAnimatorHash) return false;
    for (auto& s : enterEventsList)
        s.HashEventCode();
    for (auto& s : exitEventsList)
        s.HashEventCode();
    for (auto& s : updateEventsList)
        s.HashEventCode();
    return true;
}

void LES_AnimationStateEvent::Raise(const Data::LESDoEventSelector& selector) const {
    if (LES_Animator* les = _lesAnimatorHash.get()) selector.DoEventByHashCode(les->CurrEventService());
}

void LES_AnimationStateEvent::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                           int) {
    _currAnimator = engine::Ptr<engine::Animator>(&animator);
    // A start value below zero keeps the first update from being taken for a wrap.
    prevTime = -1;
    currIndex = 0;
    if (!onEnterEvent || !TryFindLESAnimator()) return;
    for (const auto& s : enterEventsList)
        Raise(s);
}

void LES_AnimationStateEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (!onExitEvent || !TryFindLESAnimator()) return;
    for (const auto& s : exitEventsList)
        Raise(s);
}

void LES_AnimationStateEvent::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    if (!onUpdateEvent || updateEventsList.empty()) return;
    if (!TryFindLESAnimator()) return;
    const int count = static_cast<int>(updateEventsList.size());
    // normalizedTime keeps counting across cycles, so only its fraction is compared with
    // eventTime: 2.25 becomes 0.25.
    const float t = std::fmod(info.normalizedTime, 1.0f);
    // With events at 0.2 and 0.9 and a last update at 0.85, currIndex is 1. An update at 1.05
    // gives t = 0.05, so the event at 0.9 fires now and the one at 0.2 waits for the new cycle.
    if (t < prevTime) {
        // The state time wrapped: what the ending cycle still owed fires first.
        for (int i = currIndex; i < count; ++i)
            Raise(updateEventsList[static_cast<std::size_t>(i)]);
        currIndex = 0;
    }
    while (currIndex < count && t >= updateEventsList[static_cast<std::size_t>(currIndex)].eventTime) {
        Raise(updateEventsList[static_cast<std::size_t>(currIndex)]);
        ++currIndex;
        if (wrapMode == EventsWrapMode::Loop && currIndex == count) {
            currIndex = 0;
            break;
        }
    }
    prevTime = t;
}

}  // namespace Quarn::Events::Components
