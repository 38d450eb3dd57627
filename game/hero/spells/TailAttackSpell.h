#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/hero/spells/AAdditionalSpell.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine
namespace Gorvane::Unit::FieldOfView {
class AttackFieldOfView;
}  // namespace Gorvane::Unit::FieldOfView

namespace Gorvane::Unit::MainHero {

class DamageTail;

// Tails that burst out of the ground at random spots in front of the hero, strike, sink and strike
// again elsewhere a cooldown after the last of them has sunk.
class TailAttackSpell final : public AAdditionalSpell {
public:
    // Draws of a ground spot before a tail gives up for this strike.
    static constexpr int kMaxPointDraws = 64;
    static constexpr float kLaterShowDelay = 0.1f;

    void Init(engine::Ptr<AdditionalSpellManager> manager) override;
    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void Diactivate() override;
    // A tail has sunk at the end of its clip.
    void OnCompleted();
    void LaunchAttack();
    void StopAttack();

    float Damage() const { return _damage; }
    bool IsActive() const { return _activate; }
    const std::vector<engine::Ptr<DamageTail>>& Tails() const { return _tails; }
    const engine::Ptr<FieldOfView::AttackFieldOfView>& AttackFieldOfView() const { return _attackFieldOfView; }
    // A ground spot in the square around the spell that the cone sees and the cone's radius reaches;
    // false when none came up within kMaxPointDraws.
    bool TakePoint(engine::Vector3& point) const;

    void Update() override;

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_originTail", _originTail);
        v("_attackFieldOfView", _attackFieldOfView);
        v("_tailsCount", _tailsCount);
        v("_damage", _damage);
        v("_cooldown", _cooldown);
        v("_delayBetweenShowTails", _delayBetweenShowTails);
        v("_spawnTailsRadius", _spawnTailsRadius);
        v("_scaleTail", _scaleTail);
    }

private:
    engine::Routine DelayedStart();
    engine::Routine Strike();
    engine::Routine Cooldown();
    engine::Ptr<engine::Transform> EnemyTransform() const;
    void CountDone();

    engine::Ptr<DamageTail> _originTail;
    engine::Ptr<FieldOfView::AttackFieldOfView> _attackFieldOfView;
    int _tailsCount = 3;
    float _damage = 10;
    float _cooldown = 2;
    float _delayBetweenShowTails = 0.2f;
    float _spawnTailsRadius = 5;
    float _scaleTail = 1;
    std::vector<engine::Ptr<DamageTail>> _tails;
    engine::Ptr<engine::Transform> _target;  // not read
    bool _activate = false;
    engine::Ptr<Characters::Enemy> _tempEnemy;
    int _activeTailsCount = 0;
    // Tails the running strike waits for: those it shows or gives up on.
    int _strikeTailsCount = 0;
};

}  // namespace Gorvane::Unit::MainHero
