#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"
#include "foundation/statemachine/ABaseState.h"
#include "game/enemies/brain/behaviour/Ibase_behaviour.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine
namespace Gorvane::Unit::Characters::Spell::Character {
class BrainSwat;
}  // namespace Gorvane::Unit::Characters::Spell::Character

namespace Gorvane::Unit::Characters::Spell::Character::Behaviour {

// Base of the brain soldier's states: the animator bool AnimName is on while the state is current.
// Each call goes to the state of its name; the soldier ends in Death when eaten.
class Abase_barinSwat : public Tolvic::StateMachine::ABaseState<BrainSwat, Abase_barinSwat, Ibase_behaviour> {
public:
    static constexpr float kSweep = 30;        // degrees either side of the heading
    static constexpr float kSweepDelay = 0.5f;  // before a sweep starts
    static constexpr float kSweepTurn = 1;      // seconds per side

    Abase_barinSwat(BrainSwat& owner, std::string animName)
        : ABaseState(owner), AnimName(std::move(animName)) {}

    void OnFrameUpdate() override {}
    void OnShot(const engine::Ptr<engine::Transform>& target) override;
    void OnPursing(const engine::Ptr<engine::Transform>& target) override;
    void OnReturnHome() override;
    void OnNeutral() override;
    void OnPlayerEat() override;

    const std::string AnimName;

protected:
    void Enabled() override { SetAnimationFlag(true); }
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { SetAnimationFlag(true); }
    void Disabled() override { SetAnimationFlag(false); }

    bool IsCurrent() const;
    // Turns the soldier about its upright axis towards a point, at once.
    void Face(const engine::Vector3& point) const;
    // A delay, then a turn to the heading plus kSweep and one to the heading minus kSweep; `then`
    // runs at the end while this state is still current. The sweep belongs to the soldier's
    // transform, so killing the transform's tweens ends it.
    engine::Tween Sweep(const engine::Vector3& heading, std::function<void()> then);
    static engine::Ptr<engine::Transform> TargetOf(const Tolvic::Observer::Pack& data);

private:
    void SetAnimationFlag(bool value);
};

// Turns to where the brain looks and sweeps its gaze to either side, over and over; back to
// shooting at once when the brain already fights the hero.
class Idle final : public Abase_barinSwat {
public:
    static constexpr float kTurnToBrain = 0.5f;

    explicit Idle(BrainSwat& owner) : Abase_barinSwat(owner, "idle") {}

    const engine::Vector3& StartPoint() const { return _startPoint; }
    const engine::Vector3& EndPoint() const { return _endPoint; }

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { Enabled(); }
    void Disabled() override;

private:
    void Patrol();

    engine::Vector3 _startPoint{0, 0, 0};
    engine::Vector3 _endPoint{0, 0, 0};
    engine::Tween _turn;
};

// Runs after the hero for a while, then looks round once and walks back to the brain.
class Pursue final : public Abase_barinSwat {
public:
    explicit Pursue(BrainSwat& owner) : Abase_barinSwat(owner, "run") {}

    void OnFrameUpdate() override;

    bool Searching() const { return _searching; }
    float Timer() const { return _timer; }
    float PursueTime() const { return _pursueTime; }
    float MoveSpeed() const { return _moveSpeed; }

protected:
    // (the hero's transform)
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override;

private:
    void Search();

    engine::Ptr<engine::NavMeshAgent> _agent;
    engine::Ptr<engine::Transform> _target;
    float _pursueTime = 3;
    float _moveSpeed = 10;  // units per second
    float _timer = 0;
    bool _searching = false;
    engine::Tween _search;
};

// Faces the hero; the shots come from its clip.
class Shot final : public Abase_barinSwat {
public:
    explicit Shot(BrainSwat& owner) : Abase_barinSwat(owner, "attack") {}

    void OnFrameUpdate() override;

    const engine::Ptr<engine::Transform>& Target() const { return _target; }

protected:
    // (the hero's transform)
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    engine::Ptr<engine::Transform> _target;
};

// Walks back until it is near the brain; one that can get no nearer stops where it is.
class ReturnHome final : public Abase_barinSwat {
public:
    static constexpr float kHomeReach = 15;

    explicit ReturnHome(BrainSwat& owner) : Abase_barinSwat(owner, "run") {}

    void OnFrameUpdate() override;

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { Enabled(); }
    void Disabled() override;

private:
    engine::Ptr<engine::NavMeshAgent> _agent;
};

// The brain is dead: the soldier stands harmless and no longer heeds the hero.
class Neutral final : public Abase_barinSwat {
public:
    explicit Neutral(BrainSwat& owner) : Abase_barinSwat(owner, "idle") {}

    void OnShot(const engine::Ptr<engine::Transform>& /*target*/) override {}
    void OnPursing(const engine::Ptr<engine::Transform>& /*target*/) override {}
};

// Eaten: the soldier is gone, and nothing brings it back.
class Death final : public Abase_barinSwat {
public:
    explicit Death(BrainSwat& owner) : Abase_barinSwat(owner, "idle") {}

    void OnShot(const engine::Ptr<engine::Transform>& /*target*/) override {}
    void OnPursing(const engine::Ptr<engine::Transform>& /*target*/) override {}
    void OnReturnHome() override {}
    void OnNeutral() override {}
    void OnPlayerEat() override {}

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { Enabled(); }
};

}  // namespace Gorvane::Unit::Characters::Spell::Character::Behaviour
