/*
 * Turns a spell's announcement into a stream of bullets. OnSpellReady registers the gun with the
 * spell and copies its settings; Attack then waits the start delay and runs Fire, which takes a
 * bullet, sets it at the muzzle and launches it, over and over. Pausing and stopping both end the
 * coroutines, and ResetPause goes straight to Fire. The bullets return on their own and are told
 * apart by their OnScene flag.
 */
#include "game/hero/spells/MinigunPart.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/hero/spells/MainHeroBullet.h"
#include "game/hero/spells/MinigunSpell.h"
#include "game/services/Services.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

void MinigunPart::OnEnable() {
    ::Services::OnMinigunInit += {this, &MinigunPart::OnSpellReady};
}

// A disabled gun hears no announcements; it catches up at the next one after being enabled.
void MinigunPart::OnDisable() {
    ::Services::OnMinigunInit -= {this, &MinigunPart::OnSpellReady};
}

// Runs at every announcement, so the settings are refreshed each time. Damage and speed reach only
// bullets created later; a new scale applies from the next shot.
void MinigunPart::OnSpellReady(engine::Ptr<MinigunSpell> spell) {
    const MinigunSpell* s = spell.get();
    if (!s) return;
    spell->AddMinigun(engine::Ptr<MinigunPart>(this));
    _originBullet = s->Bullet();
    const MinigunMissleSettings& settings = s->MissleSettings();
    _damage = settings.Damage;
    _delayBetweenShot = settings.DelayBetweenShot;
    _speed = settings.Speed;
    _startDelay = s->StartDelay();
    _scale = settings.BulletScale;
}

void MinigunPart::Attack() {
    if (gameObject().activeInHierarchy()) StartCoroutine(StartDelay());
}

void MinigunPart::OnPause() {
    StopAllCoroutines();
}

void MinigunPart::Diactivate() {
    StopAllCoroutines();
}

// Skips the start delay: the first shot comes at once.
void MinigunPart::ResetPause() {
    if (gameObject().activeInHierarchy()) StartCoroutine(Fire());
}

engine::Routine MinigunPart::StartDelay() {
    co_await engine::WaitForSeconds{_startDelay};
    StartCoroutine(Fire());
}

engine::Ptr<engine::Transform> MinigunPart::Muzzle() const {
    return _spawnPoint ? _spawnPoint : engine::Ptr<engine::Transform>(&transform());
}

engine::Routine MinigunPart::Fire() {
    for (;;) {
        // A failed take costs one shot only; the loop tries again after the pause.
        if (const engine::Ptr<MainHeroBullet> bullet = TakeBullet()) {
            const engine::Ptr<engine::Transform> muzzle = Muzzle();
            engine::Transform& t = bullet->transform();
            // The muzzle is a parent just for placing the bullet: Activate detaches it in the same
            // step.
            t.SetParent(muzzle, false);
            t.SetLocalPosition(engine::Vec3::zero);
            t.SetRotation(muzzle->rotation());
            bullet->gameObject().SetActive(true);
            bullet->Activate();
        }
        // A zero pause still waits a frame between shots.
        if (_delayBetweenShot > 0)
            co_await Quarn::Utils::Yielders::Get(_delayBetweenShot);
        else
            co_await engine::NextFrame{};
    }
}

engine::Ptr<MainHeroBullet> MinigunPart::TakeBullet() {
    // The bullet is not marked as taken here; Activate does that, so it must follow before the
    // next take. With a pause of 0.15 s and a life time of 3 s, about 20 bullets are in flight at
    // most, and the pool settles near that.
    for (auto it = _bulletsPool.rbegin(); it != _bulletsPool.rend(); ++it)
        if (*it && !(*it)->OnScene()) return *it;
    if (!_originBullet) {
        engine::Debug::LogWarning("MinigunPart '{}': no bullet template", name());
        return {};
    }
    const engine::Ptr<MainHeroBullet> bullet = engine::Instantiate(_originBullet, Muzzle());
    if (!bullet) return {};
    _bulletsPool.push_back(bullet);
    bullet->Init(engine::Ptr<MinigunPart>(this));
    bullet->gameObject().SetActive(false);
    return bullet;
}

void MinigunPart::ReturnToPool(engine::Ptr<MainHeroBullet> bullet) {
    // The bullet has already cleared its OnScene flag, so only its object is switched off.
    if (MainHeroBullet* b = bullet.get()) b->gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit::MainHero
