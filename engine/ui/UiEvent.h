#pragma once
#include "engine/core/Event.h"

namespace engine {

// A UI event: listeners set in the editor stay, listeners added at run time can be removed.
// RemoveAllListeners drops only the run-time ones, as screens rely on when they detach handlers.
template <class... A>
class UiEvent {
public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener l) { _runtime.AddListener(std::move(l)); }
    void RemoveListener(const Listener& l) { _runtime.RemoveListener(l); }
    void RemoveAllListeners() { _runtime.RemoveAllListeners(); }
    void AddPersistentListener(Listener l) { _persistent.AddListener(std::move(l)); }
    int GetPersistentEventCount() const { return static_cast<int>(_persistent.size()); }
    int listenerCount() const { return static_cast<int>(_persistent.size() + _runtime.size()); }
    bool empty() const { return _persistent.empty() && _runtime.empty(); }

    void Invoke(A... args) const {
        _persistent.Invoke(args...);
        _runtime.Invoke(args...);
    }

private:
    Event<A...> _persistent;
    Event<A...> _runtime;
};

}  // namespace engine
