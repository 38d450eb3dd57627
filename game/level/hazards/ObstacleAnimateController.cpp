/*
 * Moves one object, or a row of parts, out and back in an endless cycle of tweens, and can switch
 * the obstacle's damage in step with it. Init has to come first: it records the resting positions
 * and the settings, and StartAnimate does nothing before that. ToEnd and ToStart then call each
 * other through the tweens' completion callbacks, so no coroutine or per-frame update keeps the
 * cycle going. Show and Hide reach the obstacle only if Init was told to use them.
 */
#include "game/level/hazards/ObstacleAnimateController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/level/hazards/ADamageObstacle.h"
#include "game/level/hazards/StartTrigger.h"
#include "game/ui/UIEventServices.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Level::Obstacles {

using UI::UIEventServices;

void ObstacleAnimateController::OnEnable() {
    UIEventServices::OnStartLevel += {this, &ObstacleAnimateController::StartAnimate};
}

void ObstacleAnimateController::OnDisable() {
    UIEventServices::OnStartLevel -= {this, &ObstacleAnimateController::StartAnimate};
}

// With onComplete false, as ADamageObstacle::Start passes it, Show and Hide do nothing and the
// motion leaves the obstacle's damage alone.
void ObstacleAnimateController::Init(const engine::Ptr<ADamageObstacle>& obstacle, bool onComplete) {
    _obstacle = obstacle;
    _useOnCompleteDelay = onComplete;
    if (!_useDifferentValues) {
        // Move reads only the separate in and out values, so the common ones are copied over both.
        _animationInDuration = _animationOutDuration = _animationDuration;
        _animationEaseIn = _animationEaseOut = _animationEaseInOut;
    }

    // Cleared first so that a repeated Init does not append a second set. A null part still gets
    // an entry, which keeps the positions at the same indices as _parts.
    _startPartsPositions.clear();
    if (_animateParts) {
        for (const auto& part : _parts)
            _startPartsPositions.push_back(part ? part->transform().localPosition()
                                                : engine::Vector3{0, 0, 0});
    } else if (_movableObject) {
        _startPartsPositions.push_back(_movableObject->transform().localPosition());
    } else {
        engine::Debug::LogWarning("ObstacleAnimateController '{}': nothing to move", name());
    }
    // Two halves that take no time would restart each other for ever within one step.
    const float cycle = _animationInDuration + _animationOutDuration + _onHideDelay + _onCompletedDelay;
    // Only the total matters: moves of 0 with a delay of 0.5 still run, as jumps with a pause
    // between them.
    if (cycle <= 0) {
        engine::Debug::LogWarning("ObstacleAnimateController '{}': its motion takes no time, it stays put",
                                  name());
        return;
    }
    // Has to be set before the switch, since StartAnimate, called there for OnLevelLoaded, returns
    // without it.
    _initialised = true;

    switch (_currentActivateType) {
        case ActivateAnimationType::OnTrigger:
            if (_trigger)
                _trigger->Init(this);
            else
                engine::Debug::LogWarning(
                    "ObstacleAnimateController '{}': no start trigger, it starts at the player's first move",
                    name());
            break;
        case ActivateAnimationType::OnLevelLoaded:
            StartAnimate();
            break;
        // Nothing to do here: the OnStartLevel subscription from OnEnable calls StartAnimate. It
        // does so for the other types too, which is why an obstacle without a trigger still
        // starts.
        case ActivateAnimationType::OnPlayerStartMove:
            break;
    }
}

void ObstacleAnimateController::StartAnimate() {
    // A static obstacle's controller is never initialised and never moves; the level start, the
    // trigger and the level load may each ask, and the motion starts once.
    if (!_initialised || _started) return;
    // A call that comes before Init does not get this far, so a later one can still start the
    // motion.
    _started = true;
    // The start delay needs a coroutine, which needs an active object; on an inactive one the
    // motion begins without the delay.
    if (_customStart && gameObject().activeInHierarchy())
        StartCoroutine(DelayedStart());
    else
        ToEnd();
}

engine::Routine ObstacleAnimateController::DelayedStart() {
    co_await Quarn::Utils::Yielders::Get(_startDelay);
    ToEnd();
}

void ObstacleAnimateController::ToEnd() {
    if (_animateParts)
        MoveParts(true);
    else
        MoveObject(true);
}

void ObstacleAnimateController::ToStart() {
    if (_animateParts)
        MoveParts(false);
    else
        MoveObject(false);
}

void ObstacleAnimateController::MoveObject(bool toEnd) {
    if (!_movableObject || _startPartsPositions.empty()) return;
    // Ends what is left of an earlier move, so that two tweens never pull the object to different
    // places.
    engine::KillTweens(_movableObject->transform());
    engine::Tween move = Move(*_movableObject, _startPartsPositions.front(), toEnd, 0);
    const engine::Ptr<ObstacleAnimateController> self(this);
    // The switch-on waits out the same delay as the way out.
    if (toEnd)
        move.OnStart([self] {
            if (self) self->Show();
        });
    move.OnComplete([self, toEnd] {
        if (!self) return;
        if (toEnd) {
            self->ToStart();
        } else {
            // Hide comes before ToEnd, whose tween calls Show only after _onHideDelay. With that
            // delay at 2 the obstacle is off for 2 between coming home and setting out again.
            self->Hide();
            self->ToEnd();
        }
    });
}

void ObstacleAnimateController::MoveParts(bool toEnd) {
    // Unlike MoveObject, parts switch the obstacle on at once, before any delay has passed.
    if (toEnd) Show();
    const std::size_t count = std::min(_parts.size(), _startPartsPositions.size());
    // The count itself stands for no part found. Otherwise last ends up as the highest index that
    // holds a part, so null entries at the end cannot swallow the callback that turns the motion
    // round.
    std::size_t last = count;
    for (std::size_t i = 0; i < count; ++i)
        if (_parts[i]) last = i;
    if (last == count) return;
    const engine::Ptr<ObstacleAnimateController> self(this);
    for (std::size_t i = 0; i <= last; ++i) {
        if (!_parts[i]) continue;
        engine::KillTweens(_parts[i]->transform());
        // The extra delay follows the index, so with a _partsDelay of 0.2 parts 0, 1 and 3 set off
        // 0, 0.2 and 0.6 after the common delay; the null at 2 leaves its gap.
        engine::Tween move =
            Move(*_parts[i], _startPartsPositions[i], toEnd, _partsDelay * static_cast<float>(i));
        // Only the last part's arrival turns the motion round: the others would start a pass each.
        if (i == last)
            move.OnComplete([self, toEnd] {
                if (!self) return;
                if (toEnd)
                    self->ToStart();
                else
                    self->ToEnd();
            });
    }
    if (toEnd) return;
    // The way back switches the obstacle off once its last part has set off.
    const float lastStart = _partsDelay * static_cast<float>(last);
    // Without a stagger, or with a part only at index 0, there is no interval to wait for.
    if (lastStart <= 0) {
        Hide();
        return;
    }
    // Runs on the fixed update like the parts' moves, so both count time in the same steps.
    engine::Tweens::Sequence()
        .AppendInterval(lastStart)
        .AppendCallback([self] {
            if (self) self->Hide();
        })
        .SetTarget(*this)
        .SetUpdate(engine::UpdateType::Fixed);
}

engine::Tween ObstacleAnimateController::Move(engine::GameObject& part, const engine::Vector3& from,
                                              bool toEnd, float extraDelay) {
    // Both ends are offsets from the recorded resting position, not from where the part is now, so
    // repeated cycles do not drift. A rest of (1, 0, 0) with an _endPosition of (0, 2, 0) gives
    // (1, 2, 0) each time.
    const engine::Vector3 end = from + (toEnd ? _endPosition : _startPosition);
    const float duration = toEnd ? _animationInDuration : _animationOutDuration;
    // Each delay is waited before its move: _onHideDelay before the way out, _onCompletedDelay at
    // the far end before the way back.
    const float delay = (toEnd ? _onHideDelay : _onCompletedDelay) + extraDelay;
    const engine::AnimationCurve& ease = toEnd ? _animationEaseIn : _animationEaseOut;
    engine::Tween move = engine::TweenLocalMove(part.transform(), end, duration)
                             .SetDelay(delay)
                             .SetUpdate(engine::UpdateType::Fixed);
    // A curve without keys leaves the tweens' default easing.
    if (ease.length() > 0) move.SetEase(ease);
    return move;
}

void ObstacleAnimateController::Show() {
    if (_useOnCompleteDelay && _obstacle) _obstacle->OnShow();
}

void ObstacleAnimateController::Hide() {
    if (_useOnCompleteDelay && _obstacle) _obstacle->OnHide();
}

}  // namespace Gorvane::Level::Obstacles
