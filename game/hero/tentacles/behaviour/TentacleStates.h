#pragma once
#include "game/hero/tentacles/behaviour/Abase_tentacle.h"

namespace Gorvane::Unit::MainHero::Tentacle::Behaviour {

// At rest near the body: back to the rest length, the end at the docking anchor.
class Idle final : public Abase_tentacle {
public:
    using Abase_tentacle::Abase_tentacle;

    void OnFrameUpdate() override;
    void OnTargetPos(engine::Ptr<engine::Transform> target) override;
    void OnEatTarget(engine::Ptr<engine::Transform> model) override;

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override { StopRamp(); }
};

// Reaching for a person: the length follows the distance.
class Targeting final : public Abase_tentacle {
public:
    static constexpr float kDistanceToLength = 0.25f;
    static constexpr float kAimHeight = 1;

    using Abase_tentacle::Abase_tentacle;

    void OnFrameUpdate() override;
    void OnTargetPos(engine::Ptr<engine::Transform> target) override;
    void OnEatTarget(engine::Ptr<engine::Transform> model) override;
    void OnTargetOut() override;

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override { StopRamp(); }

private:
    engine::Ptr<engine::Transform> _target;
};

// Carrying a seized person to the hero in the core.
class Docking final : public Abase_tentacle {
public:
    static constexpr float kDropFillTime = 0.25f;

    using Abase_tentacle::Abase_tentacle;

    void OnFrameUpdate() override;
    void OnEatTarget(engine::Ptr<engine::Transform> model) override;
    void OnTargetEnemy(engine::Ptr<engine::Transform> point, engine::Vector3 scale) override;
    void OnAttackEnemy(engine::Ptr<engine::Transform> target, bool fake) override;

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override { StopRamp(); }

private:
    engine::Ptr<engine::Transform> _model;
};

// Swallowing the carried person.
class Eat final : public Abase_tentacle {
public:
    static constexpr float kDropEmptyTime = 0.15f;

    using Abase_tentacle::Abase_tentacle;

    void OnFrameUpdate() override;
    void OnTargetEnemy(engine::Ptr<engine::Transform> point, engine::Vector3 scale) override;
    void OnAttackEnemy(engine::Ptr<engine::Transform> target, bool fake) override;

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override { StopRamp(); }

private:
    engine::Ptr<engine::Transform> _model;
};

// The enemy grab, first step: reaching for an enemy's anchor with the core on the aim point.
class TargetingEnemy final : public Abase_tentacle {
public:
    static constexpr float kAimHeight = 2.5f;

    using Abase_tentacle::Abase_tentacle;

    void OnFrameUpdate() override;
    void OnEnemyStartEat(engine::Ptr<engine::Transform> point) override;

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override { StopRamp(); }

private:
    engine::Ptr<engine::Transform> _point;
};

// The enemy grab, second step: the core fills and the main tentacle lifts the anchor.
class DockingEnemy final : public Abase_tentacle {
public:
    static constexpr float kLiftHeight = 2.5f;

    using Abase_tentacle::Abase_tentacle;

    void OnEnemyStartEat(engine::Ptr<engine::Transform> point) override;

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    void Lift();

    engine::Ptr<engine::Transform> _point;
};

// The enemy grab, last step: the anchor is pulled into the hero and swallowed.
class EatEnemy final : public Abase_tentacle {
public:
    static constexpr float kSwallowDistance = 0.15f;

    using Abase_tentacle::Abase_tentacle;

    void OnFrameUpdate() override;

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    void Swallow();

    engine::Ptr<engine::Transform> _point;
};

// Pointing at the attacked enemy; each volley order winds the tentacle up and fires one shot.
class Aiming final : public Abase_tentacle {
public:
    static constexpr float kAimHeight = 5;
    static constexpr float kLength = 1.1f;
    static constexpr float kReactionWeight = 0.225f;
    static constexpr float kWindUpTime = 0.75f;
    static constexpr float kWindUpReaction = 0.45f;
    static constexpr float kShotReaction = 0.85f;

    using Abase_tentacle::Abase_tentacle;

    void OnFrameUpdate() override;
    void OnEndAttackEnemy() override;
    void OnShot() override;

    bool IsWindingUp() const { return isShot; }

protected:
    void Enabled() override {}
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    bool isShot = false;
    float timerShot = 0;
    float _elapsed = 0;
    bool _fake = false;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle::Behaviour
