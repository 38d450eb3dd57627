/*
 * Moves a sphere between the ring's centre and its place with tweens, and reports a finished Show
 * or Hide to FlyingHands. The reports are counted there to time the next step, so a flight killed
 * by StopFlight adds nothing to the count. Init has to come first, as it derives the place and the
 * durations.
 */
#include "game/hero/spells/DamageSphere.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/FlyingHands.h"
#include "game/hero/spells/SpellSettings.h"

namespace Gorvane::Unit::MainHero {

void DamageSphere::Init(engine::Ptr<FlyingHands> hands, const SpellSettings& settings) {
    _flyingHands = hands;
    engine::Transform& t = transform();
    // The authored position is read before the sphere is moved to the centre: at (0.5, 0, 0) with
    // radius 3 its place becomes (1.5, 1, 0).
    _startPosition = t.localPosition();
    _offset = {_startPosition.x * settings.Radius, 1, _startPosition.z * settings.Radius};
    _inDuration = settings.InDuration;
    _outDuration = settings.OutDuration;
    t.SetLocalPosition(engine::Vec3::zero);
    t.SetLocalScale(engine::Vec3::zero);
    if (_fx) _fx->Stop();
    SetTrails(false);
}

void DamageSphere::SetTrails(bool on) {
    for (const auto& trail : _trails)
        if (trail) trail->gameObject().SetActive(on);
}

void DamageSphere::StopFlight() {
    engine::KillTweens(transform());
}

void DamageSphere::Show() {
    if (_fx) _fx->Play();
    SetTrails(true);
    engine::Transform& t = transform();
    engine::TweenScale(t, engine::Vec3::one, _inDuration);
    engine::TweenLocalMove(t, _offset, _inDuration).OnComplete([hands = _flyingHands] {
        if (FlyingHands* h = hands.get()) h->HandIsShow();
    });
}

void DamageSphere::FakeShow() {
    // A show without effect, trails, radius or report: the count in FlyingHands is untouched, so
    // no life time or fly-back follows from it.
    engine::Transform& t = transform();
    engine::TweenScale(t, engine::Vector3(0.75f), _inDuration);
    engine::TweenLocalMove(t, {_startPosition.x, 1, _startPosition.z}, _inDuration);
}

void DamageSphere::Hide() {
    engine::Transform& t = transform();
    engine::TweenScale(t, engine::Vec3::zero, _outDuration);
    engine::TweenLocalMove(t, engine::Vec3::zero, _outDuration)
        .OnComplete([self = engine::Ptr<DamageSphere>(this), hands = _flyingHands] {
            // The effect and trails run until the sphere is in. Both objects are checked, since
            // either may be gone when the tween ends.
            if (FlyingHands* h = hands.get()) h->HandIsHide();
            if (DamageSphere* sphere = self.get()) {
                if (sphere->_fx) sphere->_fx->Stop();
                sphere->SetTrails(false);
            }
        });
}

void DamageSphere::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    if (enemy && !enemy->IsNeutralize()) enemy->TakeDamage(_damage);
}

}  // namespace Gorvane::Unit::MainHero
