/*
 * Fires volleys of pooled bullets from an endless coroutine. Starting, pausing and stopping come
 * down to starting Volley or stopping all coroutines, while _activate records whether the spell is
 * meant to run. Volley asks TakeBullet for one bullet per spawn point, places it there and lets it
 * launch itself; a spent bullet comes back through RetunToPool. Launched bullets run coroutines of
 * their own, so stopping the spell leaves them flying.
 */
#include "game/hero/spells/GrubnikLaser.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/hero/spells/PlayerBullet.h"

namespace Gorvane::Unit::MainHero {

void GrubnikLaser::Activate(engine::Ptr<Characters::Enemy> /*enemy*/) {
    if (_activate) return;
    _activate = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(Volley());
}

// Has no early return as Activate does: a running loop is dropped and a new one begins, so the
// cooldown counts from zero again.
void GrubnikLaser::FakeAttack() {
    _activate = true;
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) StartCoroutine(Volley());
}

void GrubnikLaser::Diactivate() {
    if (!_activate) return;
    _activate = false;
    StopAllCoroutines();
}

// _activate stays true, so Activate does nothing during a pause and OnResetAttack is what resumes
// the fire.
void GrubnikLaser::PauseAttack() {
    StopAllCoroutines();
}

void GrubnikLaser::OnResetAttack() {
    if (gameObject().activeInHierarchy()) StartCoroutine(Volley());
}

engine::Routine GrubnikLaser::Volley() {
    // A zero cooldown still waits a frame between volleys.
    const float wait = _coolDown > 0 ? _coolDown : 0.0f;
    for (;;) {
        // The wait comes before the shots: with a cooldown of 1 and two points, two bullets appear
        // after 1 s, two more after 2 s.
        if (wait > 0)
            co_await engine::WaitForSeconds{wait};
        else
            co_await engine::NextFrame{};
        // Ends a loop that OnResetAttack started while the spell was off.
        if (!_activate) co_return;
        for (const auto& point : _bulletSpawnPoints) {
            if (!point) continue;
            const engine::Ptr<PlayerBullet> bullet = TakeBullet();
            if (!bullet) co_return;
            engine::Transform& t = bullet->transform();
            t.SetParent(point, false);
            t.SetLocalPosition(engine::Vec3::zero);
            t.SetRotation(point->rotation());
            bullet->Activate();
        }
    }
}

engine::Ptr<PlayerBullet> GrubnikLaser::TakeBullet() {
    engine::Ptr<PlayerBullet> bullet;
    for (auto it = _bullets.rbegin(); it != _bullets.rend() && !bullet; ++it)
        // A bullet still growing at its point is not in flight yet, but it is taken.
        if (*it && !(*it)->OnScene() && !(*it)->gameObject().activeSelf()) bullet = *it;
    if (!bullet) {
        if (!_originBullet) {
            engine::Debug::LogWarning("GrubnikLaser '{}': no bullet template", name());
            return {};
        }
        bullet = engine::Instantiate(_originBullet, engine::Ptr<engine::Transform>(&transform()));
        if (!bullet) return {};
        bullet->Init(engine::Ptr<GrubnikLaser>(this));
        bullet->SetDamageValue(_damage);
        bullet->SetSpeed(_bulletSpeed);
        if (_useHardReset) bullet->SetLifeTime(_bulletLifeTime);
        bullet->gameObject().SetActive(false);
        _bullets.push_back(bullet);
    }
    // Switching the object on runs the bullet's OnEnable, which shrinks it to zero so that its
    // launch can grow it.
    bullet->gameObject().SetActive(true);
    return bullet;
}

void GrubnikLaser::RetunToPool(engine::Ptr<PlayerBullet> bullet) {
    PlayerBullet* b = bullet.get();
    if (!b) return;
    // TakeBullet wants both marks cleared, inactive and not on scene, before it hands the bullet
    // out again.
    b->gameObject().SetActive(false);
    b->SetOnScene(false);
}

}  // namespace Gorvane::Unit::MainHero
