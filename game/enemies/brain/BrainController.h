#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/enemies/abilities/ASpell.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class ControlLine;
namespace Character {
class BrainSwat;
}  // namespace Character

// The brain boss's ability: it steers the soldiers placed round it, each tied to it by a drawn line.
// The fight turns them on the hero, the hero's escape sends them after it, and the brain's death
// sets them free and harmless.
class BrainController final : public ASpell {
public:
    void Init(engine::Ptr<Enemy> enemy) override;
    void Activate() override;
    void Diactivate() override;
    void OnEnemyDeath() override;

    void Update() override;

    const std::vector<engine::Ptr<Character::BrainSwat>>& Soldiers() const { return _brainSwats; }
    const std::vector<engine::Ptr<ControlLine>>& Lines() const { return _controlLines; }
    // The length of the line drawn last.
    float TrailLenght() const { return trailLenght; }
    bool Disabled() const { return _disable; }

    template <class V>
    void Fields(V& v) {
        v("_brainSwats", _brainSwats);
        v("_originControlLine", _originControlLine);
        v("_startPoint", _startPoint);
        v("_multiplyCurveValue", _multiplyCurveValue);
    }

private:
    std::vector<engine::Ptr<Character::BrainSwat>> _brainSwats;
    engine::Ptr<ControlLine> _originControlLine;
    engine::Ptr<engine::Transform> _startPoint;
    float _multiplyCurveValue = 1.5f;
    std::vector<engine::Ptr<ControlLine>> _controlLines;
    float trailLenght = 0;
    engine::Ptr<Enemy> _enemy;
    bool _disable = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
