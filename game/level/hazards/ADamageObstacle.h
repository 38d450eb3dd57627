#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Collider;
class Routine;
}  // namespace engine
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Level::Obstacles {

class ObstacleAnimateController;

// A level object that hurts the hero at a fixed rate while it stays inside, and kills the people who
// walk in. It can be switched off (no damage, no kills) by its own timer or its animation controller.
class ADamageObstacle : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    // The start-up: hands the obstacle to its animation controller unless it is static.
    void Start() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;

    virtual void SetNewDamageValue(float damageValue) { _damage = damageValue; }
    virtual void SetNeDelayToSetDamage(float delayValue) { _delayToSetDamage = delayValue; }
    virtual void OnShow() { _ignore = false; }
    virtual void OnHide() { _ignore = true; }

    void ResetPlayer();
    void PlayerCatch(const engine::Ptr<Unit::MainHero::PlayerHero>& player);

    float Damage() const { return _damage; }
    bool IsIgnore() const { return _ignore; }
    bool IsStatic() const { return _isStatic; }
    const engine::Ptr<Unit::MainHero::PlayerHero>& Hero() const { return _playerHero; }
    const engine::Ptr<engine::Collider>& DamageCollider() const { return _collider; }
    const engine::Ptr<ObstacleAnimateController>& AnimateController() const { return _animateController; }

    template <class V>
    void Fields(V& v) {
        v("_isStatic", _isStatic);
        v("_animateController", _animateController);
        v("_useCollision", _useCollision);
        v("_collider", _collider);
        v("_delayToSetDamage", _delayToSetDamage);
        v("_usePercentDamage", _usePercentDamage);
        v("_damage", _damage);
    }

protected:
    ADamageObstacle() = default;

    bool _isStatic = false;
    engine::Ptr<ObstacleAnimateController> _animateController;

private:
    // One loop per obstacle: a hero that comes back while it runs is hit at its next tick.
    void StartDamageLoop();
    engine::Routine DamageLoop();

    bool _useCollision = true;
    engine::Ptr<engine::Collider> _collider;
    float _delayToSetDamage = 1;
    bool _usePercentDamage = false;
    float _damage = 10;
    bool _ignore = false;
    engine::Ptr<Unit::MainHero::PlayerHero> _playerHero;
    bool _playerCatch = false;
    engine::RoutineHandle _damageLoop{};
    bool _startingLoop = false;
};

}  // namespace Gorvane::Level::Obstacles
