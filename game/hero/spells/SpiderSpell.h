#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "game/hero/spells/AAdditionalSpell.h"
#include "game/hero/spells/SpiderSpellSettings.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class SpiderPet;

// A pack of spider pets that run after the hero at their anchors. While the hero fights, the pets
// are sent one by one at its target; when the whole pack has burst, it comes back at the anchors a
// second later.
class SpiderSpell final : public AAdditionalSpell {
public:
    static constexpr float kPassPause = 0.25f;
    static constexpr float kRechargeDelay = 1;

    void Init(engine::Ptr<AdditionalSpellManager> manager) override;
    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void SetEnemyPool(engine::Ptr<AEnemyWave> enemies) override;
    void Diactivate() override;

    // For a pet whose target fell: the live enemy of the wave nearest to `from`, else the hero's
    // own target when it lives.
    engine::Ptr<Characters::Enemy> GetNewTarget(const engine::Vector3& from) const;
    void ReturnToPool(engine::Ptr<SpiderPet> pet);

    void Update() override;

    const SpiderSpellSettings& SpellSettings() const { return _spellSettings; }
    bool IsActive() const { return _activate; }
    int BurstCount() const { return _countChecker; }
    const std::vector<engine::Ptr<SpiderPet>>& Pets() const { return _spidersPool; }

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_originSpider", _originSpider);
        v("_spidersCount", _spidersCount);
        v("_spiderAnchors", _spiderAnchors);
        v("_spellSettings", _spellSettings);
    }

private:
    engine::Routine Send(engine::Ptr<Characters::Enemy> enemy);
    engine::Routine RechargeLater();
    void StartRecharge();

    engine::Ptr<SpiderPet> _originSpider;
    int _spidersCount = 4;
    std::vector<engine::Ptr<engine::Transform>> _spiderAnchors;
    SpiderSpellSettings _spellSettings;
    int _countChecker = 0;
    bool _activate = false;
    std::vector<engine::Ptr<SpiderPet>> _spidersPool;
    engine::Ptr<Characters::Enemy> _tempEnemy;
    engine::Ptr<AEnemyWave> _enemies;
    engine::RoutineHandle _sending;
    engine::RoutineHandle _recharge;
};

}  // namespace Gorvane::Unit::MainHero
