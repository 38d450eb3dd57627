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

// Poison thrown at the hero's spot. In animation-event mode the clip's Punch marks the spot (OnEvent)
// and its Activate throws at the marked area; otherwise it throws again every recharge while active.
class DamageOnTime final : public ASpell {
public:
    void Init(engine::Ptr<Enemy> enemy) override;
    void Activate() override;
    // Stops the throw loop at once; a marked spot that was not thrown at fades away.
    void Diactivate() override;
    void OnEvent() override;

    bool IsActive() const { return _activate; }
    const engine::Ptr<DamageArea>& CurrentArea() const { return _currentArea; }
    const std::vector<engine::Ptr<DamageArea>>& Areas() const { return _areas.Areas(); }

    template <class V>
    void Fields(V& v) {
        v("_useAnimationEvents", _useAnimationEvents);
        v("_rechargeTime", _rechargeTime);
        v("_originArea", _originArea);
        v("_originMissle", _originMissle);
        v("_damage", _damage);
        v("_missleLifeTime", _missleLifeTime);
    }

private:
    engine::Routine Repeat();
    void Shot();
    engine::Ptr<DamageArea> TakeArea();
    void DropMark();

    bool _useAnimationEvents = false;
    float _rechargeTime = 0.75f;  // seconds
    engine::Ptr<DamageArea> _originArea;
    engine::Ptr<AMissile> _originMissle;
    float _damage = 10;
    float _missleLifeTime = 0;  // seconds a puddle stays
    DamageAreaPool _areas;
    engine::Ptr<Enemy> _enemy;
    engine::Ptr<DamageArea> _currentArea;
    bool _activate = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
