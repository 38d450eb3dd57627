#pragma once
#include "engine/core/Behaviour.h"
#include "foundation/statemachine/IStateObject.h"

namespace Tolvic::StateMachine {

// A scene component that owns a state machine of interface U and holds a body object of type T.
template <class T, class U>
class AsmComponent : public engine::Behaviour, public IStateObject<U> {
public:
    T Body{};

    U* CurrentState() const override { return _currentState; }
    void SetCurrentState(U* state) override { _currentState = state; }
    void SetPreviousState(U* state) override { _previousState = state; }
    U* PreviousState() const { return _previousState; }

    // Makes `state` current and enables it; disables nothing and keeps the previous state.
    void SetAsFirstState(U* state) {
        _currentState = state;
        if (state) state->Enable();
    }

private:
    U* _currentState = nullptr;
    U* _previousState = nullptr;
};

}  // namespace Tolvic::StateMachine
