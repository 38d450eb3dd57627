#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "foundation/statemachine/IStateObject.h"
#include "game/enemies/IBulletPool.h"
#include "game/enemies/brain/behaviour/Ibase_behaviour.h"
#include "game/enemies/people/OtherCharacter.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Routine;
class Transform;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Bullet;
class EmojiCharacter;
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::Characters::Spell::Character {

class BrainSwatProvider;
// The soldier's states answer to this.
using BrainSwatState = Behaviour::Ibase_behaviour;

// A soldier under the brain boss's control: it shoots at the hero, runs after it when it gets away,
// looks round and walks back to the brain; touching it hurts. Once the brain is dead it stands
// harmless, and a touch hands it to one of the hero's tentacles to be eaten.
class BrainSwat : public OtherCharacter,
                  public Tolvic::StateMachine::IStateObject<BrainSwatState>,
                  public IBulletPool {
public:
    static constexpr int kActivationEmoji = 9;
    static constexpr float kTouchDamage = 10;
    static constexpr int kNeutralLayer = 16;

    BrainSwat();
    ~BrainSwat() override;

    // Tied to its brain: the states are built (once) and the soldier starts on watch.
    void Init(engine::Ptr<Characters::Enemy> enemy);
    void Activate(const engine::Ptr<AUnit>& unit) override;
    void PlayerEscape(const engine::Ptr<MainHero::PlayerHero>& hero) override;
    void OnBrainDeath();
    // One bullet from the muzzle at the hero (the attack clip's Punch).
    void Shot();
    void Death() override;
    void ReturnToPool(const engine::Ptr<Characters::Bullet>& bullet) override;

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    // The hero the brain fights; empty before the fight.
    engine::Ptr<MainHero::PlayerHero> BrainHero() const;

    const engine::Ptr<Characters::Bullet>& Bullet() const { return _originBullet; }
    const engine::Ptr<EmojiCharacter>& Emoji() const { return _emoji; }
    const engine::Ptr<engine::Transform>& AnchorLine() const { return _anchorLine; }
    const engine::Ptr<engine::Animator>& Animator() const { return _animator; }
    const engine::Ptr<Characters::Enemy>& Enemy() const { return _enemy; }
    const engine::Ptr<engine::NavMeshAgent>& Agent() const { return _agent; }
    const engine::Ptr<MainHero::PlayerHero>& Hero() const { return _playerHero; }
    const std::vector<engine::Ptr<Characters::Bullet>>& BulletsPool() const { return _bulletsPool; }
    float Damage() const { return _damage; }
    bool IsActivate() const { return _isActivate; }
    bool UseTrigger() const { return _useTrigger; }
    bool IsDead() const;

    BrainSwatState* CurrentState() const override { return _currentState; }
    void SetCurrentState(BrainSwatState* state) override { _currentState = state; }
    void SetPreviousState(BrainSwatState* state) override { _previousState = state; }
    BrainSwatState* PreviousState() const { return _previousState; }

    template <class V>
    void Fields(V& v) {
        OtherCharacter::Fields(v);
        v("_originBullet", _originBullet);
        v("_bulletSpawn", _bulletSpawn);
        v("_emoji", _emoji);
        v("_anchorLine", _anchorLine);
        v("_animator", _animator);
        v("_provider", _provider);
        v("_damage", _damage);
    }

private:
    struct States;

    engine::Routine Grab(engine::Ptr<MainHero::PlayerHero> hero);
    engine::Ptr<Characters::Bullet> TakeBullet();

    BrainSwatState* _currentState = nullptr;
    BrainSwatState* _previousState = nullptr;
    engine::Ptr<Characters::Bullet> _originBullet;
    engine::Ptr<engine::Transform> _bulletSpawn;
    engine::Ptr<EmojiCharacter> _emoji;
    engine::Ptr<engine::Transform> _anchorLine;
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<BrainSwatProvider> _provider;
    float _damage = 4;
    engine::Ptr<MainHero::PlayerHero> _playerHero;
    engine::Ptr<engine::NavMeshAgent> _agent;
    engine::Ptr<Characters::Enemy> _enemy;
    bool _useTrigger = false;
    bool _isActivate = false;
    std::vector<engine::Ptr<Characters::Bullet>> _bulletsPool;
    engine::RoutineHandle _grab{};
    std::unique_ptr<States> _states;
};

}  // namespace Gorvane::Unit::Characters::Spell::Character
