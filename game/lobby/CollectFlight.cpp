/*
 * Splits the flight in two: a coroutine on the owner raises the speed in steps, while Update moves
 * the pickup at the speed reached so far.
 */
#include "game/lobby/CollectFlight.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Merge {

void CollectFlight::Start(engine::Behaviour& owner, engine::Ptr<engine::Transform> target) {
    _target = target;
    owner.StartCoroutine(SpeedUp());
}

engine::Routine CollectFlight::SpeedUp() {
    co_await engine::WaitForSeconds(kStartDelay);
    _collect = true;
    // From 0.85, twelve steps over about 2.4 s end at 2.05, or 102.5 units a second.
    while (_additionlSpeed < kMaxSpeed) {
        co_await Quarn::Utils::Yielders::Get(kSpeedStepSeconds);
        _additionlSpeed += kSpeedStep;
    }
}

void CollectFlight::Update(engine::Transform& self) const {
    if (!_collect || !_target) return;
    const engine::Vector3 goal = _target->position() + engine::Vec3::up * kHoverHeight;
    self.SetPosition(engine::MoveTowards(self.position(), goal,
                                         _additionlSpeed * kUnitsPerSecond * engine::Time::deltaTime()));
    // Measured to the target, not to the hover point 3 above it, so kArrivalDistance must stay
    // above kHoverHeight.
    if (engine::Distance(self.position(), _target->position()) <= kArrivalDistance)
        self.gameObject().SetActive(false);
}

}  // namespace Gorvane::Merge
