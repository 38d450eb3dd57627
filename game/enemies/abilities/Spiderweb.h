/*
 * Declares a spell that loops through warning, throw and pause, and keeps pools of the objects it
 * has spawned. OnWarning begins a round, Activate throws and queues the next round, and OnEvent
 * finishes the boss's variant. Diactivate and OnEnemyDeath end the loop the same way, through
 * Stop. Init supplies the enemy through which the hero, the animator and the look control are
 * reached.
 */
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/enemies/abilities/ASpell.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class MegaSpiderMissle;
class MissleIndicator;
class SpiderMissle;

// A web spider: each warning marks the hero's spot, the clip's Activate throws a web blob there (a
// boss throws a bomb that bursts into blobs), and the next warning follows after a pause.
// Indicators, blobs and bombs are reused once they are done.
class Spiderweb final : public ASpell {
public:
    // Seconds between taking the mark and showing it; the enemy keeps looking at the hero until
    // then.
    static constexpr float kWarningDelay = 0.2f;
    // Hide time for a mark that is dropped, replaced or thrown at by a blob; the boss's mark uses
    // _indicatorHide.
    static constexpr float kQuickHide = 0.25f;

    void Init(engine::Ptr<Enemy> enemy) override { _enemy = enemy; }
    void Activate() override;
    void Diactivate() override { Stop(); }
    void OnEnemyDeath() override { Stop(); }
    void OnEvent() override;
    void OnWarning() override;
    // A descendant's damage: half for blobs, all of it for the bomb.
    void SetNewDamageValue(float damageValue) override;

    // False during the first warning, since Activate is what sets it.
    bool IsActive() const { return _activate; }
    float BlobDamage() const { return _damageDefaultMissle; }
    float BombDamage() const { return _damageMegaMissle; }
    const engine::Ptr<MissleIndicator>& CurrentIndicator() const { return _currentMissleIndicator; }
    const std::vector<engine::Ptr<MissleIndicator>>& Indicators() const { return _indicators; }
    const std::vector<engine::Ptr<SpiderMissle>>& Blobs() const { return _blobs; }
    const std::vector<engine::Ptr<MegaSpiderMissle>>& Bombs() const { return _bombs; }

    template <class V>
    void Fields(V& v) {
        v("_originMissle", _originMissle);
        v("_spawnPoint", _spawnPoint);
        v("_originMegaMissle", _originMegaMissle);
        v("_damageDefaultMissle", _damageDefaultMissle);
        v("_damageMegaMissle", _damageMegaMissle);
        v("_useMegaMissle", _useMegaMissle);
        v("_originMissleIndicator", _originMissleIndicator);
        v("_indicatorShow", _indicatorShow);
        v("_indicatorHide", _indicatorHide);
        v("_resetLook", _resetLook);
        v("_delayBeforeAttack", _delayBeforeAttack);
        v("_delayAfterAttack", _delayAfterAttack);
        v("_deafultMissleIndicatorScaleRatio", _deafultMissleIndicatorScaleRatio);
        v("_missleLifeTime", _missleLifeTime);
        v("_megaMissleScaleRatio", _megaMissleScaleRatio);
    }

private:
    engine::Routine Warning(engine::Ptr<MissleIndicator> indicator);
    engine::Routine ResetLook();
    engine::Routine Restart();
    void Stop();
    void Looking(bool value);
    engine::Vector3 SpawnPosition() const;
    engine::Ptr<MissleIndicator> TakeIndicator();
    engine::Ptr<SpiderMissle> TakeBlob();
    engine::Ptr<MegaSpiderMissle> TakeBomb();

    engine::Ptr<SpiderMissle> _originMissle;
    engine::Ptr<engine::Transform> _spawnPoint;
    engine::Ptr<MegaSpiderMissle> _originMegaMissle;
    float _damageDefaultMissle = 10;
    float _damageMegaMissle = 20;
    // Chooses the size of the mark alone; whether a bomb is thrown depends on the enemy being a
    // boss.
    bool _useMegaMissle = false;
    engine::Ptr<MissleIndicator> _originMissleIndicator;
    float _indicatorShow = 0.5f;
    float _indicatorHide = 0.5f;
    // Seconds from the throw, or from OnEvent, until the enemy looks at the hero again.
    float _resetLook = 0.5f;
    // Seconds between the mark being fully shown and the attack trigger.
    float _delayBeforeAttack = 2;
    // Seconds from Activate to the next warning.
    float _delayAfterAttack = 2;
    float _deafultMissleIndicatorScaleRatio = 2;
    float _missleLifeTime = 3;
    float _megaMissleScaleRatio = 4;
    // Stays set after the throw, so OnEvent and Stop can still hide it, until the next warning
    // replaces it.
    engine::Ptr<MissleIndicator> _currentMissleIndicator;
    engine::Ptr<Enemy> _enemy;
    bool _activate = false;
    // The three pools grow when no entry is free and are not trimmed by this class.
    std::vector<engine::Ptr<MissleIndicator>> _indicators;
    std::vector<engine::Ptr<SpiderMissle>> _blobs;
    std::vector<engine::Ptr<MegaSpiderMissle>> _bombs;
};

}  // namespace Gorvane::Unit::Characters::Spell
