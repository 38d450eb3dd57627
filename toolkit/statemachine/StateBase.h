/*
 * Stores what Init passes in, so that a concrete state can reach its owner, context and machine.
 */
#pragma once
#include "toolkit/statemachine/IBaseState.h"
#include "toolkit/statemachine/StateMachineClass.h"

namespace Quarn::StateMachine {

template <class TOwner, class TContext>
class StateBase : public IBaseState<TOwner, TContext> {
public:
    void Init(StateMachineClass<TOwner, TContext>& stateMachine, TOwner* owner, TContext context) override {
        StateMachine = &stateMachine;
        Owner = owner;
        Context = std::move(context);
        // Runs after the fields are set, but before the machine has filed this state.
        OnCreated();
    }
    virtual void OnCreated() {}

    TOwner* Owner = nullptr;
    TContext Context{};
    StateMachineClass<TOwner, TContext>* StateMachine = nullptr;

protected:
    template <class TState>
    void GotoState() {
        // Runs this state's Exit and the target's Enter before returning.
        if (StateMachine) StateMachine->template GotoState<TState>();
    }
};

}  // namespace Quarn::StateMachine
