/*
 * Fires pooled bullets at the hero when an event arrives while armed. OnEvent takes a bullet that
 * is off the scene, or makes one, then activates it and shoots it. The bullet gets this object as
 * its pool through Init, and ReturnToPool parks it under the muzzle again. Bullets in flight stay
 * in the list too, so OnScene alone tells which are free.
 */
#include "game/enemies/abilities/Shooter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters::Spell {

namespace {
constexpr engine::Quaternion kNoTurn{1, 0, 0, 0};
}  // namespace

void Shooter::OnEvent() {
    if (!_activate) return;
    // The hero is looked up before a bullet is taken, so without one nothing is instantiated.
    const engine::Ptr<MainHero::PlayerHero> hero = ControllerHero(_enemy);
    if (!hero) return;
    const engine::Ptr<Bullet> bullet = TakeBullet();
    if (!bullet) return;
    bullet->gameObject().SetActive(true);
    bullet->Shot(hero);
}

engine::Ptr<Bullet> Shooter::TakeBullet() {
    engine::Ptr<Bullet> taken;
    const auto free = [](const Bullet& b) { return !b.OnScene(); };
    // The free ones are squared to the muzzle as the pool is scanned; the last of them is taken.
    for (const engine::Ptr<Bullet>& b : _bulletsPool) {
        if (!b || !free(*b)) continue;
        b->transform().SetLocalRotation(kNoTurn);
        taken = b;
    }
    // Drops empty entries after the scan, so that the list is not changed while it is being
    // walked.
    std::erase_if(_bulletsPool, [](const engine::Ptr<Bullet>& b) { return !b; });
    if (taken) return taken;
    if (!_bullet) {
        if (!_warnedNoBullet)
            engine::Debug::LogWarning("Shooter '{}': no bullet template, it can not shoot", name());
        _warnedNoBullet = true;
        return {};
    }
    engine::Transform& spawn = Spawn();
    taken = engine::Instantiate(_bullet, engine::Ptr<engine::Transform>(&spawn), false);
    if (!taken) return {};
    taken->transform().SetLocalPosition(engine::Vec3::zero);
    taken->transform().SetLocalRotation(kNoTurn);
    taken->Init(*this);
    // Damage is given once, at creation; reused bullets are not given it again here.
    taken->SetDamageValue(_damage);
    // A new bullet enters the pool inactive like a returned one, and OnEvent activates both the
    // same way.
    taken->gameObject().SetActive(false);
    _bulletsPool.push_back(taken);
    return taken;
}

// The list needs no change, because a bullet is never taken out of it when fired. Only its place,
// turn and active state are reset.
void Shooter::ReturnToPool(const engine::Ptr<Bullet>& bullet) {
    if (!bullet) return;
    bullet->gameObject().SetActive(false);
    engine::Transform& t = bullet->transform();
    t.SetParent(engine::Ptr<engine::Transform>(&Spawn()), false);
    t.SetLocalPosition(engine::Vec3::zero);
    t.SetLocalRotation(kNoTurn);
}

// The shooter's own transform serves as the muzzle when none is assigned.
engine::Transform& Shooter::Spawn() {
    return _bulletSpawn ? *_bulletSpawn : transform();
}

}  // namespace Gorvane::Unit::Characters::Spell
