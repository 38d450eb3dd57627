/*
 * Spins one object and slides another between two points. Start picks the points and places the
 * moving object, then a coroutine waits out the start delay before it sets off both motions. A
 * static cylinder only spins.
 */
#include "game/level/hazards/MovingCylinder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/level/hazards/RailTrap.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Level::Trap {

void MovingCylinder::Start() {
    if (!_isStatic) {
        for (const auto& rail : _rails) {
            // There is no break, so the last active rail decides. With none active, the cylinder's
            // own points stay.
            if (!rail || !rail->isActiveAndEnabled()) continue;
            _startPoint = rail->StartPoint();
            _endPoint = rail->EndPoint();
        }
        if (_movingObject && _startPoint && _endPoint) {
            const auto& from = _inverseMove ? _endPoint : _startPoint;
            // Placed before the start delay, so the object waits at the point it will leave from.
            // An inverse move begins at the end point and first slides to the start.
            _movingObject->transform().SetPosition(from->position());
        }
    }
    StartCoroutine(StartMoving());
}

engine::Routine MovingCylinder::StartMoving() {
    co_await Quarn::Utils::Yielders::Get(_startDelay);
    Spin();
    if (!_isStatic) SlideTo(_inverseMove);
}

void MovingCylinder::Spin() {
    if (!_rotateObject) return;
    if (_rotateDuration <= 0) {
        engine::Debug::LogWarning("MovingCylinder '{}': a turn that takes no time, it does not spin", name());
        return;
    }
    engine::Vector3 axis = _rotateZ ? engine::Vector3{0, 0, 1} : engine::Vector3{0, 1, 0};
    if (_inverseRotate) axis = -axis;
    // Each loop adds a further 360 degrees to the last, and -1 repeats it without end, so the turn
    // goes on evenly.
    engine::TweenRotate(_rotateObject->transform(), axis * 360.0f, _rotateDuration,
                        engine::RotateMode::AddWorld)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

// Each slide starts the one back when it ends; the moving object is the tweens' target.
void MovingCylinder::SlideTo(bool toStart) {
    const auto& point = toStart ? _startPoint : _endPoint;
    if (!_movingObject || !point) return;
    // Only the sum counts: a move time of 0 with a pause of 0.5 is allowed. With both at 0 each
    // slide would end at once and start the next without a break.
    if (_moveDuration + _dealyOnPoint <= 0) {
        engine::Debug::LogWarning("MovingCylinder '{}': a slide that takes no time, it does not slide",
                                  name());
        return;
    }
    // The delay comes before the move, so a pause of 0.5 and a move of 2 make 2.5 a slide and 5
    // there and back.
    engine::TweenMove(_movingObject->transform(), point->position(), _moveDuration)
        .SetDelay(_dealyOnPoint)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ptr<MovingCylinder>(this), toStart] {
            if (self) self->SlideTo(!toStart);
        });
}

}  // namespace Gorvane::Level::Trap
