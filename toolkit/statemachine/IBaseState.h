/*
 * Declares the calls a state receives: Init when it is added, then Exit and Enter on a switch.
 */
#pragma once

namespace Quarn::StateMachine {

template <class TOwner, class TContext>
class StateMachineClass;

// A state of a type-keyed machine.
template <class TOwner, class TContext>
class IBaseState {
public:
    // Virtual because the machine deletes its states through this type.
    virtual ~IBaseState() = default;
    virtual void Init(StateMachineClass<TOwner, TContext>& stateMachine, TOwner* owner, TContext context) = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

}  // namespace Quarn::StateMachine
