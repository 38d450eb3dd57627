#pragma once
#include <memory>
#include <vector>

#include "engine/core/CallbackScope.h"
#include "engine/core/Delegate.h"

namespace engine {

// Multicast event. An invoke runs the list that was current when it began: listeners may add or
// remove themselves (or others) while called. The list is edited in place when no invoke is walking it
// (nor another event copied from this one shares it) and copied only then, so steady adds and removes
// reuse its storage.
template <class... A>
class Event {
public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener l) { Writable().push_back(std::move(l)); }
    // Removes the last equal listener, as multicast delegates do; absent listeners are ignored.
    void RemoveListener(const Listener& l) {
        if (!_list) return;
        for (auto it = _list->rbegin(); it != _list->rend(); ++it) {
            if (*it == l) {
                const auto at = std::distance(it, _list->rend()) - 1;
                List& list = Writable();
                list.erase(list.begin() + at);
                return;
            }
        }
    }
    void RemoveAllListeners() {
        if (_list && _list.use_count() == 1)
            _list->clear();
        else
            _list.reset();
    }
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
        if (!_list || _list->empty()) return;
        // A listener may destroy the event's owner (or what the arguments refer to) at once.
        const CallbackScope scope;
        // Held so an edit during the raise copies instead of changing what is being walked.
        const std::shared_ptr<const List> snapshot = _list;
        for (const auto& l : *snapshot)
            l(args...);
    }
    void operator()(A... args) const { Invoke(args...); }

    bool empty() const { return !_list || _list->empty(); }
    std::size_t size() const { return _list ? _list->size() : 0; }

private:
    using List = std::vector<Listener>;
    // The list to edit: this event's own, copied first when someone else holds it.
    List& Writable() {
        if (!_list)
            _list = std::make_shared<List>();
        else if (_list.use_count() > 1)
            _list = std::make_shared<List>(*_list);
        return *_list;
    }
    std::shared_ptr<List> _list;
};

}  // namespace engine
