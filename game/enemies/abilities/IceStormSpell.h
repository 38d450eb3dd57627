#pragma once
#include <vector>

#include "game/enemies/abilities/ASpell.h"
#include "game/enemies/abilities/DamageAreaPool.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class DamageArea;
class IceFx;

// An ice storm: the clip's Warning fills an area under the hero, then ice bursts out of it and the
// area can hurt the hero once until shortly before the ice is gone. Strikes may overlap; areas and
// ice effects are reused.
class IceStormSpell final : public ASpell {
public:
    void Init(engine::Ptr<Enemy> enemy) override { _enemy = enemy; }
    void Activate() override;
    void Diactivate() override { _activate = false; }
    void OnEnemyDeath() override;
    void OnWarning() override;

    const std::vector<engine::Ptr<DamageArea>>& Areas() const { return _areas.Areas(); }
    const std::vector<engine::Ptr<IceFx>>& Effects() const { return _effects; }
    const engine::Ptr<DamageArea>& CurrentArea() const { return _currentArea; }

    template <class V>
    void Fields(V& v) {
        v("_originArea", _originArea);
        v("_fx", _fx);
        v("_damage", _damage);
        v("_missleLifeTime", _missleLifeTime);
        v("_takeDamageOffset", _takeDamageOffset);
        v("_fillingTime", _fillingTime);
        v("_scale", _scale);
        v("_scaleModel", _scaleModel);
    }

private:
    engine::Routine Strike(engine::Ptr<DamageArea> area);
    engine::Ptr<IceFx> TakeEffect();

    engine::Ptr<DamageArea> _originArea;
    engine::Ptr<IceFx> _fx;
    float _damage = 10;
    float _missleLifeTime = 1.5f;  // seconds the ice stays
    float _takeDamageOffset = 0;   // closing seconds of the strike that no longer hurt
    float _fillingTime = 1;
    float _scale = 1;
    float _scaleModel = 1;
    DamageAreaPool _areas;
    std::vector<engine::Ptr<IceFx>> _effects;
    engine::Ptr<DamageArea> _currentArea;
    engine::Ptr<Enemy> _enemy;
    bool _activate = false;
    bool _death = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
