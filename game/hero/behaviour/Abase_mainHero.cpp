/*
 * Turns the hero's events into state changes and mirrors the current state in the animators.
 * Death, revive and end of game are answered in the base, so the states share them; Idle and Run
 * add the switches for starting and stopping movement.
 */
#include "game/hero/behaviour/Abase_mainHero.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/observer/Pack.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/body/BodyConstructor.h"
#include "game/hero/body/OvveridePartAnchor.h"
#include "game/hero/body/UnitPart.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::Unit::MainHero::Behaviour {

namespace {
constexpr const char* kIdleBlend = "current_idle";
constexpr const char* kRunBlend = "current_run";
}  // namespace

void Abase_mainHero::OnPlayerDead() {
    GotoState<Death>();
}

void Abase_mainHero::OnReborn() {
    GotoState<Idle>();
}

void Abase_mainHero::OnEndGame() {
    GotoState<Idle>();
}

void Abase_mainHero::SetAnimationFlag(bool value) {
    if (AnimName.empty()) return;
    const engine::Ptr<engine::Animator>& animator = StateOwner().Animator();
    if (!animator) return;
    // The blend of the idle and run animations goes first, also when the flag is being cleared.
    if (AnimName == Idle::kAnimName) animator->SetFloat(kIdleBlend, StateOwner().CurrentIdleValue());
    if (AnimName == Run::kAnimName) animator->SetFloat(kRunBlend, StateOwner().CurrentRunValue());
    animator->SetBool(AnimName, value);
    // The parts anchored on the body play along.
    const BodyConstructor* body = StateOwner().BodyConstructor().get();
    // The hero's own flag is already set here, so a hero without a body constructor still
    // animates.
    if (!body) return;
    for (const engine::Ptr<OvveridePartAnchor>& anchor : body->PartAnchors()) {
        const UnitPart* part = anchor ? anchor->Part().get() : nullptr;
        if (part && part->Animator()) part->Animator()->SetBool(AnimName, value);
    }
}

void Idle::OnStartMove() {
    GotoState<Run>();
}

void Idle::OnTargetPos(const engine::Vector3& position) {
    // The position travels as the first entry of the Pack handed to Run.
    GotoState<Run>(Tolvic::Observer::Pack{std::any(position)});
}

void Run::OnEndMove() {
    GotoState<Idle>();
}

// The offer comes first because a revive during the call clears the death, and the loss must then
// not be reported. A hero already reborn skips the offer and loses directly. The object is
// switched off last, after GameLose has run.
void Death::Enabled() {
    PlayerHero& hero = StateOwner();
    if (!hero.IsReborn()) {
        UI::UIEventServices::CallOnPlayerDead();
        // Revived from inside the offer: the new life goes on.
        if (!hero.IsDeath()) return;
    }
    hero.GameLose();
    hero.gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit::MainHero::Behaviour
