#pragma once
#include <memory>
#include <vector>

#include "engine/core/CallbackScope.h"
#include "engine/core/Delegate.h"

namespace engine {

// Multicast event. Adding and removing swap in a new listener list, so an invoke runs the list that
// was current when it began: listeners may add or remove themselves (or others) while called.
template <class... A>
class Event {
public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener l) {
        auto next = std::make_shared<List>(_list ? *_list : List{});
        next->push_back(std::move(l));
        _list = std::move(next);
    }
    // Removes the last equal listener, as multicast delegates do; absent listeners are ignored.
    void RemoveListener(const Listener& l) {
        if (!_list) return;
        for (auto it = _list->rbegin(); it != _list->rend(); ++it) {
            if (*it == l) {
                auto next = std::make_shared<List>(*_list);
                next->erase(next->begin() + (std::distance(it, _list->rend()) - 1));
                _list = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }
    void RemoveAllListeners() { _list.reset(); }
    bool Contains(const Listener& l) const {
        if (!_list) return false;
        for (const auto& x : *_list)
            if (x == l) return true;
        return false;
    }

    Event& operator+=(Listener l) {
        AddListener(std::move(l));
        return *this;
    }
    Event& operator-=(const Listener& l) {
        RemoveListener(l);
        return *this;
    }

    void Invoke(A... args) const {
        if (!_list) return;
        // A listener may destroy the event's owner (or what the arguments refer to) at once.
        const CallbackScope scope;
        const std::shared_ptr<const List> snapshot = _list;
        for (const auto& l : *snapshot)
            l(args...);
    }
    void operator()(A... args) const { Invoke(args...); }

    bool empty() const { return !_list || _list->empty(); }
    std::size_t size() const { return _list ? _list->size() : 0; }

private:
    using List = std::vector<Listener>;
    std::shared_ptr<const List> _list;
};

}  // namespace engine
