#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
class Routine;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::MainHero {

class ScytheSpell;

// A thrown scythe: it grows, flies out to its far point, waits, shrinks and flies back to the spell.
// It hurts each enemy it meets once per throw, and once more, a set time after the throw, the
// enemies it is passing through at that moment.
class DamageScythe final : public engine::Behaviour {
public:
    static constexpr float kArriveDistance = 1;

    void Init(engine::Ptr<ScytheSpell> spell) { _spell = spell; }
    void Launch(const engine::Vector3& target);
    // At rest again: no flight, no wait, nobody remembered.
    void ResetThrow();

    void Update() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;

    bool IsLaunch() const { return _isLaunch; }
    bool IsReturn() const { return _isReturn; }
    const engine::Vector3& Target() const { return _target; }
    const std::vector<engine::Ptr<Characters::Enemy>>& Enemies() const { return _enemies; }

    template <class V>
    void Fields(V& v) {
        v("_model", _model);
        v("_targetScale", _targetScale);
        v("_startScale", _startScale);
        v("_scaleChangeDuration", _scaleChangeDuration);
    }

private:
    engine::Routine TimedHit();
    engine::Routine TurnBack();

    engine::Ptr<engine::GameObject> _model;  // not read
    float _targetScale = 8;
    float _startScale = 4;
    float _scaleChangeDuration = 0.25f;
    engine::Ptr<ScytheSpell> _spell;
    bool _isLaunch = false;
    bool _isReturn = false;
    engine::Vector3 _target{0, 0, 0};
    std::vector<engine::Ptr<Characters::Enemy>> _enemies;
    std::vector<engine::Ptr<Characters::Enemy>> _memoryEnemies;
};

}  // namespace Gorvane::Unit::MainHero
