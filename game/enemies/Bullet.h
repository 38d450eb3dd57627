#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/enemies/IBulletPool.h"

namespace engine {
class Rigidbody;
class Routine;
}  // namespace engine
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::Characters {

// An enemy's shot at the hero: it homes in on the hero's body at a fixed speed, or flies straight as
// a physics body. It hurts the hero at the touch and ends on the hero, on a level obstacle or when its
// lifetime is over; then its pool takes it back, or it switches itself off.
class Bullet : public engine::Behaviour {
public:
    static constexpr float kHomingSpeed = 50;
    // Level obstacles stop enemy bullets.
    static constexpr int kObstacleLayer = 6;
    static constexpr int kWallLayer = 10;

    // Links the component that pools this bullet; while it lives it takes the bullet back.
    template <class TPool>
    void Init(TPool& pool) {
        static_assert(std::is_base_of_v<IBulletPool, TPool> && std::is_base_of_v<engine::Component, TPool>,
                      "a bullet's pool is a component that takes bullets back");
        _manager = engine::Ptr<engine::Component>(&pool);
        _pool = &pool;
    }
    void SetDamageValue(float damage) { _damage = damage; }
    // Fires at the hero: a physics bullet leaves its parent and flies along its forward axis, a homing
    // one starts moving in the next frame.
    void Shot(const engine::Ptr<MainHero::PlayerHero>& hero);

    bool OnScene() const { return _onScene; }
    bool UsePhysics() const { return _usePhysics; }
    float Damage() const { return _damage; }
    float LifeTime() const { return _lifeTime; }
    bool HasPool() const { return static_cast<bool>(_manager); }

    void Update() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_usePhysics", _usePhysics);
        v("_rigidbody", _rigidbody);
        v("_speed", _speed);
        v("_damage", _damage);
        v("_lifeTime", _lifeTime);
    }

private:
    engine::Vector3 AimPoint() const;
    engine::Routine LifeTimer();
    void OnCompleted();

    bool _usePhysics = false;
    engine::Ptr<engine::Rigidbody> _rigidbody;
    float _speed = 20;
    float _damage = 5;
    float _lifeTime = 5;
    engine::Ptr<MainHero::PlayerHero> _playerHero;
    engine::Ptr<engine::Component> _manager;
    IBulletPool* _pool = nullptr;  // the same object as _manager, reached only while it lives
    bool _onScene = false;
    std::int64_t _shotFrame = -1;
};

}  // namespace Gorvane::Unit::Characters
