/*
 * One coroutine fires a volley, waits out the cooldown and repeats while the gun is active.
 * Missiles come from a list that grows when none is free; a missile detaches itself when shot and
 * comes back through ReturnMissle. The stored handle tells whether a loop is running, so it is
 * cleared when the loop ends and when the object is disabled.
 */
#include "game/enemies/abilities/LaserGun.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/abilities/LaserMissle.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

void LaserGun::Activate() {
    if (_isActivate) return;
    _isActivate = true;
    // Stopped within a cooldown and started again: the running loop goes on after that cooldown,
    // so two loops never fire side by side.
    if (_fire.IsRunning() || !gameObject().activeInHierarchy()) return;
    // Read before the flag is raised, so the start delay is spent once, even if that first loop is
    // cut short.
    const bool first = !_isLaunch;
    _isLaunch = true;
    _fire = StartCoroutine(Fire(first));
}

void LaserGun::ReturnMissle(engine::Ptr<LaserMissle> missle) {
    if (!missle) return;
    missle->gameObject().SetActive(false);
    engine::Transform& t = missle->transform();
    t.SetParent(Home(), false);
    t.SetLocalPosition(engine::Vec3::zero);
    t.SetLocalRotation(engine::kIdentity);
}

void LaserGun::OnDisable() {
    _fire = {};
    // The loop that would lower this flag stops with the object; left up, it would keep the next
    // loop waiting for good.
    _isShot = false;
}

engine::Routine LaserGun::Fire(bool first) {
    if (first) co_await engine::WaitForSeconds{_startDelay};
    while (_isShot)
        co_await engine::NextFrame{};
    // Tested only after a full cooldown: switched off and on again within the default 0.75 s, the
    // gun keeps its rhythm.
    while (_isActivate) {
        Volley();
        _isShot = true;
        co_await Quarn::Utils::Yielders::Get(_coolDown);
        _isShot = false;
    }
    _fire = {};
}

void LaserGun::Volley() {
    if (_multiSpawnPoint) {
        for (const auto& muzzle : _spawnPoints) {
            if (!muzzle) continue;
            const engine::Ptr<LaserMissle> missle = TakeMissle();
            // If no missile can be had for this muzzle, the remaining ones would fare no better.
            if (!missle) return;
            engine::Transform& t = missle->transform();
            // The muzzle is a parent just long enough to lend its position and direction; Shot
            // detaches the missile again.
            t.SetParent(muzzle, false);
            t.SetLocalPosition(engine::Vec3::zero);
            t.SetLocalRotation(engine::kIdentity);
            // A scale of 0 leaves the missile's size as it is.
            missle->Shot(0);
        }
        return;
    }
    if (const engine::Ptr<LaserMissle> missle = TakeMissle()) missle->Shot(0);
}

engine::Ptr<LaserMissle> LaserGun::TakeMissle() {
    engine::Ptr<LaserMissle> missle;
    for (auto it = _missles.rbegin(); it != _missles.rend() && !missle; ++it)
        if (*it && !(*it)->OnScene()) missle = *it;
    if (!missle) {
        if (!_originMissle) {
            engine::Debug::LogWarning("LaserGun '{}': no missile template", name());
            return {};
        }
        missle = engine::Instantiate(_originMissle, Home());
        if (!missle) return {};
        missle->Init(engine::Ptr<LaserGun>(this));
        _missles.push_back(missle);
    }
    // Switched on before Shot, which starts the lifetime coroutine only on an active object.
    missle->gameObject().SetActive(true);
    return missle;
}

engine::Ptr<engine::Transform> LaserGun::Home() const {
    return _spawnPoint ? _spawnPoint : engine::Ptr<engine::Transform>(&transform());
}

}  // namespace Gorvane::Unit::Characters::Spell
