/*
 * Steers one pet through fixed updates: it follows its anchor until SetTarget sends it at an
 * enemy, and a touch on the way makes it bite and burst. _activate means running at an enemy, _end
 * means bursting, and _onScene means not yet counted as burst by the spell. The spell calls Init
 * first, since FixedUpdate does nothing without it, and later calls Recharge to clear all three
 * states.
 */
#include "game/hero/spells/SpiderPet.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/SpiderSpell.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

void SpiderPet::Init(engine::Ptr<SpiderSpell> spell, engine::Ptr<engine::Transform> anchor) {
    _spiderSpell = spell;
    _anchor = anchor;
    // Damage is copied once here, while both speeds are read from the spell's settings on every
    // step.
    if (const SpiderSpell* s = spell.get()) _damage = s->SpellSettings().Damage;
    if (const engine::GameObject* model = _model.get()) _modelScale = model->transform().localScale();
}

void SpiderPet::SetTarget(engine::Ptr<Characters::Enemy> enemy) {
    if (_end) return;
    _activate = true;
    _target = enemy;
}

void SpiderPet::Recharge() {
    // A burst still under way must not switch the recharged pet off.
    StopAllCoroutines();
    _end = false;
    _onScene = true;
    _activate = false;
    _target = nullptr;
    if (engine::GameObject* model = _model.get()) {
        // The shrink tween has to end first, or it would go on overwriting the restored scale.
        engine::KillTweens(model->transform());
        model->transform().SetLocalScale(_modelScale);
    }
}

void SpiderPet::SetRun(bool run) {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetBool("run", run);
        animator->SetBool("idle", !run);
    }
}

void SpiderPet::Step(const engine::Vector3& to, float speed) {
    engine::Transform& t = transform();
    const engine::Vector3 at = t.position();
    const engine::Vector3 delta = to - at;
    const float distance = glm::length(delta);
    // At practically no distance there is no direction to face and the division below would break
    // down.
    if (distance < 1e-5f) return;
    t.LookAt(to);
    const float step = speed * engine::Time::fixedDeltaTime();
    // The last step lands on the goal instead of passing it: at speed 5 and a 0.02 second tick the
    // step is 0.1, so a goal 0.06 away is simply reached.
    t.SetPosition(distance <= step ? to : at + delta / distance * step);
}

void SpiderPet::FixedUpdate() {
    if (_end) return;
    const SpiderSpell* spell = _spiderSpell.get();
    if (!spell) return;
    if (!_activate) {
        const engine::Transform* anchor = _anchor.get();
        if (!anchor) return;
        if (engine::Distance(transform().position(), anchor->position()) <= _stoppedDistance) {
            SetRun(false);
        } else {
            SetRun(true);
            Step(anchor->position(), spell->SpellSettings().Speed);
        }
        return;
    }
    // A missing or neutralized target is replaced by the one nearest to the pet; if there is none,
    // the pet goes back to following its anchor.
    if (!_target || _target->IsNeutralize()) _target = spell->GetNewTarget(transform().position());
    const Characters::Enemy* target = _target.get();
    if (!target) {
        _activate = false;
        return;
    }
    SetRun(true);
    Step(target->transform().position(), spell->SpellSettings().AttackSpeed);
    // Getting this close without a bite ends the run, and the pet heads for its anchor until it is
    // sent again.
    if (engine::Distance(transform().position(), target->transform().position()) <= kReachDistance) _activate = false;
}

void SpiderPet::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other || !_activate || _end) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    Characters::Enemy* e = enemy.get();
    if (!e || e->IsNeutralize()) return;
    // Set before the damage, so a trigger raised while the enemy reacts cannot make the pet bite
    // twice.
    _end = true;
    StopAllCoroutines();
    const engine::Ptr<SpiderPet> self(this);
    e->TakeDamage(_damage);
    // The bite may have ended the wave and recharged the pack, this pet with it.
    if (!self || !_end) return;
    _target = nullptr;
    _activate = false;
    if (SpiderSpell* spell = _spiderSpell.get()) spell->ReturnToPool(self);
    if (_end && gameObject().activeInHierarchy()) StartCoroutine(Burst());
}

engine::Routine SpiderPet::Burst() {
    if (engine::GameObject* model = _model.get())
        engine::TweenScale(model->transform(), _modelScale * kShrink, kShrinkTime);
    if (engine::ParticleSystem* fx = _fx.get()) fx->Play();
    co_await Quarn::Utils::Yielders::Get(kBurstTime);
    // The burst is over, but _onScene stays false, so the spell passes this pet over until
    // Recharge.
    _end = false;
    gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit::MainHero
