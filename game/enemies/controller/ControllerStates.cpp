/*
 * Carries out the attack controller's state changes and the loop that keeps an enemy turned toward
 * the hero. Entering the attack state through the plain Enabled stores the hero and starts one
 * look-at tween; when it completes, its callback asks the owner to continue, and ContinueLook
 * starts the next one while _activate holds. Leaving the state clears _activate, so the running
 * tween ends without a successor.
 */
#include "game/enemies/controller/ControllerStates.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters::EnemyController {

void Abase_controller::OnAttack() {
    GotoState<EnemyController::Attack>();
}

void Abase_controller::OnDeath() {
    GotoState<EnemyController::Death>();
}

void Abase_controller::SetAnimationFlag(bool value) {
    if (AnimName.empty()) return;
    if (const engine::Ptr<engine::Animator>& animator = StateOwner().Animator())
        animator->SetBool(AnimName, value);
}

void Attack::Enabled() {
    // The name must be chosen before the flag is set: SetAnimationFlag reads AnimName, and
    // Disabled later clears the flag under the same name.
    ChooseAnimName();
    SetAnimationFlag(true);
    const BehaviourController& owner = StateOwner();
    if (owner.FastAttack() && owner.Animator()) owner.Animator()->SetTrigger("attack");
    _activate = true;
    _hero = owner.playerHero();
    LookAt();
}

void Attack::Enabled(const Tolvic::Observer::Pack& /*data*/) {
    ChooseAnimName();
    SetAnimationFlag(true);
}

void Attack::Disabled() {
    SetAnimationFlag(false);
    StateOwner().SetIsActivate(false);
    // The running look-at ends by itself.
    _activate = false;
}

void Attack::OnLook(bool value) {
    if (value) {
        LookAt();
        return;
    }
    if (const engine::Ptr<Enemy>& enemy = StateOwner().OwnerEnemy()) engine::KillTweens(enemy->transform());
}

void Attack::OnDeath() {
    _activate = false;
    GotoState<EnemyController::Death>();
}

void Attack::ContinueLook() {
    if (_activate) LookAt();
}

void Attack::ChooseAnimName() {
    const BehaviourController& owner = StateOwner();
    // UseTrigger wins over Melee: it gives an empty name, which makes SetAnimationFlag do nothing.
    AnimName = owner.UseTrigger() ? "" : owner.Melee() ? "run" : "attack_bool";
}

void Attack::LookAt() {
    const engine::Ptr<Enemy>& enemy = StateOwner().OwnerEnemy();
    if (!enemy || !_hero) return;
    engine::Transform& t = enemy->transform();
    const engine::Vector3 toHero = _hero->transform().position() - t.position();
    // One chain of look-ats at a time, however often the look is switched on.
    _look.Kill();
    // A hero at the enemy's own position gives no direction to look in. The tween then ends at the
    // current rotation but still completes, which keeps the loop going.
    const engine::Quaternion end =
        engine::Normalized(toHero) == engine::Vec3::zero ? t.rotation() : engine::LookRotation(toHero);
    _look = engine::TweenRotateQuaternion(t, end, StateOwner().ReactionDuration())
                .SetEase(engine::Ease::Linear)
                .OnComplete([owner = engine::Ptr<BehaviourController>(&StateOwner()),
                             generation = StateOwner().StatesGeneration()] {
                    // States replaced by a later Init no longer look.
                    if (owner && owner->StatesGeneration() == generation) owner->ContinueLook();
                });
}

}  // namespace Gorvane::Unit::Characters::EnemyController
