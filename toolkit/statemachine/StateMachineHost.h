#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "toolkit/statemachine/StateMachineClass.h"

namespace Quarn::StateMachine {

// A scene component that runs a type-keyed machine with itself as owner (when it is a TOwner).
template <class TOwner, class TContext>
class StateMachineHost : public engine::Behaviour {
public:
    using Machine = StateMachineClass<TOwner, TContext>;

    Machine& StateMachine() {
        // A base-class constructor cannot see the derived type, so the owner is bound on first use.
        if (!_ownerBound) {
            _ownerBound = true;
            nestedOwner = dynamic_cast<TOwner*>(this);
            _stateMachine.BindOwner(nestedOwner);
        }
        return _stateMachine;
    }
    IBaseState<TOwner, TContext>* CurrState() { return StateMachine().CurrState(); }

protected:
    template <class TState>
    void AddState(TContext context) {
        StateMachine().template AddState<TState>(std::move(context));
    }
    template <class TState>
    void AddState(TContext context, std::unique_ptr<IBaseState<TOwner, TContext>> state) {
        StateMachine().template AddState<TState>(std::move(context), std::move(state));
    }
    template <class TState>
    void GotoState() {
        StateMachine().template GotoState<TState>();
    }

    TOwner* nestedOwner = nullptr;

private:
    Machine _stateMachine{nullptr};
    bool _ownerBound = false;
};

}  // namespace Quarn::StateMachine
