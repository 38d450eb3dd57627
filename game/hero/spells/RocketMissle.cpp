/*
 * Carries one rocket through a flight and passes its damage on. Init records the home pose and
 * copies the spell's numbers; SetTarget detaches the rocket and starts Fly, which ends in
 * OnExplosion. The damage area then calls OnMakeDamage with the enemies it gathered, and that
 * reports to the launcher. OnResetStartPosition can cut in at any stage and brings rocket and area
 * home for the next flight.
 */
#include "game/hero/spells/RocketMissle.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/common/Bezier.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/RocketDamageArea.h"
#include "game/hero/spells/RocketLauncher.h"

namespace Gorvane::Unit::MainHero {

void RocketMissle::Init(engine::Ptr<RocketLauncher> spell) {
    engine::Transform& t = transform();
    _startParent = t.parent();
    _startLocalPosition = t.localPosition();
    _startLocalRotation = t.localRotation();
    _rocketLauncher = spell;
    if (const RocketLauncher* launcher = spell.get()) {
        // These are copies taken once; a later change to the launcher's values does not reach this
        // rocket.
        _radius = launcher->DamageRadius();
        _damage = launcher->Damage();
        _offset = launcher->FlyPower();
        _duration = launcher->RocketFlyDuration();
    }
    if (!_area) {
        engine::Debug::LogWarning("RocketMissle '{}': no explosion area, the rocket hurts nobody", name());
        return;
    }
    _damageArea = engine::Instantiate(_area, engine::Ptr<engine::Transform>(&t));
    if (RocketDamageArea* area = _damageArea.get()) {
        area->transform().SetLocalScale({0, 0, 0});
        area->transform().SetLocalPosition({0, 0, 0});
        area->Init(engine::Ptr<RocketMissle>(this));
    }
}

void RocketMissle::SetMeshFilter(const engine::Ptr<engine::MeshFilter>& source) {
    if (_meshFilter && source) _meshFilter->SetMesh(source->mesh());
}

// Only the model is switched, not the rocket's own object, which must be active for SetTarget to
// start a flight.
void RocketMissle::ShowModel(bool show) {
    if (engine::GameObject* model = _model.get()) model->SetActive(show);
}

void RocketMissle::SetTarget(engine::Ptr<Characters::Enemy> target) {
    _target = target;
    _explosion = false;
    _startPoint = transform().position();
    // Detached with its world pose kept, the rocket no longer moves with the hero who fired it.
    transform().SetParent(nullptr, true);
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) StartCoroutine(Fly());
}

engine::Routine RocketMissle::Fly() {
    float elapsed = 0;
    // Without a target it comes down under its own launch point, never at the world's origin.
    _aim = {_startPoint.x, 0, _startPoint.z};
    while (true) {
        // Checked before the division below, so a duration of 0 explodes at once. With a duration
        // of 1 and frames of 0.25 s, t runs 0, 0.25, 0.5, 0.75, and the next pass explodes.
        if (elapsed >= _duration) {
            OnExplosion();
            co_return;
        }
        const float t = engine::Mathf::Clamp01(elapsed / _duration);
        elapsed += engine::Time::deltaTime();
        // A neutralised target is no longer followed: the rocket keeps its last aim.
        if (const Characters::Enemy* target = _target.get(); target && !target->IsNeutralize())
            _aim = target->transform().position();
        // The curve is rebuilt each frame because the aim may move. From (0, 1, 0) to (10, 0, 0)
        // with an offset of 5, the inner points are (0, 6, 0) and (10, 6, 0), and t = 0.5 gives
        // (5, 4.625, 0).
        const engine::Vector3 p0 = _startPoint;
        const engine::Vector3 p1 = _startPoint + engine::Vector3{0, _offset, 0};
        const engine::Vector3 p2{_aim.x, _startPoint.y + _offset, _aim.z};
        const engine::Vector3 p3 = _aim;
        transform().SetPosition(Bezier::GetPoint(p0, p1, p2, p3, t));
        const engine::Vector3 along = Bezier::GetFirstDerivative(p0, p1, p2, p3, t);
        // A zero derivative has no direction to look along; an offset of 0 gives one at t = 0,
        // where the first two points coincide.
        if (glm::length(along) > 1e-5f) transform().SetRotation(engine::LookRotation(along));
        co_await engine::NextFrame{};
    }
}

void RocketMissle::OnExplosion() {
    if (RocketDamageArea* area = _damageArea.get()) area->Launch(_radius);
    _explosion = true;
}

void RocketMissle::OnMakeDamage(const std::vector<engine::Ptr<Characters::Enemy>>& enemies) {
    _explosion = true;
    // A hit may end the wave and reload this very rocket, emptying the list it came from.
    const std::vector<engine::Ptr<Characters::Enemy>> hit = enemies;
    const engine::Ptr<RocketMissle> self(this);
    for (const engine::Ptr<Characters::Enemy>& enemy : hit)
        if (Characters::Enemy* e = enemy.get(); e && !e->IsNeutralize()) e->TakeDamage(_damage);
    // Damage may have removed this rocket, so its members are not touched once self is empty.
    if (!self) return;
    // Reported even when nobody was hit, since the launcher counts explosions, not hits.
    if (RocketLauncher* launcher = _rocketLauncher.get()) launcher->OnMissleExplosion(self);
}

void RocketMissle::OnResetStartPosition() {
    StopAllCoroutines();
    _target = nullptr;
    if (RocketDamageArea* area = _damageArea.get()) area->ResetArea();
    engine::Transform& t = transform();
    // The parent comes first, because the saved position and rotation are relative to it.
    t.SetParent(_startParent, false);
    t.SetLocalPosition(_startLocalPosition);
    t.SetLocalRotation(_startLocalRotation);
}

}  // namespace Gorvane::Unit::MainHero
