#pragma once
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "foundation/statemachine/ABaseState.h"
#include "foundation/statemachine/IBaseState.h"

namespace HyperUtils::DistanceAlarmer {
class DistanceAlarmerObj;
}  // namespace HyperUtils::DistanceAlarmer

namespace HyperUtils::DistanceAlarmer::States {

class Ibase_dAlarmer : public Tolvic::StateMachine::IBaseState {
public:
    virtual void OnSetTarget(engine::Ptr<engine::Transform> target, float minDistance) = 0;
    virtual void OnFrameUpdate() = 0;
};

// Hooks do nothing unless a state says otherwise.
class Abase_dAlarmer
    : public Tolvic::StateMachine::ABaseState<DistanceAlarmerObj, Abase_dAlarmer, Ibase_dAlarmer> {
public:
    using ABaseState::ABaseState;
    void OnSetTarget(engine::Ptr<engine::Transform>, float) override {}
    void OnFrameUpdate() override {}

protected:
    void Enabled() override {}
    void Enabled(const Tolvic::Observer::Pack&) override {}
    void Disabled() override {}
    // The first state this one may go to; every alarmer state has exactly one.
    Abase_dAlarmer* Next() const { return AvailableStates().empty() ? nullptr : AvailableStates().front(); }
};

class Sleep final : public Abase_dAlarmer {
public:
    using Abase_dAlarmer::Abase_dAlarmer;
    void OnSetTarget(engine::Ptr<engine::Transform> target, float minDistance) override;
};

class Targeting final : public Abase_dAlarmer {
public:
    using Abase_dAlarmer::Abase_dAlarmer;
    void OnFrameUpdate() override;

protected:
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    engine::Ptr<engine::Transform> _targetTransform;
    float _minDistance = 0;
};

class OnTargetTouch final : public Abase_dAlarmer {
public:
    using Abase_dAlarmer::Abase_dAlarmer;

protected:
    void Enabled() override;
};

}  // namespace HyperUtils::DistanceAlarmer::States
