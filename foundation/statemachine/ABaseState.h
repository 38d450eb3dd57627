#pragma once
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Debug.h"
#include "foundation/observer/Pack.h"
#include "foundation/statemachine/IBaseState.h"
#include "foundation/utils/TypeName.h"

namespace Tolvic::StateMachine {

// Base of a family's states. T is the owner (an IStateObject<TU>), U the family's state base class
// (derived from this), TU the family's state interface (derived from IBaseState). A state switches
// its owner itself; the old state's exit work always finishes before the new state's entry work.
template <class T, class U, class TU>
class ABaseState : public TU {
    static_assert(std::is_base_of_v<IBaseState, TU>, "the family interface must extend IBaseState");

public:
    explicit ABaseState(T& owner) : _stateOwner(&owner) {}

    T& StateOwner() const { return *_stateOwner; }

    // The states this one may switch to by type; filled by the owner once every state exists.
    const std::vector<U*>& AvailableStates() const { return _availableStates; }
    void SetAvailableStates(std::vector<U*> states) { _availableStates = std::move(states); }

    void Enable() override { Enabled(); }
    void Enable(const Observer::Pack& data) override { Enabled(data); }
    void Disable() override { Disabled(); }

    // Switch to a given state, allowed or not.
    void GotoState(U* state) { SwitchTo(state, nullptr); }
    void GotoState(U* state, const Observer::Pack& data) { SwitchTo(state, &data); }

    // Switch to the allowed state whose class is exactly X (a subclass does not count). When none is
    // allowed the old state stays disabled and current, an error is logged and false returned.
    template <class X>
    bool GotoState() {
        return SwitchToType<X>(nullptr);
    }
    template <class X>
    bool GotoState(const Observer::Pack& pack) {
        return SwitchToType<X>(&pack);
    }

protected:
    virtual void Enabled() = 0;
    virtual void Enabled(const Observer::Pack& data) = 0;
    virtual void Disabled() = 0;

private:
    template <class X>
    static bool IsExactType(const U* state) {
        return state && typeid(*state) == typeid(X);
    }

    void LeaveCurrent() {
        if (TU* current = _stateOwner->CurrentState()) {
            _stateOwner->SetPreviousState(current);
            current->Disable();
        }
    }

    static void Enter(TU* state, const Observer::Pack* data) {
        if (data)
            state->Enable(*data);
        else
            state->Enable();
    }

    void SwitchTo(U* state, const Observer::Pack* data) {
        LeaveCurrent();
        TU* next = state;
        _stateOwner->SetCurrentState(next);
        if (next) Enter(next, data);
    }

    template <class X>
    bool SwitchToType(const Observer::Pack* data) {
        LeaveCurrent();
        for (U* state : _availableStates) {
            if (!IsExactType<X>(state)) continue;
            TU* next = state;
            _stateOwner->SetCurrentState(next);
            Enter(next, data);
            return true;
        }
        engine::Debug::LogError("{0} is not an available state to switch to from {1}",
                                Utils::FullTypeName<X>(), Utils::FullTypeName(typeid(*this)));
        return false;
    }

    T* _stateOwner;
    std::vector<U*> _availableStates;
};

}  // namespace Tolvic::StateMachine
