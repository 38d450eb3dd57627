#include "framework/hyperutils/DistanceAlarmerObj.h"

#include "foundation/DispatchedType.h"
#include "foundation/observer/ERespond.h"

namespace HyperUtils::DistanceAlarmer {

void DistanceAlarmerObj::Awake() {
    _sleep = std::make_unique<States::Sleep>(*this);
    _targeting = std::make_unique<States::Targeting>(*this);
    _touch = std::make_unique<States::OnTargetTouch>(*this);
    _sleep->SetAvailableStates({_targeting.get()});
    _targeting->SetAvailableStates({_touch.get()});
    _touch->SetAvailableStates({_sleep.get()});
    _currState = _sleep.get();
    _currState->Enable();
}

void DistanceAlarmerObj::SetTarget(engine::Ptr<engine::Transform> target, float minDistance) {
    if (_currState) _currState->OnSetTarget(target, minDistance);
}

void DistanceAlarmerObj::Update() {
    if (_currState) _currState->OnFrameUpdate();
}

namespace States {

void Sleep::OnSetTarget(engine::Ptr<engine::Transform> target, float minDistance) {
    if (Abase_dAlarmer* next = Next()) GotoState(next, Tolvic::Observer::Pack{target, minDistance});
}

void Targeting::Enabled(const Tolvic::Observer::Pack& data) {
    const auto* target = data.Get<engine::Ptr<engine::Transform>>(0);
    _targetTransform = target ? *target : nullptr;
    const auto* minDistance = data.Get<float>(1);
    _minDistance = minDistance ? *minDistance : 0.0f;
}

void Targeting::OnFrameUpdate() {
    // A target that is gone can never come near.
    engine::Transform* target = _targetTransform.get();
    if (!target) return;
    DistanceAlarmerObj& owner = StateOwner();
    const float d = glm::distance(owner.transform().position(), target->position());
    if (d <= DistanceAlarmerObj::kNearDistance)
        owner.DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Start));
    if (d <= _minDistance)
        if (Abase_dAlarmer* next = Next()) GotoState(next);
}

void OnTargetTouch::Enabled() {
    StateOwner().DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish));
    if (Abase_dAlarmer* next = Next()) GotoState(next);
}

}  // namespace States
}  // namespace HyperUtils::DistanceAlarmer
