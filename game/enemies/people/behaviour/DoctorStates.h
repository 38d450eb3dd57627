#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/statemachine/ABaseState.h"
#include "game/enemies/people/behaviour/Ibase_behaviour.h"

namespace engine {
class NavMeshAgent;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Doctor;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::Characters::Behaviour {

// Base of the doctor's states: the animator flag AnimName is on while the state is current. A
// damaging obstacle kills the doctor for good.
class Abase_doctor : public Tolvic::StateMachine::ABaseState<Doctor, Abase_doctor, Ibase_behaviour> {
public:
    Abase_doctor(Doctor& owner, std::string animName) : ABaseState(owner), AnimName(std::move(animName)) {}

    void OnFrameUpdate() override {}
    void OnTargetPos(const engine::Vector3& /*position*/) override {}
    void OnPlayerEat() override {}
    void OnObstacleDeath() override;

    const std::string AnimName;

protected:
    void Enabled() override { SetAnimationFlag(true); }
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { SetAnimationFlag(true); }
    void Disabled() override { SetAnimationFlag(false); }

private:
    void SetAnimationFlag(bool value);
};

class Idle final : public Abase_doctor {
public:
    explicit Idle(Doctor& owner) : Abase_doctor(owner, "Idle") {}

    void OnTargetPos(const engine::Vector3& position) override;
    void OnPlayerEat() override;
};

// Flight to a point away from the hero: full speed for a while, then slowing to the least speed,
// until the point is reached or the flight has lasted long enough.
class Run final : public Abase_doctor {
public:
    static constexpr float kReachDistance = 0.25f;

    explicit Run(Doctor& owner) : Abase_doctor(owner, "Run") {}

    void OnFrameUpdate() override;
    void OnTargetPos(const engine::Vector3& position) override { _target = position; }
    void OnPlayerEat() override;

    const engine::Vector3& Target() const { return _target; }

protected:
    // (flight point, speed)
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    engine::Ptr<engine::NavMeshAgent> _agent;
    engine::Vector3 _target{0, 0, 0};
    float _timer = 0;
    float _speedReductionRate = 0;
    float _returnTimer = 0;
    float _minSpeed = 0;
};

// The walk back home; the hero coming near again sends the doctor off once more.
class ReturnToStart final : public Abase_doctor {
public:
    explicit ReturnToStart(Doctor& owner) : Abase_doctor(owner, "Run") {}

    void OnFrameUpdate() override;
    void OnTargetPos(const engine::Vector3& position) override;
    void OnPlayerEat() override;
    void OnReturn() { _isReturn = true; }

protected:
    // (home, speed)
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    engine::Ptr<engine::NavMeshAgent> _agent;
    engine::Vector3 _target{0, 0, 0};
    bool _isReturn = false;
};

// Killed by an obstacle: the body stands where it fell and can still be eaten.
class PermonentDeath final : public Abase_doctor {
public:
    explicit PermonentDeath(Doctor& owner) : Abase_doctor(owner, "") {}

    void OnPlayerEat() override;

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { Enabled(); }

private:
    engine::Ptr<engine::NavMeshAgent> _agent;
};

// Eaten: the doctor is gone.
class Death final : public Abase_doctor {
public:
    explicit Death(Doctor& owner) : Abase_doctor(owner, "Death") {}

    void OnObstacleDeath() override {}

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { Enabled(); }
};

}  // namespace Gorvane::Unit::Characters::Behaviour
