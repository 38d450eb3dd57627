/*
 * Each physics step closes in on the hero in a straight line or, near enough, stands and lets the
 * attack animation play. Damage is dealt in OnEvent, so its rhythm follows the animation and not
 * the physics step. Two flags carry the state: one for fighting, one for waiting until a dead hero
 * returns.
 */
#include "game/enemies/abilities/Fight.h"

#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/hero/PlayerHero.h"
#include "game/services/Services.h"

namespace Gorvane::Unit::Characters::Spell {

void Fight::Init(engine::Ptr<Enemy> enemy) {
    _enemy = enemy;
    if (const auto controller = enemy ? enemy->BehaviourController() : nullptr) controller->SetMelee(true);
}

void Fight::Diactivate() {
    _activate = false;
    // Without this the hero's return would restart a fight that was called off.
    _waitsForReborn = false;
}

void Fight::OnEvent() {
    const engine::Ptr<MainHero::PlayerHero> hero = ControllerHero(_enemy);
    if (!hero) return;
    if (hero->IsDeath()) {
        _activate = false;
        _waitsForReborn = true;
        // The step no longer touches the animator once the fight is off, so the attack has to be
        // ended here.
        SetBools(false, false);
        return;
    }
    hero->TakeDamage(_damage);
}

void Fight::OnEnable() {
    // The subscription lasts as long as the object is enabled; OnDisable must remove the same
    // delegate, or the event would call a disabled object.
    Services::OnPlayerReborn += engine::Delegate<void()>(this, &Fight::OnPlayerReborn);
}

void Fight::OnDisable() {
    Services::OnPlayerReborn -= engine::Delegate<void()>(this, &Fight::OnPlayerReborn);
}

void Fight::FixedUpdate() {
    if (!_activate) return;
    const engine::Ptr<MainHero::PlayerHero> hero = ControllerHero(_enemy);
    if (!hero) return;
    engine::Transform& t = transform();
    const engine::Vector3 target = hero->transform().position();
    if (engine::Distance(t.position(), target) <= kReach) {
        SetBools(false, true);
        return;
    }
    SetBools(true, false);
    // With a step of 0.02 s this moves 0.34 units, and MoveTowards does not overshoot the target.
    t.SetPosition(engine::MoveTowards(t.position(), target, kRunSpeed * engine::Time::fixedDeltaTime()));
}

void Fight::OnPlayerReborn() {
    // A revived hero is fought again, unless the fight was called off meanwhile.
    if (!_waitsForReborn) return;
    _waitsForReborn = false;
    if (_enemy && !_enemy->IsNeutralize()) _activate = true;
}

void Fight::SetBools(bool run, bool attack) {
    const engine::Ptr<engine::Animator> animator = _enemy ? _enemy->Animator() : nullptr;
    // A missing animator costs only the animation; the chase and the punches do not depend on it.
    if (!animator) return;
    animator->SetBool("run", run);
    animator->SetBool("attack_bool", attack);
}

}  // namespace Gorvane::Unit::Characters::Spell
