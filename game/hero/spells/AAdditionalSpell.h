#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/hero/spells/SpellAnchorType.h"
#include "game/lobby/EnemyType.h"
#include "game/lobby/PlayerItemType.h"

namespace Quarn::Events {
class LESAggregator;
}  // namespace Quarn::Events
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::MainHero {

class AdditionalSpellManager;
class AEnemyWave;

// Base of the spells body items give the hero: each attacks the enemies of the running wave by itself
// while the hero fights. The manager passes the hero's attack events on through these operations;
// a spell overrides those it needs. Each spell keeps its own active flag and waits its start delay
// before its first attack.
class AAdditionalSpell : public engine::Behaviour {
public:
    static constexpr float kDefaultStartDelay = 1;

    virtual void Init(engine::Ptr<AdditionalSpellManager> manager) { spellManager = manager; }
    virtual void Activate(engine::Ptr<Characters::Enemy> /*enemy*/) {}
    virtual void FakeAttack() {}
    virtual void Diactivate() {}
    virtual void OnZoneComplated() {}
    // The wave whose live enemies the spell reads (not a copy: they change as enemies join and die).
    virtual void SetEnemyPool(engine::Ptr<AEnemyWave> /*enemies*/) {}
    virtual void SetAggregator(engine::Ptr<Quarn::Events::LESAggregator> /*aggregator*/) {}
    virtual void OnPlayerDeath() {}
    virtual void PauseAttack() {}
    virtual void OnResetAttack() {}

    Merge::PlayerItemType Type() const { return _type; }
    EnemyType GetEnemyType() const { return _enemyType; }
    SpellAnchorType AnchorType() const { return _anchorType; }
    bool ResetScale() const { return _resetScale; }
    float StartDelay() const { return delayBeforeStartAttack; }
    const engine::Ptr<AdditionalSpellManager>& SpellManager() const { return spellManager; }

    // Concrete spells list these first, then their own.
    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_enemyType", _enemyType);
        v("_useCustomAnchor", _useCustomAnchor);
        v("_anchorType", _anchorType);
        v("_resetScale", _resetScale);
        v("delayBeforeStartAttack", delayBeforeStartAttack);
    }

protected:
    AAdditionalSpell() = default;

    Merge::PlayerItemType _type = Merge::PlayerItemType::Head;
    EnemyType _enemyType = EnemyType::Grubnik;
    bool _useCustomAnchor = false;  // not read
    SpellAnchorType _anchorType = SpellAnchorType::None;
    bool _resetScale = false;
    float delayBeforeStartAttack = kDefaultStartDelay;
    engine::Ptr<AdditionalSpellManager> spellManager;
};

}  // namespace Gorvane::Unit::MainHero
