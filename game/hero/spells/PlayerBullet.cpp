/*
 * Flies a bullet in one of two ways. Activate lets it grow at its spawn point, then detaches it
 * and sends it straight ahead; SetTarget makes it home in on a transform once Unparent has freed
 * it. Both share the contact handler, the life timer and Return, which gives the bullet back to
 * its spell. Three flags steer it: _onScene lets contacts count, _active marks an unspent bullet,
 * and _ignore hides scenery but not enemies.
 */
#include "game/hero/spells/PlayerBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyContacts.h"
#include "game/hero/spells/GrubnikLaser.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

using Quarn::Utils::Yielders;

namespace {

constexpr bool IsSceneryLayer(int layer) {
    return layer == 0 || Characters::IsObstacleLayer(layer);
}

}  // namespace

// Remembers the initial flags, because a hit clears _active and a flight clears _ignore, and the
// bullet is used again.
void PlayerBullet::Awake() {
    _startActive = _active;
    _startIgnore = _ignore;
}

// Launch grows the bullet only while its scale is below 1; a pooled one comes back at full size
// and would skip that without this reset.
void PlayerBullet::OnEnable() {
    transform().SetLocalScale(engine::Vec3::zero);
}

void PlayerBullet::SetLifeTime(float lifeTime) {
    _lifeTime = lifeTime;
    _useHardReset = true;
}

// While attached, the bullet is pinned to its parent so that physics can't carry it off the spawn
// point.
void PlayerBullet::FixedUpdate() {
    if (!transform().parentRaw()) return;
    transform().SetLocalPosition(engine::Vec3::zero);
    transform().SetLocalRotation(engine::kIdentity);
}

void PlayerBullet::Activate() {
    // A bullet back from an earlier flight is live again and blind to scenery as it leaves.
    _active = _startActive;
    _ignore = _startIgnore;
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) StartCoroutine(Launch());
}

engine::Routine PlayerBullet::Launch() {
    engine::Transform& t = transform();
    while (t.localScale().x < 1) {
        if (const engine::Transform* parent = t.parentRaw()) t.SetRotation(parent->rotation());
        t.SetLocalPosition(engine::Vec3::zero);
        // Grows by a fixed step per frame, so the time this takes depends on the frame rate.
        t.SetLocalScale(t.localScale() + engine::Vector3(kGrowStep));
        co_await engine::NextFrame{};
    }
    t.SetParent(nullptr, true);
    if (_rigidbody) {
        _rigidbody->SetVelocity(engine::Vec3::zero);
        _rigidbody->AddForce(t.forward() * _speed, engine::ForceMode::VelocityChange);
    }
    StartCoroutine(LifeTime());
    // Set only after the growth: until then OnTriggerEnter disregards contacts, enemies included.
    _onScene = true;
    co_await Yielders::Get(kIgnoreTime);
    _ignore = false;
}

engine::Routine PlayerBullet::LifeTime() {
    co_await Yielders::Get(_lifeTime);
    if (_onScene) HardReturn();
}

// Here contacts with enemies count at once, even while the bullet is still attached, and the life
// timer runs only if SetLifeTime was called.
void PlayerBullet::SetTarget(engine::Ptr<engine::Transform> target) {
    _active = _startActive;
    _ignore = true;
    transform().SetLocalScale(engine::Vec3::zero);
    _target = target;
    _onScene = true;
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(Unparent());
    if (_useHardReset) StartCoroutine(LifeTime());
}

engine::Routine PlayerBullet::Unparent() {
    co_await Yielders::Get(kIgnoreTime);
    // Scenery becomes visible about 0.125 s after the ignore time (0.115 delay plus 0.01 tween),
    // while the bullet is detached a full second after it.
    engine::TweenScale(transform(), 1.0f, 0.01f).SetDelay(0.115f).OnComplete([self = engine::Ptr<PlayerBullet>(this)] {
        if (PlayerBullet* b = self.get()) b->_ignore = false;
    });
    co_await Yielders::Get(1.0f);
    transform().SetParent(nullptr, true);
}

void PlayerBullet::Update() {
    const engine::Transform* target = _target.get();
    if (!target || !_active) return;
    engine::Transform& t = transform();
    // Homing begins only once the bullet is detached; until then it just turns with its parent.
    if (const engine::Transform* parent = t.parentRaw()) {
        t.SetRotation(parent->rotation());
        return;
    }
    t.SetPosition(engine::MoveTowards(t.position(), target->position(), kHomingSpeed * engine::Time::deltaTime()));
}

void PlayerBullet::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other || !_onScene) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    if (enemy) {
        // A dying enemy is flown through, and it is no scenery either.
        if (enemy->IsNeutralize()) return;
        enemy->TakeDamage(_damage);
        _active = false;
        OnCompleted();
        return;
    }
    // Placed after the enemy branch, so an enemy at point-blank range is still hit during the
    // ignore time.
    if (_ignore) return;
    if (_active && IsSceneryLayer(other->gameObject().layer())) {
        _active = false;
        _target = nullptr;
        OnCompleted();
    }
}

void PlayerBullet::Return() {
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vec3::zero);
    StopAllCoroutines();
    // Tweens are not coroutines: the one from Unparent must be ended separately, or it could
    // rescale the bullet and clear _ignore in a later flight.
    engine::KillTweens(transform());
    if (GrubnikLaser* spell = _grubnikLaser.get()) {
        // The spell clears _onScene itself when it takes the bullet back.
        spell->RetunToPool(engine::Ptr<PlayerBullet>(this));
    } else {
        // No pool to go back to: a spent bullet of the test spell goes for good.
        _onScene = false;
        engine::Destroy(engine::Ptr<engine::GameObject>(&gameObject()));
    }
}

void PlayerBullet::OnCompleted() {
    Return();
}

void PlayerBullet::HardReturn() {
    Return();
}

}  // namespace Gorvane::Unit::MainHero
