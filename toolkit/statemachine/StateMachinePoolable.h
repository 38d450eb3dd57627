#pragma once
#include <memory>

#include "toolkit/pools/PoolableComponent.h"
#include "toolkit/statemachine/StateMachineClass.h"

namespace Quarn::StateMachine {

// A pooled component that runs a type-keyed machine with itself as owner. The machine is made on the
// first AddState, so a pooled copy that never adds states costs nothing.
template <class TOwner, class TContext>
class StateMachinePoolable : public Pool::PoolableComponent<TOwner> {
public:
    using Machine = StateMachineClass<TOwner, TContext>;

    // Empty until the first AddState.
    Machine* StateMachine() const { return stateMachine.get(); }
    IBaseState<TOwner, TContext>* CurrState() const {
        return stateMachine ? stateMachine->CurrState() : nullptr;
    }

    bool EnableLog() const { return enableLog; }
    void SetEnableLog(bool enable) {
        enableLog = enable;
        OnEnableLogChanged();
    }

    template <class V>
    void Fields(V& v) {
        v("enableLog", enableLog);
    }

protected:
    void TryInit() {
        if (stateMachine) return;
        nestedOwner = dynamic_cast<TOwner*>(this);
        stateMachine = std::make_unique<Machine>(nestedOwner);
        OnEnableLogChanged();
    }
    void OnEnableLogChanged() {
        if (stateMachine) stateMachine->SetEnableLog(enableLog);
    }

    template <class TState>
    void AddState(TContext context) {
        TryInit();
        stateMachine->template AddState<TState>(std::move(context));
    }
    template <class TState>
    void AddState(TContext context, std::unique_ptr<IBaseState<TOwner, TContext>> state) {
        TryInit();
        stateMachine->template AddState<TState>(std::move(context), std::move(state));
    }
    // Nothing before the first AddState.
    template <class TState>
    void GotoState() {
        if (stateMachine) stateMachine->template GotoState<TState>();
    }

    bool enableLog = false;
    TOwner* nestedOwner = nullptr;
    std::unique_ptr<Machine> stateMachine;
};

}  // namespace Quarn::StateMachine
