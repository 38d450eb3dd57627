/*
 * Throws a bomb in a jump to its target and starts two coroutines that end it: Burst scatters
 * blobs and switches off the bomb's hits, Life shrinks it and deactivates it under its parent.
 * Both count from SetTargte, which first undoes what an earlier flight left behind, so the same
 * object can be thrown again. Blobs are pooled per bomb, with DrawCorner choosing where each one
 * lands. The _ignore flag is shared by these steps and decides whether touching the hero still
 * hurts.
 */
#include "game/enemies/abilities/MegaSpiderMissle.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/enemies/abilities/SpiderMissle.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

void MegaSpiderMissle::Awake() {
    _scale = transform().localScale();
}

// Keeps the burst within the corners that exist: a _misslesCount of 6 gives 4, and -1 gives 0.
int MegaSpiderMissle::BurstCount() const {
    return std::clamp(_misslesCount, 0, kCorners);
}

void MegaSpiderMissle::SetTargte(const engine::Ptr<engine::Transform>& target, float minorDamage,
                                 float majorDamage) {
    engine::Transform& t = transform();
    engine::KillTweens(t);
    // Timers of an earlier throw would otherwise run on into this one, and an old Life would
    // switch the bomb off too early.
    StopAllCoroutines();
    if (_misslesCount > kCorners && !_warned) {
        // Only four corners exist: more blobs could never all find one.
        engine::Debug::LogWarning("{}: {} burst blobs asked, a bomb has {} corners", name(), _misslesCount,
                                  kCorners);
        _warned = true;
    }
    // Life leaves the scale at zero, so the size saved by Awake has to be put back before the bomb
    // shows again.
    t.SetLocalScale(_scale);
    if (_meshRenderer) _meshRenderer->SetEnabled(true);
    _positions.clear();
    _ignore = false;
    if (_puddle) {
        engine::KillTweens(_puddle->transform());
        _puddle->transform().SetLocalScale(engine::Vec3::zero);
    }
    _minorDamage = minorDamage;
    _majorDamage = majorDamage;
    gameObject().SetActive(true);
    _onScene = true;
    t.SetParent(nullptr, true);
    if (_fx) _fx->Play();
    if (_puddle) engine::TweenScale(_puddle->transform(), kPuddleScale, kPuddleTime).SetDelay(kPuddleDelay);
    // The position is read once: a target that moves later is not followed, and without a target
    // the bomb hops in place.
    const engine::Vector3 end = target ? target->position() : t.position();
    const engine::Ptr<MegaSpiderMissle> self(this);
    engine::TweenJump(t, end, kJumpPower, 1, kJumpTime).OnComplete([self] {
        if (self && self->_fx) self->_fx->Stop();
    });
    const float heading = static_cast<float>(engine::Random::Range(-180, 180));
    engine::TweenRotate(t, {0, heading, 0}, kTurnTime);
    StartCoroutine(Life());
    StartCoroutine(Burst());
}

void MegaSpiderMissle::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (_ignore || !other) return;
    const engine::Ptr<MainHero::PlayerHero> hero = other->GetComponent<MainHero::PlayerHero>();
    if (!hero) return;
    // Set before the damage is dealt, so a throw hurts once at most, however often the hero
    // enters; the next SetTargte clears it.
    _ignore = true;
    hero->TakeDamage(_majorDamage);
}

engine::Routine MegaSpiderMissle::Life() {
    co_await Quarn::Utils::Yielders::Get(_lifeTime);
    if (_puddle) {
        engine::KillTweens(_puddle->transform());
        engine::TweenScale(_puddle->transform(), 0, kPuddleTime);
    }
    // Gives the puddle time to finish shrinking before the whole object is deactivated.
    co_await Quarn::Utils::Yielders::Get(kPuddleTime);
    _onScene = false;
    transform().SetParent(_parent, true);
    transform().SetLocalScale(engine::Vec3::zero);
    gameObject().SetActive(false);
}

engine::Routine MegaSpiderMissle::Burst() {
    co_await Quarn::Utils::Yielders::Get(_delay);
    for (int i = 0, n = BurstCount(); i < n; ++i) {
        const engine::Vector3 corner = DrawCorner();
        if (const engine::Ptr<SpiderMissle> blob = TakeBlob()) blob->SetTargte(corner, _minorDamage);
    }
    // From here the bomb is unseen and harmless, yet it is not deactivated here: the blobs are its
    // children while they jump.
    _ignore = true;
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    if (_puddle) {
        engine::KillTweens(_puddle->transform());
        engine::TweenScale(_puddle->transform(), 0, kPuddleTime);
    }
}

// Picks a random corner not yet in _positions and records it. At most kCorners draws may follow
// one clearing of the list, which BurstCount ensures; a fifth would find nothing free.
engine::Vector3 MegaSpiderMissle::DrawCorner() {
    auto used = [this](const engine::Vector3& c) {
        return std::find(_positions.begin(), _positions.end(), c) != _positions.end();
    };
    auto side = [] { return engine::Random::Range(0, 2) == 0 ? -kCornerOffset : kCornerOffset; };
    engine::Vector3 corner{side(), 0, side()};
    // Redrawn until a free corner comes up; a bounded number of draws, then the first free one.
    for (int tries = 0; used(corner) && tries < 64; ++tries)
        corner = {side(), 0, side()};
    // Changes the corner only while it is a taken one. With (-4, 0, -4) and (-4, 0, 4) used, the
    // scan steps over both, settles on (4, 0, -4) and leaves it alone after that.
    for (float x : {-kCornerOffset, kCornerOffset})
        for (float z : {-kCornerOffset, kCornerOffset})
            if (used(corner)) corner = {x, 0, z};
    _positions.push_back(corner);
    return corner;
}

engine::Ptr<SpiderMissle> MegaSpiderMissle::TakeBlob() {
    if (engine::Ptr<SpiderMissle> free = LastFree(_blobs, [](const SpiderMissle& b) { return !b.OnScene(); })) {
        // The throw to a corner uses local coordinates, so the blob must be a child of the bomb
        // before SetTargte is called on it.
        free->transform().SetParent(engine::Ptr<engine::Transform>(&transform()), false);
        return free;
    }
    if (!_originSpiderMissle) return {};
    engine::Ptr<SpiderMissle> blob =
        engine::Instantiate(_originSpiderMissle, engine::Ptr<engine::Transform>(&transform()));
    if (!blob) return {};
    blob->Init(engine::Ptr<engine::Transform>(&transform()));
    _blobs.push_back(blob);
    return blob;
}

}  // namespace Gorvane::Unit::Characters::Spell
