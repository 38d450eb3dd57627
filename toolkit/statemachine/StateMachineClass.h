#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "toolkit/ShortTypeName.h"
#include "toolkit/statemachine/IBaseState.h"

namespace Quarn::StateMachine {

// States filed by their type; at most one state per type. Logs only when EnableLog is set.
template <class TOwner, class TContext>
class StateMachineClass {
public:
    using State = IBaseState<TOwner, TContext>;

    explicit StateMachineClass(TOwner* owner) : _owner(owner) {}
    StateMachineClass(const StateMachineClass&) = delete;
    StateMachineClass& operator=(const StateMachineClass&) = delete;

    TOwner* Owner() const { return _owner; }
    State* CurrState() const { return _currState; }
    void SetCurrState(State* state) { _currState = state; }
    bool EnableLog() const { return _enableLog; }
    void SetEnableLog(bool enable) { _enableLog = enable; }

    template <class TState>
    void AddState(TContext context) {
        if (states.contains(typeid(TState))) {
            WarnExisting<TState>();
            return;
        }
        AddState<TState>(std::move(context), std::make_unique<TState>());
    }

    // Files `state` under TState (the type argument, not the object's own type).
    template <class TState>
    void AddState(TContext context, std::unique_ptr<State> state) {
        if (states.contains(typeid(TState))) {
            WarnExisting<TState>();
            return;
        }
        state->Init(*this, _owner, std::move(context));
        states.emplace(typeid(TState), std::move(state));
        if (_enableLog)
            engine::Debug::Log("[{0}] State {1} added!", OwnerName(), detail::ShortTypeName<TState>());
    }

    template <class TState>
    void GotoState() {
        const auto it = states.find(typeid(TState));
        const std::string& target = detail::ShortTypeName<TState>();
        if (it == states.end()) {
            if (_enableLog)
                engine::Debug::Log("[{0}] {1} -x-> {2}. {2} not founded in added states.", OwnerName(),
                                   CurrentName(), target);
            return;
        }
        if (_enableLog) engine::Debug::Log("[{0}] {1} ---> {2}", OwnerName(), CurrentName(), target);
        // No guard against the current state: it exits and enters again.
        if (_currState) _currState->Exit();
        _currState = it->second.get();
        _currState->Enter();
    }

    std::unordered_map<std::type_index, std::unique_ptr<State>> states;

    // For hosts that are their own owner: the owner is known only once the host is fully built.
    void BindOwner(TOwner* owner) { _owner = owner; }

private:
    template <class TState>
    void WarnExisting() const {
        if (_enableLog)
            engine::Debug::LogWarning("[{0}] [AddState] State {1} already existed.", OwnerName(),
                                      detail::ShortTypeName<TState>());
    }
    static const std::string& OwnerName() { return detail::ShortTypeName<TOwner>(); }
    std::string CurrentName() const {
        return _currState ? detail::ShortTypeName(typeid(*_currState)) : "null";
    }

    TOwner* _owner = nullptr;
    State* _currState = nullptr;
    bool _enableLog = false;
};

}  // namespace Quarn::StateMachine
