/*
 * Runs one strike on the ground: a marker fades in, a missile flies to it, and the landing opens
 * the area to hurt the hero once. Throw chains these steps as a coroutine, while Fire and Landed
 * also serve owners that mark and throw in separate calls. Two flags carry the state: _isShow
 * keeps the area out of its owner's reuse, and _ignoreCollision holds back the damage. Three
 * routine handles keep fade, throw and aftermath apart, so that each can be replaced without
 * stopping the others.
 */
#include "game/enemies/abilities/DamageArea.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/abilities/AMissile.h"
#include "game/enemies/abilities/ToxicPuddle.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

void DamageArea::Init(const engine::Ptr<AMissile>& missile, float damage, float missleLifeTime) {
    // Stored before the missile check, so areas without a missile still get their damage and life
    // time.
    _damage = damage;
    _missleLifeTime = missleLifeTime;
    if (!missile) return;
    if (_missile) engine::Destroy(engine::Ptr<engine::Object>(&_missile->gameObject()));
    // The copy starts as a child of the area; Fire detaches it when there is a spawn point.
    _missile = engine::Instantiate(missile, engine::Ptr<engine::Transform>(&transform()));
    if (_missile) _missile->gameObject().SetActive(false);
}

void DamageArea::Show(const engine::Vector3& targetPoint, const engine::Ptr<engine::Transform>& spawnPoint) {
    if (_puddle) _puddle->HideFX();
    _isShow = true;
    transform().SetPosition(targetPoint);
    if (_missile) _missile->SetHideTime(_missleLifeTime, this);
    if (!gameObject().activeInHierarchy()) return;
    // A fade or throw left from an earlier use would write the same marker or fire a second
    // missile.
    StopCoroutine(_fade);
    StopCoroutine(_throw);
    _throw = StartCoroutine(Throw(spawnPoint));
}

void DamageArea::Show(const engine::Vector3& targetPoint) {
    _isShow = true;
    transform().SetPosition(targetPoint);
    StartFade(Fade(0, kShownAlpha));
}

void DamageArea::NewShow(const engine::Vector3& targetPoint, float time) {
    _isShow = true;
    transform().SetPosition(targetPoint);
    // The end of the fill does not free the area; that takes a landing that runs its course, or
    // NoShow.
    StartFade(Fill(time));
}

void DamageArea::ShotMissle(const engine::Ptr<engine::Transform>& spawnPoint) {
    Fire(spawnPoint, false);
}

void DamageArea::Hide() {
    // Fades the marker only: _isShow stays set, so an owner giving up the area must also call
    // NoShow. The fade starts from kShownAlpha whatever the current alpha is.
    StartFade(Fade(kShownAlpha, 0));
}

void DamageArea::OnEnable() {
    _material = _meshRenderer ? _meshRenderer->material() : nullptr;
    if (!_material) return;
    // Enabling again may read back a faded alpha, which does no harm, since ApplyAlpha takes only
    // red, green and blue from this color.
    _startColor = _material->GetColor(kColorProperty);
    engine::Color clear = _startColor;
    clear.a = 0;
    _material->SetColor(kColorProperty, clear);
}

void DamageArea::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    TryHit(other);
}

// The area is armed at landing, when the hero may already stand inside; an enter event alone would
// miss that case.
void DamageArea::OnTriggerStay(engine::Ptr<engine::Collider> other) {
    TryHit(other);
}

engine::Routine DamageArea::Throw(engine::Ptr<engine::Transform> spawnPoint) {
    // Waits for the whole fade including its rest: with the default _fadeTime the missile leaves
    // after about 0.25 + 0.5 = 0.75 seconds.
    co_await Fade(0, kShownAlpha);
    Fire(spawnPoint, true);
}

engine::Routine DamageArea::Fade(float from, float to) {
    if (to > 0) SetMarkerVisible(true);
    for (float elapsed = 0; elapsed < _fadeTime; elapsed += engine::Time::deltaTime()) {
        // Going from 0 to 0.5 over 0.25 seconds, the alpha at 0.125 seconds is 0.25. A _fadeTime
        // of zero skips the loop and so the division.
        ApplyAlpha(from + engine::Mathf::Clamp01(elapsed / _fadeTime) * (to - from));
        co_await engine::NextFrame{};
    }
    if (to == 0) SetMarkerVisible(false);
    // The loop ends without reaching the target exactly, so the final value is set here.
    ApplyAlpha(to);
    co_await Quarn::Utils::Yielders::Get(kFadeRest);
}

engine::Routine DamageArea::Fill(float time) {
    SetMarkerVisible(true);
    for (float elapsed = 0; elapsed < time; elapsed += engine::Time::deltaTime()) {
        // Rises to full opacity, not to kShownAlpha as the fades do.
        ApplyAlpha(engine::Mathf::Clamp01(elapsed / time));
        co_await engine::NextFrame{};
    }
    ApplyAlpha(0);
    SetMarkerVisible(false);
}

engine::Routine DamageArea::PuddleLife() {
    co_await Quarn::Utils::Yielders::Get(_missleLifeTime);
    if (!_puddle) {
        Free();
        co_return;
    }
    // The effect stops first, then the puddle shrinks; the area stays busy until the shrink ends.
    // A life time of 3 seconds makes about 0.175 + 3 + 0.5 = 3.675 seconds from landing to free.
    _puddle->HideFX();
    const engine::Ptr<DamageArea> self(this);
    engine::TweenScale(_puddle->transform(), 0, kPuddleShrinkTime).OnComplete([self] {
        if (self) self->Free();
    });
}

engine::Routine DamageArea::CloseAfterImpact() {
    co_await Quarn::Utils::Yielders::Get(kImpactTime);
    Free();
}

void DamageArea::StartFade(engine::Routine fade) {
    // On an inactive object the routine is dropped unstarted, and the marker stays as it was.
    if (!gameObject().activeInHierarchy()) return;
    StopCoroutine(_fade);
    _fade = StartCoroutine(std::move(fade));
}

void DamageArea::Fire(const engine::Ptr<engine::Transform>& spawnPoint, bool fadeOut) {
    // Set only by Throw; a caller of ShotMissle handles the marker itself, for instance with Hide.
    // StartFade stops _fade but not _throw, the routine this call runs in.
    if (fadeOut) StartFade(Fade(kShownAlpha, 0));
    if (!_missile) {
        // Nothing to throw: the area is struck where it lies.
        Landed();
        return;
    }
    engine::Transform& missile = _missile->transform();
    if (spawnPoint) {
        // Parenting and zeroing the local position puts the missile at the spawn point; detaching
        // with its world pose kept stops it from moving along with the thrower.
        missile.SetParent(spawnPoint, false);
        missile.SetLocalPosition(engine::Vec3::zero);
        missile.SetParent(nullptr, true);
    }
    _missile->gameObject().SetActive(true);
    const engine::Ptr<DamageArea> self(this);
    _missile->Firing(spawnPoint, engine::Ptr<engine::Transform>(&transform()), [self] {
        // The flight may outlast the area, so the callback checks that it still exists.
        if (self) self->Landed();
    });
}

void DamageArea::Landed() {
    if (!gameObject().activeInHierarchy()) return;
    _ignoreCollision = false;
    // The countdown of an earlier landing would otherwise free the area in the middle of this one.
    StopCoroutine(_life);
    _life = {};
    if (_puddle && !_useAutoHide) {
        engine::Transform& puddle = _puddle->transform();
        // A shrink still running from the last puddle would pull against the growth.
        engine::KillTweens(puddle);
        const engine::Ptr<DamageArea> self(this);
        engine::TweenScale(puddle, kPuddleScale, kPuddleGrowTime).OnComplete([self] {
            if (self) self->ShowPuddle();
        });
        return;
    }
    _life = StartCoroutine(CloseAfterImpact());
}

void DamageArea::ShowPuddle() {
    // Checked again because the area may have been switched off while the puddle grew.
    if (!gameObject().activeInHierarchy() || !_puddle) return;
    _puddle->ShowFX();
    _life = StartCoroutine(PuddleLife());
}

void DamageArea::Free() {
    _isShow = false;
    // Disarmed as well as freed, so a reused area cannot hurt the hero before its next landing.
    _ignoreCollision = true;
}

void DamageArea::ApplyAlpha(float alpha) {
    // Recorded even without a material, so Alpha() still follows the fade.
    _aplha = alpha;
    if (!_material) return;
    engine::Color color = _startColor;
    color.a = alpha;
    _material->SetColor(kColorProperty, color);
}

void DamageArea::SetMarkerVisible(bool visible) {
    if (_meshRenderer) _meshRenderer->SetEnabled(visible);
}

void DamageArea::TryHit(const engine::Ptr<engine::Collider>& other) {
    if (_ignoreCollision || !other) return;
    const engine::Ptr<MainHero::PlayerHero> hero = other->GetComponent<MainHero::PlayerHero>();
    // Other colliders leave the area armed; only the hero uses up its single hit.
    if (!hero) return;
    // Closed before the hit: what the damage sets off may reach this area again.
    _ignoreCollision = true;
    hero->TakeDamage(_damage);
}

}  // namespace Gorvane::Unit::Characters::Spell
