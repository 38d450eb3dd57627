#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::Characters {

class Enemy;

// An enemy's movement and combat behaviour: once the enemy is activated it moves the enemy, fires
// the ability through the attack controller and may hurt the hero itself. The range triggers report
// where the hero is.
class AEnemyBehav : public engine::Behaviour {
public:
    virtual void Init(engine::Ptr<Enemy> enemy) { m_enemy = enemy; }
    // The fight begins.
    virtual void StartBehav(engine::Ptr<MainHero::PlayerHero> /*hero*/) {}
    virtual void OnPlayerCatch() {}
    // The hero entered (true) or left the escape trigger.
    virtual void PlayerCatch(bool /*playerCatch*/) {}
    // The hero left the attack trigger.
    virtual void StartFollow() {}
    // The hero entered the attack trigger.
    virtual void StopFollow() {}
    // The ability finished an attack.
    virtual void OnCompletedAttack() {}
    virtual void OnDeath() {}
    // The model's shot event.
    virtual void OnAnimationEvent() {}

    const engine::Ptr<Enemy>& OwnerEnemy() const { return m_enemy; }

protected:
    AEnemyBehav() = default;

    engine::Ptr<Enemy> m_enemy;
};

}  // namespace Gorvane::Unit::Characters
