#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "foundation/statemachine/IStateObject.h"
#include "game/enemies/IBulletPool.h"
#include "game/enemies/people/OtherCharacter.h"
#include "game/enemies/people/behaviours/Ibase_behaviour.h"

class PathPoint;
namespace engine {
class Animator;
class NavMeshAgent;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class Bullet;
class EmojiCharacter;

// A soldier guarding a place: it walks back and forth along its path, or stands and turns between
// look directions. When the hero comes near it turns to the hero and shoots a bullet every 0.75 s
// until it is eaten. Its bullets are kept and reused.
class Swat : public OtherCharacter,
             public Tolvic::StateMachine::IStateObject<Characters::Behaviours::Ibase_behaviour>,
             public IBulletPool {
public:
    static constexpr int kActivationEmoji = 9;
    static constexpr float kActivationLock = 1;

    Swat();
    ~Swat() override;

    void Awake() override;
    void FixedUpdate() override;
    // The hero's touch: the soldier hands itself to a free tentacle, asking every frame until one is.
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;

    void Activate(const engine::Ptr<AUnit>& unit) override;
    void PlayerEscape(const engine::Ptr<MainHero::PlayerHero>& hero) override;
    void Death() override;
    // Fires one bullet from the spawn point at the hero.
    void Shot();
    void ReturnToPool(const engine::Ptr<Bullet>& bullet) override;

    // The next entry of the path or look list, walked back and forth.
    int NextIndex();
    engine::Vector3 NextPathPoint();
    engine::Vector3 NextLookRotation();
    // The next look rotation of a standing soldier or point of a walking one, kept on the soldier so a
    // state message can refer to it instead of carrying it.
    const engine::Vector3& NextPatrolTarget();
    // A path or look list of at least two entries; without one the soldier stands still.
    bool CanPatrol() const { return _canPatrol; }

    bool IsStatic() const { return _isStatic; }
    bool IsActivate() const { return _isActivate; }
    float DurationToPoint() const { return _durationToLookPoint; }
    const engine::Ptr<engine::NavMeshAgent>& Agent() const { return _agent; }
    const engine::Ptr<engine::Animator>& Animator() const { return _animator; }
    const engine::Ptr<Characters::Bullet>& Bullet() const { return _originBullet; }
    const engine::Ptr<EmojiCharacter>& Emoji() const { return _emoji; }
    const engine::Ptr<MainHero::PlayerHero>& Hero() const { return _playerHero; }
    const std::vector<engine::Ptr<Characters::Bullet>>& BulletsPool() const { return _bulletsPool; }
    const std::vector<engine::Ptr<Characters::Bullet>>& SpareBullets() const { return _spareBullets; }

    Characters::Behaviours::Ibase_behaviour* CurrentState() const override { return _currentState; }
    void SetCurrentState(Characters::Behaviours::Ibase_behaviour* state) override { _currentState = state; }
    void SetPreviousState(Characters::Behaviours::Ibase_behaviour* state) override { _previousState = state; }
    Characters::Behaviours::Ibase_behaviour* PreviousState() const { return _previousState; }
    bool IsDead() const;
    bool IsShooting() const;

    template <class V>
    void Fields(V& v) {
        OtherCharacter::Fields(v);
        v("_animator", _animator);
        v("_toEnd", _toEnd);
        v("_currentIndexPoint", _currentIndexPoint);
        v("_isStatic", _isStatic);
        v("_path", _path);
        v("_lookPoints", _lookPoints);
        v("_durationToLookPoint", _durationToLookPoint);
        v("_originBullet", _originBullet);
        v("_bulletSpawn", _bulletSpawn);
        v("_bulletsAhead", _bulletsAhead);
        v("_emoji", _emoji);
    }

private:
    struct States;

    engine::Routine ReleaseActivation();
    engine::Routine SearchTentacle(engine::Ptr<MainHero::PlayerHero> hero);
    engine::Ptr<Characters::Bullet> TakeBullet();

    Characters::Behaviours::Ibase_behaviour* _currentState = nullptr;
    Characters::Behaviours::Ibase_behaviour* _previousState = nullptr;
    engine::Ptr<engine::NavMeshAgent> _agent;
    engine::Ptr<engine::Animator> _animator;
    bool _toEnd = true;
    int _currentIndexPoint = 0;
    bool _isActivate = false;
    bool _isStatic = false;
    std::vector<engine::Ptr<PathPoint>> _path;
    std::vector<engine::Vector3> _lookPoints;
    float _durationToLookPoint = 1;
    engine::Ptr<Characters::Bullet> _originBullet;
    engine::Ptr<engine::Transform> _bulletSpawn;
    // Bullets made with the soldier: about as many as can fly at once.
    int _bulletsAhead = 0;
    engine::Vector3 _patrolTarget{0, 0, 0};
    engine::Ptr<EmojiCharacter> _emoji;
    engine::Ptr<MainHero::PlayerHero> _playerHero;
    std::vector<engine::Ptr<Characters::Bullet>> _bulletsPool;
    std::vector<engine::Ptr<Characters::Bullet>> _spareBullets;  // made ahead, not fired yet
    bool _canPatrol = false;
    engine::RoutineHandle _tentacleSearch{};
    std::unique_ptr<States> _states;
};

}  // namespace Gorvane::Unit::Characters
