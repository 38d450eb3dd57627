#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/hero/spells/AAdditionalSpell.h"
#include "game/hero/spells/MinigunMissleSettings.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class MainHeroBullet;
class MinigunPart;

// The minigun item's spell: its guns are body parts that fire streams of bullets while the hero
// fights. The guns join it through the gameplay hub; it announces the start and end of firing there.
class MinigunSpell final : public AAdditionalSpell {
public:
    void Init(engine::Ptr<AdditionalSpellManager> manager) override;
    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void Diactivate() override;
    void PauseAttack() override;
    void OnResetAttack() override;
    void AddMinigun(engine::Ptr<MinigunPart> gun);

    const engine::Ptr<MainHeroBullet>& Bullet() const { return _originBullet; }
    const MinigunMissleSettings& MissleSettings() const { return _missleSettings; }
    const std::vector<engine::Ptr<MinigunPart>>& Miniguns() const { return _miniguns; }
    bool IsActive() const { return _activate; }

    void Start() override;

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_originBullet", _originBullet);
        v("_missleSettings", _missleSettings);
    }

private:
    engine::Routine DelayedStart();
    template <class F>
    void ForEachGun(F&& f);

    engine::Ptr<MainHeroBullet> _originBullet;
    std::vector<engine::Ptr<MinigunPart>> _miniguns;
    MinigunMissleSettings _missleSettings;
    bool _activate = false;
};

}  // namespace Gorvane::Unit::MainHero
