#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/statemachine/ABaseState.h"
#include "game/enemies/people/behaviours/Ibase_behaviour.h"

namespace engine {
class NavMeshAgent;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Swat;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::Characters::Behaviours {

// Base of the soldier's states: the animator flag AnimName is on while the state is current. Eaten,
// the soldier dies; the hero coming near makes it turn to the hero and start shooting.
class Abase_swat : public Tolvic::StateMachine::ABaseState<Swat, Abase_swat, Ibase_behaviour> {
public:
    static constexpr float kLookDuration = 0.15f;

    Abase_swat(Swat& owner, std::string animName) : ABaseState(owner), AnimName(std::move(animName)) {}

    void OnFrameUpdate() override {}
    void OnTargetPos(const engine::Ptr<engine::Transform>& /*target*/) override {}
    void OnPlayerEat() override;
    void OnPlayerShot(const engine::Ptr<MainHero::PlayerHero>& hero) override;
    void OnPlayerEscape(const engine::Ptr<engine::Transform>& /*target*/) override {}

    const std::string AnimName;

protected:
    void Enabled() override { SetAnimationFlag(true); }
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { SetAnimationFlag(true); }
    void Disabled() override { SetAnimationFlag(false); }

    // Turns the soldier to the hero; then, when asked and this state is still current, Shot.
    void LookAt(const engine::Ptr<MainHero::PlayerHero>& hero, bool thenShoot);

private:
    void SetAnimationFlag(bool value);
};

// Picks the next point or look direction at once.
class Idle final : public Abase_swat {
public:
    explicit Idle(Swat& owner) : Abase_swat(owner, "Idle") {}

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { Enabled(); }
};

// A patrolling soldier walks to its next point; a static one turns to its next look direction.
class Run final : public Abase_swat {
public:
    static constexpr float kReachDistance = 0.75f;

    explicit Run(Swat& owner);

    void OnFrameUpdate() override;
    void OnPlayerShot(const engine::Ptr<MainHero::PlayerHero>& hero) override;

    const engine::Vector3& TargetPoint() const { return _targetPoint; }

protected:
    // (point or local Euler rotation, static)
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    engine::Ptr<engine::NavMeshAgent> _agent;
    engine::Vector3 _targetPoint{0, 0, 0};
    bool _static = false;
};

// Shoots at the hero at once and then every 0.75 s, until eaten.
class Shot final : public Abase_swat {
public:
    explicit Shot(Swat& owner) : Abase_swat(owner, "Shot") {}

    void OnFrameUpdate() override;
    // Already shooting: it only turns to the hero again.
    void OnPlayerShot(const engine::Ptr<MainHero::PlayerHero>& hero) override;
    void OnPlayerEscape(const engine::Ptr<engine::Transform>& target) override;

    float TimerValue() const { return _timerValue; }

protected:
    // (hero)
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    engine::Ptr<MainHero::PlayerHero> _hero;
    engine::Vector3 _heroPositionOnShot{0, 0, 0};
    float _timerValue = 0.75f;
    float _timer = 0;
};

// Follows where the hero went for two seconds, then goes back to its round.
class Find final : public Abase_swat {
public:
    static constexpr float kSpeed = 10;
    static constexpr float kSearchTime = 2;

    explicit Find(Swat& owner) : Abase_swat(owner, "Run") {}

    void OnFrameUpdate() override;
    void OnPlayerShot(const engine::Ptr<MainHero::PlayerHero>& hero) override;
    void OnPlayerEscape(const engine::Ptr<engine::Transform>& target) override;

protected:
    // (where the hero went)
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    engine::Ptr<engine::NavMeshAgent> _agent;
    engine::Ptr<engine::Transform> _heroPosition;
    bool _isRotate = false;
    bool _activate = false;
    float _time = kSearchTime;
};

// Eaten: the soldier is gone.
class Death final : public Abase_swat {
public:
    explicit Death(Swat& owner) : Abase_swat(owner, "Death") {}

    void OnPlayerEat() override {}
    void OnPlayerShot(const engine::Ptr<MainHero::PlayerHero>& /*hero*/) override {}

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override { Enabled(); }
};

}  // namespace Gorvane::Unit::Characters::Behaviours
