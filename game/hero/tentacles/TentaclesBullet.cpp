#include "game/hero/tentacles/TentaclesBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero::Tentacle {

using Quarn::Utils::Yielders;

void TentaclesBullet::OnEnable() {
    Look().SetLocalScale({0, 0, 0});
}

engine::Transform& TentaclesBullet::Look() const {
    engine::Transform* view = _view.get();
    return view ? *view : transform();
}

void TentaclesBullet::OnDisable() {
    // Back in the pool: a grow still pending must not light a pooled shot.
    engine::KillTweens(Look());
    _riding = false;
}

void TentaclesBullet::SetTarget(engine::Ptr<engine::Transform> aim) {
    StopEffects();
    _ignore = true;
    Look().SetLocalScale({0, 0, 0});
    // Every order has its own aim: a reused shot flies where its new tentacle points.
    _target = aim;
    _onScene = true;
    StartCoroutine(Launch());
}

void TentaclesBullet::Update() {
    // While it rides on the tentacle, the spawn point carries it.
    if (_riding && transform().parentRaw()) transform().SetLocalPosition({0, 0, 0});
}

engine::Routine TentaclesBullet::Launch() {
    _riding = true;
    co_await Yielders::Get(kRideTime);
    _riding = false;
    transform().SetParent(nullptr, true);
    if (_rigidbody) _rigidbody->SetVelocity({0, 0, 0});
    if (const engine::Transform* target = _target.get()) transform().LookAt(target->position());
    if (_rigidbody) _rigidbody->AddForce(transform().forward() * _speed, engine::ForceMode::VelocityChange);
    engine::TweenScale(Look(), 1.0f, kGrowTime)
        .SetDelay(kGrowDelay)
        .OnComplete([self = engine::Ptr<TentaclesBullet>(this)] {
            TentaclesBullet* shot = self.get();
            if (!shot) return;
            for (const auto& fx : shot->_fx)
                if (fx) fx->Play();
            for (const auto& trail : shot->_trails)
                if (trail) trail->SetEnabled(true);
            // A shot without trails keeps ignoring what it flies through.
            if (!shot->_trails.empty()) shot->_ignore = false;
        });
    StartCoroutine(ReturnLater());
}

engine::Routine TentaclesBullet::ReturnLater() {
    co_await Yielders::Get(kLifeTime);
    if (_onScene) HardReturn();
}

void TentaclesBullet::HardReturn() {
    StopEffects();
    Look().SetLocalScale({0, 0, 0});
    if (_manager)
        _manager->ReturnToPool(engine::Ptr<TentaclesBullet>(this));
    else
        gameObject().SetActive(false);
}

void TentaclesBullet::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other || !_onScene) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    // A dying enemy is passed through: the shot goes on to a living one.
    if (!enemy || enemy->IsNeutralize()) return;
    enemy->TakeDamage(_damage);
    Complete();
}

void TentaclesBullet::StopEffects() {
    for (const auto& fx : _fx)
        if (fx) fx->Stop();
    for (const auto& trail : _trails)
        if (trail) trail->SetEnabled(false);
}

void TentaclesBullet::Complete() {
    StopEffects();
    if (_manager)
        _manager->ReturnToPool(engine::Ptr<TentaclesBullet>(this));
    else
        gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
