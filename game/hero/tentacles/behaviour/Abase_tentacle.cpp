/*
 * Turns a tentacle's events into state changes and gives the states their shared tools for length,
 * aim, carried model and eating effect. Arguments travel in a Pack and are read back by index and
 * type in the entered state's Enabled(const Pack&), so both sides must agree on order and exact
 * type. A ramp is begun with StartRamp and advanced by calling StepRamp every frame; when that
 * returns true, the state itself calls FinishRamp. Tail, aim point, tip and effect may be missing,
 * and the helpers check them before use.
 */
#include "game/hero/tentacles/behaviour/Abase_tentacle.h"

#include <any>

#include "engine/anim/TailAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/observer/Pack.h"
#include "game/hero/tentacles/AEatableCharacter.h"
#include "game/hero/tentacles/AimTentacle.h"
#include "game/hero/tentacles/ConvergingRamp.h"
#include "game/hero/tentacles/TailPreset.h"
#include "game/hero/tentacles/TentacleTip.h"
#include "game/hero/tentacles/TentaclesFX.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/hero/tentacles/behaviour/TentacleStates.h"
#include "game/level/settings/TentaclesData.h"

namespace Gorvane::Unit::MainHero::Tentacle::Behaviour {

using Tolvic::Observer::Pack;
using TentacleState = Settings::TentacleState;

// --- default answers ----------------------------------------------------------------------------

void Abase_tentacle::OnTargetEnemy(engine::Ptr<engine::Transform> point, engine::Vector3 scale) {
    GotoState<TargetingEnemy>(Pack{std::any(point), std::any(scale)});
}

void Abase_tentacle::OnEnemyStartEat(engine::Ptr<engine::Transform> point) {
    GotoState<EatEnemy>(Pack{std::any(point)});
}

void Abase_tentacle::OnAttackEnemy(engine::Ptr<engine::Transform> target, bool fake) {
    GotoState<Aiming>(Pack{std::any(target), std::any(fake)});
}

// Switches state on request, outside the usual flow of events. Given a model, the target state
// gets a Pack; without one its plain Enabled runs, which in Targeting, Docking and Eat aims at
// nothing and starts no ramp.
void Abase_tentacle::OnSetState(TentacleState state) {
    const AEatableCharacter* target = Owner().Target().get();
    const engine::Ptr<engine::Transform> model = target ? target->EatenModel() : nullptr;
    switch (state) {
        case TentacleState::Idle:
            GotoState<Idle>();
            break;
        case TentacleState::Target:
            // The model is both the thing to reach for (0) and the model to eat (2). The true
            // between them makes Targeting pass straight on to Docking while Auto is on; with Auto
            // off it stays in Targeting.
            if (model)
                GotoState<Targeting>(Pack{std::any(model), std::any(true), std::any(model)});
            else
                GotoState<Targeting>();
            break;
        case TentacleState::Docking:
            if (model)
                GotoState<Docking>(Pack{std::any(model)});
            else
                GotoState<Docking>();
            break;
        case TentacleState::Eat:
            if (model)
                GotoState<Eat>(Pack{std::any(model)});
            else
                GotoState<Eat>();
            break;
        case TentacleState::TargetEnemy:
            GotoState<TargetingEnemy>();
            break;
        case TentacleState::EatEnemy:
            GotoState<EatEnemy>();
            break;
        // A request for either of these leaves the current state running.
        case TentacleState::DockingEnemy:
        case TentacleState::Aiming:
            break;
    }
}

// --- presets ------------------------------------------------------------------------------------

void Abase_tentacle::OnSetParametrs(TentacleState state) {
    if (Owner().IgnoreDataParametrs()) return;
    engine::TailAnimator* tail = Tail();
    const Settings::TentaclesData* data = tentaclesData.get();
    if (!tail || !data) return;
    for (const Settings::TentaclesData::TentaclesStateData& entry : data->TentacleData())
        if (entry.State == state) ApplyTailPreset(entry.TailSetting, *tail);
    // Runs even when no entry matched the state.
    tail->ApplyIKLimits();
}

// --- helpers ------------------------------------------------------------------------------------

engine::TailAnimator* Abase_tentacle::Tail() const {
    return Owner().Tail().get();
}

float Abase_tentacle::LengthMultiplier() const {
    const engine::TailAnimator* tail = Tail();
    // With no tail a ramp starts from 0 and still counts its time, as SetLengthMultiplier merely
    // skips the write, so states that wait for the ramp go on.
    return tail ? tail->LengthMultiplier : 0.0f;
}

void Abase_tentacle::SetLengthMultiplier(float value) const {
    if (engine::TailAnimator* tail = Tail()) tail->LengthMultiplier = value;
}

void Abase_tentacle::StartRamp(float end, float duration, bool running) {
    // Starting from the tail's present length lets a ramp that replaces an unfinished one carry on
    // without a jump.
    startValue = LengthMultiplier();
    currentValue = startValue;
    endValue = end;
    time = duration;
    elapsed = 0;
    // When false, the ramp is only prepared: StepRamp returns false and no time passes until the
    // state sets smooth, as Docking does.
    smooth = running;
}

bool Abase_tentacle::StepRamp() {
    if (!smooth) return false;
    // The end is tested before stepping, so a duration of 0 reports the end on the first call and
    // never reaches ConvergingStep.
    if (time <= elapsed) return true;
    const float progress = ConvergingStep(time, elapsed, engine::Time::deltaTime());
    // From 2 to 0, a progress of 0.25 gives 2 + (0 - 2) * 0.25 = 1.5.
    currentValue = startValue + (endValue - startValue) * progress;
    SetLengthMultiplier(currentValue);
    return false;
}

void Abase_tentacle::FinishRamp() {
    // Writes the exact end value, wherever the last step left the length, and clears the flag so
    // that the end is not reported again.
    currentValue = endValue;
    SetLengthMultiplier(endValue);
    smooth = false;
}

void Abase_tentacle::AimAt(engine::Ptr<engine::Transform> target, float yOffset) const {
    const engine::Ptr<AimTentacle>& aim = Owner().Aim();
    if (!aim) return;
    // A null target is still handed to the aim point, and the tail still takes the aim point as
    // its IK target.
    aim->SetTargte(target, yOffset, false);
    if (engine::TailAnimator* tail = Tail()) tail->IKTarget = engine::Ptr<engine::Transform>(&aim->transform());
}

void Abase_tentacle::AimAtTip() const {
    const engine::Ptr<TentacleTip>& tip = Owner().Tip();
    AimAt(tip ? engine::Ptr<engine::Transform>(&tip->transform()) : nullptr, 0);
}

void Abase_tentacle::DropModel(engine::Ptr<engine::Transform>& model) {
    if (engine::Transform* m = model.get()) {
        m->gameObject().SetActive(false);
        m->SetParent(nullptr, true);
    }
    // Cleared even if the model is already gone, so dropping twice does nothing the second time.
    model = nullptr;
}

bool Abase_tentacle::PlayEatingFx() const {
    const TentaclesManager* manager = Owner().tentaclesManager().get();
    const engine::Ptr<TentaclesFX> pool = manager ? manager->Fx() : nullptr;
    const engine::Ptr<engine::ParticleSystem> fx = pool ? pool->ShowFx() : nullptr;
    const engine::Ptr<TentacleTip>& tip = Owner().Tip();
    if (!fx || !tip) return false;
    // Parented first, so that the zero position below is relative to the tip.
    fx->transform().SetParent(engine::Ptr<engine::Transform>(&tip->transform()), false);
    fx->transform().SetLocalPosition({0, 0, 0});
    fx->Play();
    return true;
}

}  // namespace Gorvane::Unit::MainHero::Tentacle::Behaviour
