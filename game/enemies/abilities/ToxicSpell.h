#pragma once
#include <vector>

#include "engine/core/RoutineHandle.h"
#include "game/enemies/abilities/ASpell.h"
#include "game/enemies/abilities/DamageAreaPool.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class AMissile;
class DamageArea;

// Throws poison at the hero's spot: an area marks it and a blob lands there, once per activation in
// animation-event mode, else again every recharge while active.
class ToxicSpell final : public ASpell {
public:
    void Init(engine::Ptr<Enemy> enemy) override;
    void Activate() override;
    // A throw loop in its wait ends after it.
    void Diactivate() override { _activate = false; }

    bool IsActive() const { return _activate; }
    const std::vector<engine::Ptr<DamageArea>>& Areas() const { return _areas.Areas(); }

    template <class V>
    void Fields(V& v) {
        v("_useAnimationEvents", _useAnimationEvents);
        v("_originArea", _originArea);
        v("_originMissle", _originMissle);
        v("_damage", _damage);
        v("_rechargeTime", _rechargeTime);
        v("_missleLifeTime", _missleLifeTime);
    }

private:
    engine::Routine Repeat();
    void Shot();

    bool _useAnimationEvents = false;
    engine::Ptr<DamageArea> _originArea;
    engine::Ptr<AMissile> _originMissle;
    float _damage = 10;
    float _rechargeTime = 0.75f;  // seconds
    float _missleLifeTime = 0;    // seconds a puddle stays
    DamageAreaPool _areas;
    engine::Ptr<Enemy> _enemy;
    bool _activate = false;
    engine::RoutineHandle _loop{};
};

}  // namespace Gorvane::Unit::Characters::Spell
