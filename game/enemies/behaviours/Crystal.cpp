/*
 * Fires rings of bullets from an anchor at a fixed interval and hurts the hero on contact. Each
 * volley aims the anchor, loads bullets onto a carrier, detaches it and sets it rotating while the
 * bullets head for targets the carrier made. Bullets and carriers come home through ReturnBullet
 * and ReturnCarrier and are reused. Contact damage runs apart from the volleys, through
 * StartFollow and StopFollow.
 */
#include "game/enemies/behaviours/Crystal.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/behaviours/CrystalAnchor.h"
#include "game/enemies/behaviours/CrystalBullet.h"
#include "game/enemies/behaviours/RangedAttackTrigger.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

// Fills the bullet pool up to _bulletsCount and gives up at the first failure, since a pool that
// does not grow would keep the loop running forever.
void Crystal::Init(engine::Ptr<Enemy> enemy) {
    AEnemyBehav::Init(enemy);
    if (_attackTrigger) _attackTrigger->Init(this);
    _contact.OnLeave();
    if (!_anchor) {
        engine::Debug::LogWarning("Crystal '{}': no anchor to fire from", name());
        return;
    }
    // A second set-up keeps the bullets it made.
    while (static_cast<int>(_bulletsPool.size()) < _bulletsCount)
        if (!CreateBullet()) break;
}

// The target is updated even when the volleys already run, so a second call changes the aim
// without starting a second loop.
void Crystal::StartBehav(engine::Ptr<MainHero::PlayerHero> hero) {
    _hero = hero;
    _target = hero ? engine::Ptr<engine::Transform>(&hero->transform()) : nullptr;
    if (_activate || _dead || !_anchor || !gameObject().activeInHierarchy()) return;
    _activate = true;
    StartCoroutine(Volleys());
}

void Crystal::StartFollow() {
    _contact.OnLeave();
}

// The hero comes from StartBehav; before that it is null and entering does no damage.
void Crystal::StopFollow() {
    if (!_dead) _contact.OnEnter(_hero, _damageOnCollisiion, _ignorePlayerDuration);
}

void Crystal::OnDeath() {
    // Set first, as it is what makes ReturnCarrier destroy a carrier that comes back later instead
    // of pooling it.
    _dead = true;
    StopAllCoroutines();
    _contact.Stop();
    // The idle carriers go now; the flying ones when their bullets are back.
    for (const engine::Ptr<CrystalAnchor>& carrier : _carriersPool)
        if (carrier && !carrier->gameObject().activeSelf())
            engine::Destroy(engine::Ptr<engine::GameObject>(&carrier->gameObject()));
    // Drops the carriers just destroyed; active ones stay listed until ReturnCarrier removes them.
    std::erase_if(_carriersPool,
                  [](const engine::Ptr<CrystalAnchor>& c) { return !c || !c->gameObject().activeSelf(); });
}

void Crystal::OnDisable() {
    // Its routines stop with it; a later start begins the volleys again.
    _activate = false;
}

void Crystal::ReturnBullet(engine::Ptr<CrystalBullet> bullet) {
    if (!bullet) return;
    engine::Transform& t = bullet->transform();
    // Ends a grow tween that may still run, which would otherwise go on changing the scale that
    // Park restores.
    engine::KillTweens(t);
    if (_anchor) {
        t.SetParent(_anchor, false);
        Park(t);
    }
    bullet->gameObject().SetActive(false);
}

void Crystal::ReturnCarrier(engine::Ptr<CrystalAnchor> carrier) {
    if (!carrier) return;
    engine::Transform& t = carrier->transform();
    engine::KillTweens(t);
    if (_dead || !_anchor) {
        std::erase(_carriersPool, carrier);
        engine::Destroy(engine::Ptr<engine::GameObject>(&carrier->gameObject()));
        return;
    }
    // Being inactive is what marks a carrier as free for TakeCarrier.
    carrier->gameObject().SetActive(false);
    t.SetParent(_anchor, false);
}

// The first volley waits for _startDelay and later ones for _cooldown; the loop has no exit of its
// own and ends when the coroutine is stopped.
engine::Routine Crystal::Volleys() {
    co_await Quarn::Utils::Yielders::Get(_startDelay);
    for (;;) {
        Volley();
        co_await Quarn::Utils::Yielders::Get(_cooldown);
    }
}

void Crystal::Volley() {
    if (!_anchor || !_originCrystalAnchor) {
        engine::Debug::LogWarning("Crystal '{}': no carrier template, no volley", name());
        return;
    }
    if (_target) {
        // Level with the anchor: the targets lie far out, and a downward aim would put them under the floor.
        const engine::Vector3 from = _anchor->position();
        engine::Vector3 at = _target->position();
        at.y = from.y;
        // Skipped when the two points coincide, as there is no direction to look in.
        if (at != from) _anchor->LookAt(at);
    }
    // Nothing to carry: no carrier.
    if (_bulletsCount <= 0) return;
    const engine::Ptr<CrystalAnchor> carrier = TakeCarrier();
    if (!carrier) return;
    engine::Transform& ct = carrier->transform();
    // A zero pose under the anchor gives the carrier the anchor's place and aim. It is then
    // detached with the world pose kept, so aiming the next volley does not swing a carrier in
    // flight.
    ct.SetLocalPosition(engine::Vec3::zero);
    ct.SetLocalRotation(engine::kIdentity);
    carrier->gameObject().SetActive(true);
    ct.SetParent(nullptr, true);
    // Held while it is loaded, so a bullet back at once cannot send it home half loaded.
    carrier->AddBullet();
    const int n = _bulletsCount;
    // Degrees between neighbouring bullets: 8 bullets give 45, so bullet 3 faces 135 degrees from
    // the anchor's aim.
    const float step = 360.0f / static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        carrier->CreateTarget(step, i);
    const engine::Ptr<engine::Transform> carrierTransform(&ct);
    for (int i = 0; i < n; ++i) {
        const engine::Ptr<CrystalBullet> bullet = TakeBullet();
        // A volley short of bullets still flies with those already loaded.
        if (!bullet) break;
        engine::Transform& t = bullet->transform();
        // The bullet is posed in the anchor's space first and then handed to the carrier with its
        // world pose kept.
        t.SetParent(_anchor, false);
        t.SetLocalPosition(engine::Vector3(0, kBulletHeight, 0));
        t.SetLocalEulerAngles(engine::Vector3(0, step * static_cast<float>(i), 0));
        t.SetParent(carrierTransform, true);
        t.SetLocalScale(engine::Vec3::zero);
        bullet->gameObject().SetActive(true);
        engine::TweenScale(t, _bulletScale, kGrowTime);
        // Counted before the shot, so a bullet that returns during Shot has already been added.
        carrier->AddBullet();
        bullet->Shot(carrier->Targets()[static_cast<std::size_t>(i)]);
    }
    carrier->Rotate(_bulletSettings.Force);
    // The hold ends: with nothing loaded it is home again at once.
    carrier->ReleaseBullet();
}

engine::Ptr<CrystalAnchor> Crystal::TakeCarrier() {
    for (const engine::Ptr<CrystalAnchor>& carrier : _carriersPool)
        if (carrier && !carrier->gameObject().activeSelf()) {
            carrier->transform().SetParent(_anchor, false);
            return carrier;
        }
    // Destroyed carriers are cleared out here, before the list grows.
    std::erase_if(_carriersPool, [](const engine::Ptr<CrystalAnchor>& c) { return !c; });
    const engine::Ptr<CrystalAnchor> carrier = engine::Instantiate(_originCrystalAnchor, _anchor);
    if (!carrier) return {};
    // Gives the carrier its owner, to which it returns.
    carrier->Init(this);
    _carriersPool.push_back(carrier);
    return carrier;
}

engine::Ptr<CrystalBullet> Crystal::CreateBullet() {
    if (!_originCrystalBullet || !_anchor) {
        engine::Debug::LogWarning("Crystal '{}': no bullet template", name());
        return {};
    }
    const engine::Ptr<CrystalBullet> bullet = engine::Instantiate(_originCrystalBullet, _anchor);
    if (!bullet) return {};
    Park(bullet->transform());
    bullet->Init(this);
    bullet->gameObject().SetActive(false);
    _bulletsPool.push_back(bullet);
    return bullet;
}

// Looks from the newest bullet back and makes another when all are on the scene. With a count of 8
// and 8 still flying, the next volley takes the pool to 16.
engine::Ptr<CrystalBullet> Crystal::TakeBullet() {
    for (auto it = _bulletsPool.rbegin(); it != _bulletsPool.rend(); ++it)
        if (*it && !(*it)->OnScene()) return *it;
    return CreateBullet();
}

// Gives new and returned bullets the same resting pose and full scale; Volley sets the scale to
// zero again before a bullet grows.
void Crystal::Park(engine::Transform& bullet) const {
    bullet.SetLocalScale(engine::Vector3(_bulletScale));
    bullet.SetLocalPosition(engine::Vector3(0, kBulletHeight, 0));
    bullet.SetLocalRotation(engine::kIdentity);
}

}  // namespace Gorvane::Unit::Characters
