/*
 * Throws a web blob in one of two ways, both prepared by Launch. With a transform as target it
 * leaves its parent and jumps through the world; with a vector it jumps in its parent's local
 * space and detaches on landing. Life then shrinks the puddle, hands the blob back to its parent
 * and deactivates it, and clearing _onScene marks it as free for reuse.
 */
#include "game/enemies/abilities/SpiderMissle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

void SpiderMissle::Awake() {
    _scale = transform().localScale();
}

void SpiderMissle::SetTargte(const engine::Ptr<engine::Transform>& target, float damage) {
    Launch(damage, false);
    transform().SetParent(nullptr, true);
    PlayFx(true);
    const engine::Vector3 end = target ? target->position() : transform().position();
    const engine::Ptr<SpiderMissle> self(this);
    engine::TweenJump(transform(), end, kJumpPower, 1, kJumpTime).OnComplete([self] {
        if (self) self->PlayFx(false);
    });
    // The lifetime of this throw includes the flight, while a burst blob starts counting only when
    // it lands.
    StartLife();
}

// The target is local to the parent, so the caller must attach the blob to the bomb first.
// Contacts are ignored during the jump and count from the landing on.
void SpiderMissle::SetTargte(const engine::Vector3& target, float damage) {
    Launch(damage, true);
    // Every burst starts from the bomb's middle.
    transform().SetLocalPosition(engine::Vec3::zero);
    const engine::Ptr<SpiderMissle> self(this);
    engine::TweenLocalJump(transform(), target, kBurstJumpPower, 1, kBurstJumpTime).OnComplete([self] {
        if (!self) return;
        self->_ignore = false;
        // Detached before StartLife, which needs an active hierarchy: the blob no longer depends
        // on whether the bomb is active, and Life can run.
        self->transform().SetParent(nullptr, true);
        self->StartLife();
    });
}

// Nothing is marked as hit here, so the hero is hurt again on every new entry while the blob is
// out.
void SpiderMissle::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (_ignore || !other) return;
    if (const engine::Ptr<MainHero::PlayerHero> hero = other->GetComponent<MainHero::PlayerHero>())
        hero->TakeDamage(_damage);
}

void SpiderMissle::Launch(float damage, bool ignore) {
    // Clears the tweens and timers of an earlier throw first; an old Life would otherwise put the
    // blob away during the new one.
    engine::KillTweens(transform());
    StopAllCoroutines();
    transform().SetLocalScale(_scale);
    if (_puddle) {
        engine::KillTweens(_puddle->transform());
        _puddle->transform().SetLocalScale(engine::Vec3::zero);
    }
    _damage = damage;
    _ignore = ignore;
    gameObject().SetActive(true);
    // Raised at launch, so a pool looking for free blobs passes this one over until Life ends.
    _onScene = true;
    if (_puddle)
        engine::TweenScale(_puddle->transform(), kPuddleScale, kPuddleTime).SetDelay(kPuddleDelay);
}

void SpiderMissle::PlayFx(bool on) {
    for (const engine::Ptr<engine::ParticleSystem>& fx : _fx) {
        if (!fx) continue;
        if (on)
            fx->Play();
        else
            fx->Stop();
    }
}

void SpiderMissle::StartLife() {
    if (gameObject().activeInHierarchy()) StartCoroutine(Life());
}

engine::Routine SpiderMissle::Life() {
    co_await Quarn::Utils::Yielders::Get(_lifeTime);
    if (_puddle) {
        engine::KillTweens(_puddle->transform());
        engine::TweenScale(_puddle->transform(), 0, kPuddleTime);
    }
    co_await Quarn::Utils::Yielders::Get(kPuddleTime);
    _onScene = false;
    transform().SetParent(_parent, true);
    // The zero scale stays until Launch restores the size that Awake saved.
    transform().SetLocalScale(engine::Vec3::zero);
    gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit::Characters::Spell
