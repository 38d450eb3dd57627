#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RoutineHandle.h"
#include "game/enemies/abilities/ASpell.h"

namespace engine {
class NavMeshAgent;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class SpiderMissle;

// A runner: the enemy's navigation agent shuttles it between where it started and its escape point,
// dropping web blobs behind it on the way and resting 2 s at each end.
class Escape final : public ASpell {
public:
    static constexpr float kArrival = 1;
    static constexpr float kRest = 2;

    void Init(engine::Ptr<Enemy> enemy) override;
    void Activate() override;
    // The run back home still happens; it just does not set out again.
    void Diactivate() override { _diactivate = true; }

    bool IsRunning() const { return _run; }
    bool ToEscape() const { return _toEscape; }
    const engine::Vector3& TargetPoint() const { return _targetPoint; }
    const std::vector<engine::Ptr<SpiderMissle>>& Missles() const { return _missles; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_missle", _missle);
        v("_spawnPoint", _spawnPoint);
        v("_minValue", _minValue);
        v("_maxValue", _maxValue);
        v("_minTimeValue", _minTimeValue);
        v("_maxTimeValue", _maxTimeValue);
        v("_escapePoint", _escapePoint);
        v("_missleDamage", _missleDamage);
    }

private:
    engine::Routine Drop();
    engine::Routine Rest();
    engine::Ptr<SpiderMissle> TakeMissle();

    engine::Ptr<SpiderMissle> _missle;
    engine::Ptr<engine::Transform> _spawnPoint;
    float _minValue = 1, _maxValue = 2;          // seconds a dropped blob lies
    float _minTimeValue = 0.5f, _maxTimeValue = 1;  // seconds between drops
    engine::Ptr<engine::Transform> _escapePoint;
    bool _toEscape = true;
    bool _run = false;
    engine::Ptr<Enemy> _enemy;
    engine::Vector3 _startPosition{};
    engine::Vector3 _targetPoint{};
    std::vector<engine::Ptr<SpiderMissle>> _missles;
    bool _diactivate = false;
    bool _spawn = false;
    float _missleDamage = 10;
    engine::Ptr<engine::NavMeshAgent> _agent;
    engine::RoutineHandle _drop{};
    bool _warned = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
