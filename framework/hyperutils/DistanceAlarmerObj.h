#pragma once
#include <memory>

#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "foundation/EComponent.h"
#include "foundation/statemachine/IStateObject.h"
#include "framework/hyperutils/DistanceAlarmerStates.h"

namespace HyperUtils::DistanceAlarmer {

// Tells its observers when a target comes near: Process_End_Start every frame the target is within
// 1.35 units, then Process_End_Finish once it is within the given distance. One SetTarget per cycle.
class DistanceAlarmerObj : public EComponent,
                           public Tolvic::StateMachine::IStateObject<States::Ibase_dAlarmer> {
public:
    static constexpr float kNearDistance = 1.35f;

    void SetTarget(engine::Ptr<engine::Transform> target, float minDistance);

    States::Ibase_dAlarmer* CurrentState() const override { return _currState; }
    void SetCurrentState(States::Ibase_dAlarmer* state) override { _currState = state; }
    void SetPreviousState(States::Ibase_dAlarmer* state) override { _prevState = state; }
    States::Ibase_dAlarmer* PreviousState() const { return _prevState; }

    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<States::Sleep> _sleep;
    std::unique_ptr<States::Targeting> _targeting;
    std::unique_ptr<States::OnTargetTouch> _touch;
    States::Ibase_dAlarmer* _currState = nullptr;
    States::Ibase_dAlarmer* _prevState = nullptr;
};

}  // namespace HyperUtils::DistanceAlarmer
