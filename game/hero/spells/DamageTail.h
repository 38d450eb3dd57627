#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::MainHero {

class TailAttackSpell;

// One tail of the tail strike: it bursts out of the ground on "Attack", its clip hurts every enemy
// in its volume at the strike (OnHit) and reports the end of the strike (OnHide).
class DamageTail final : public engine::Behaviour {
public:
    static constexpr const char* kAttackTrigger = "Attack";

    void Init(engine::Ptr<TailAttackSpell> spell) { _attackSpell = spell; }
    void Show();
    void SetLookTarget(const engine::Ptr<engine::Transform>& target);
    void OnHit();
    void OnHide();

    const std::vector<engine::Ptr<Characters::Enemy>>& Enemies() const { return _enemies; }
    const engine::Ptr<engine::Animator>& Animator() const { return _animator; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_animator", _animator);
        v("_damageZone", _damageZone);
        v("_hitFx", _hitFx);
        v("_showFx", _showFx);
        v("_ignore", _ignore);
    }

private:
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<engine::GameObject> _damageZone;  // not read
    engine::Ptr<engine::ParticleSystem> _hitFx;
    engine::Ptr<engine::ParticleSystem> _showFx;
    bool _ignore = true;  // not read
    engine::Ptr<TailAttackSpell> _attackSpell;
    std::vector<engine::Ptr<Characters::Enemy>> _enemies;
};

}  // namespace Gorvane::Unit::MainHero
