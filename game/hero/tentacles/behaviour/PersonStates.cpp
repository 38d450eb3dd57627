// The states of eating a person: Idle, Targeting, Docking and Eat.
#include <algorithm>
#include <any>

#include "engine/anim/TailAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "foundation/observer/Pack.h"
#include "game/hero/tentacles/TentacleCore.h"
#include "game/hero/tentacles/TentacleTip.h"
#include "game/hero/tentacles/behaviour/TentacleStates.h"

namespace Gorvane::Unit::MainHero::Tentacle::Behaviour {

using Tolvic::Observer::Pack;
using TentacleState = Settings::TentacleState;

namespace {

// Null when the Pack holds no transform at that index; the states treat this as having no target
// or no model.
engine::Ptr<engine::Transform> TransformAt(const Pack& data, std::size_t index) {
    const auto* t = data.Get<engine::Ptr<engine::Transform>>(index);
    return t ? *t : nullptr;
}

void SetTipReady(const Tentacle& tentacle, bool ready) {
    if (const engine::Ptr<TentacleTip>& tip = tentacle.Tip()) tip->SetIsReady(ready);
}

// An end of 1 is a full core, 0 an empty one.
void FillCore(const Tentacle& tentacle, float end, float time) {
    if (const engine::Ptr<TentacleCore>& core = tentacle.Core()) core->ChangeMaterialValue(end, time);
}

}  // namespace

// --- Idle ---------------------------------------------------------------------------------------

void Idle::Enabled() {
    // Also the way back from the other states, so it undoes what they set: IK on, eating flag off,
    // aim at the docking anchor, tip not ready.
    Tentacle& tentacle = Owner();
    if (engine::TailAnimator* tail = Tail()) tail->UseIK = true;
    tentacle.SetIsEat(false);
    AimAt(tentacle.DockingAnchor(), 0);
    SetTipReady(tentacle, false);
    // Unlike in the other states, the ramp is started before the preset is applied, so it begins
    // at the length the tail had on arrival.
    StartRamp(StateSettings().DefaultLenghtValue(), StateSettings().ResetTime());
    OnSetParametrs(TentacleState::Idle);
}

void Idle::Enabled(const Pack& /*data*/) {
    Enabled();
}

void Idle::OnFrameUpdate() {
    if (StepRamp()) FinishRamp();
}

void Idle::OnTargetPos(engine::Ptr<engine::Transform> target) {
    // The false tells Targeting that nobody has been taken yet, so it reaches out and waits.
    if (Owner().Auto) GotoState<Targeting>(Pack{std::any(target), std::any(false)});
}

void Idle::OnEatTarget(engine::Ptr<engine::Transform> model) {
    // A person already taken: the model is the target (0) and the model to eat (2), and true sends
    // Targeting straight on to Docking.
    if (Owner().Auto) GotoState<Targeting>(Pack{std::any(model), std::any(true), std::any(model)});
}

// --- Targeting ----------------------------------------------------------------------------------

void Targeting::Enabled() {
    if (!Owner().Auto) OnSetParametrs(TentacleState::Target);
}

// Reads target, taken flag and model. With {person, false} the tentacle aims and waits for
// OnEatTarget. With {model, true, model} and Auto on, it aims and moves to Docking before this
// call returns, so nothing that relies on Targeting being current may follow OnEatTarget here.
void Targeting::Enabled(const Pack& data) {
    OnSetParametrs(TentacleState::Target);
    const engine::Ptr<engine::Transform> target = TransformAt(data, 0);
    const bool* eat = data.Get<bool>(1);
    if (eat && *eat) {
        _target = target;
        OnTargetPos(target);
        // A person already taken: straight on to docking.
        OnEatTarget(TransformAt(data, 2));
    } else {
        OnTargetPos(target);
    }
}

void Targeting::OnTargetPos(engine::Ptr<engine::Transform> target) {
    AimAt(target, kAimHeight);
    _target = target;
    // A ready tip is what lets the tentacle take a person; Idle switches it off again.
    SetTipReady(Owner(), true);
    // The frame step sets the length itself; the record only keeps where the reach stands.
    StartRamp(StateSettings().MaxLenghtValue(), StateSettings().TargetTime());
}

// Fits the length to the distance every frame and never calls StepRamp, so the duration given to
// StartRamp has no effect here. With no target the length stays as it is.
void Targeting::OnFrameUpdate() {
    const engine::Transform* target = _target.get();
    if (!target) return;
    const float reach = engine::Distance(Owner().transform().position(), target->position()) * kDistanceToLength;
    const float longest = StateSettings().MaxLenghtValue();
    // Keeps the length between the default and the maximum. With a default of 1 and a maximum of
    // 3, a reach of 0.4 gives 1, 2 gives 2 and 5 gives 3.
    const float length = reach >= longest ? longest : std::max(StateSettings().DefaultLenghtValue(), reach);
    endValue = length;
    SetLengthMultiplier(length);
}

void Targeting::OnTargetOut() {
    if (Owner().Auto) GotoState<Idle>();
}

void Targeting::OnEatTarget(engine::Ptr<engine::Transform> model) {
    if (Owner().Auto) GotoState<Docking>(Pack{std::any(model)});
}

// --- Docking ------------------------------------------------------------------------------------

void Docking::Enabled() {
    if (Owner().Auto) return;
    OnSetParametrs(TentacleState::Docking);
    SetTipReady(Owner(), true);
}

// Hangs the model on the core, fills the core, and only then draws the tentacle in. The model
// stays in _model until it is passed to Eat or dropped by one of the interrupting events.
void Docking::Enabled(const Pack& data) {
    Tentacle& tentacle = Owner();
    OnSetParametrs(TentacleState::Docking);
    _model = TransformAt(data, 0);
    tentacle.SetIsEat(true);
    AimAt(tentacle.DockingAnchor(), 0);
    const engine::Ptr<TentacleCore>& core = tentacle.Core();
    if (engine::Transform* model = _model.get(); model && core && core->MeatAncor()) {
        model->SetParent(core->MeatAncor(), true);
        // Must follow the parenting, so that zero means the core's anchor.
        model->SetLocalPosition({0, 0, 0});
    }
    // The length ramp waits for the core to be full.
    StartRamp(StateSettings().DefaultLenghtValue(), StateSettings().DockingTime(), false);
    // With no core there is no fill to wait for, so the ramp runs at once.
    if (!core) {
        smooth = true;
        return;
    }
    // Guarded because the fill may finish after the states are gone, and the callback writes to
    // this one.
    core->ChangeMaterialValue(1, StateSettings().FillingCoreTime(), Guarded([this] {
                                  smooth = true;
                                  PlayEatingFx();
                              }));
}

void Docking::OnFrameUpdate() {
    if (!StepRamp()) return;
    FinishRamp();
    // Hands the model over without dropping it; Eat switches it off when its own ramp ends.
    if (Owner().Auto) GotoState<Eat>(Pack{std::any(_model)});
}

// Another person was taken during docking. The earlier model is dropped first, because the way
// through Targeting leads back into Docking, whose entry overwrites _model.
void Docking::OnEatTarget(engine::Ptr<engine::Transform> model) {
    Tentacle& tentacle = Owner();
    DropModel(_model);
    FillCore(tentacle, 1, kDropFillTime);
    AimAtTip();
    if (tentacle.Auto) GotoState<Targeting>(Pack{std::any(model), std::any(true), std::any(model)});
}

void Docking::OnTargetEnemy(engine::Ptr<engine::Transform> point, engine::Vector3 scale) {
    Tentacle& tentacle = Owner();
    // Eat normally makes this call on entry. Leaving for an enemy skips Eat, so it has to be made
    // here.
    tentacle.OnEndEatCharacter();
    DropModel(_model);
    FillCore(tentacle, 1, kDropFillTime);
    AimAtTip();
    GotoState<TargetingEnemy>(Pack{std::any(point), std::any(scale)});
}

void Docking::OnAttackEnemy(engine::Ptr<engine::Transform> target, bool fake) {
    Tentacle& tentacle = Owner();
    tentacle.OnEndEatCharacter();
    DropModel(_model);
    // Emptied for an attack, whereas the enemy grab above leaves the core full.
    FillCore(tentacle, 0, kDropFillTime);
    AimAtTip();
    GotoState<Aiming>(Pack{std::any(target), std::any(fake)});
}

// --- Eat ----------------------------------------------------------------------------------------

void Eat::Enabled() {
    if (!Owner().Auto) OnSetParametrs(TentacleState::Eat);
}

void Eat::Enabled(const Pack& data) {
    OnSetParametrs(TentacleState::Eat);
    _model = TransformAt(data, 0);
    // Called on entry, which is why the events that interrupt Eat do not call it again.
    Owner().OnEndEatCharacter();
    StartRamp(0, StateSettings().EatTime());
}

// Once the length has come down to 0, lets go of the model and clears the target and the
// hard-target flag before Idle can take a new person. With Auto off the state stays here, but the
// finished ramp keeps this from running twice.
void Eat::OnFrameUpdate() {
    if (!StepRamp()) return;
    Tentacle& tentacle = Owner();
    FinishRamp();
    DropModel(_model);
    tentacle.SetTargetCharacter(nullptr);
    FillCore(tentacle, 0, StateSettings().HiddingCoreTime());
    PlayEatingFx();
    tentacle.SetHardTargetFlag(false);
    if (tentacle.Auto) GotoState<Idle>();
}

void Eat::OnTargetEnemy(engine::Ptr<engine::Transform> point, engine::Vector3 scale) {
    DropModel(_model);
    GotoState<TargetingEnemy>(Pack{std::any(point), std::any(scale)});
}

void Eat::OnAttackEnemy(engine::Ptr<engine::Transform> target, bool fake) {
    // Without a model the meal is already over and the core is being emptied, so that fill is left
    // to run.
    if (_model) {
        DropModel(_model);
        FillCore(Owner(), 0, kDropEmptyTime);
    }
    GotoState<Aiming>(Pack{std::any(target), std::any(fake)});
}

}  // namespace Gorvane::Unit::MainHero::Tentacle::Behaviour
