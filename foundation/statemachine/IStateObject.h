#pragma once

namespace Tolvic::StateMachine {

// An owner of a state machine; TW is the family's state interface. States are owned by the owner and
// referred to here without ownership.
template <class TW>
class IStateObject {
public:
    virtual ~IStateObject() = default;
    virtual TW* CurrentState() const = 0;
    virtual void SetCurrentState(TW* state) = 0;
    virtual void SetPreviousState(TW* state) = 0;
};

}  // namespace Tolvic::StateMachine
