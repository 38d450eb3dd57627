#pragma once
#include <cstdint>

#include "engine/core/Delegate.h"
#include "toolkit/events/ListenerKey.h"

namespace Quarn::Events::Data {

namespace detail {
std::uint64_t NextSubscriptionSerial();
}  // namespace detail

// One subscription: the listener, weakly, and its handler. Every subscription is a new record, so
// two records are equal only when they are copies of one subscription.
template <class T>
struct ListenerWeakReference {
    using Handler = engine::Delegate<void(const T&)>;

    ListenerKey weakListener;
    Handler eventHandler;
    std::uint64_t serial = 0;  // 0: the empty record

    static ListenerWeakReference Make(ListenerKey listener, Handler handler) {
        return {std::move(listener), std::move(handler), detail::NextSubscriptionSerial()};
    }
    bool IsDead() const { return weakListener.IsDead(); }
    explicit operator bool() const { return serial != 0; }
    friend bool operator==(const ListenerWeakReference& a, const ListenerWeakReference& b) {
        return a.serial == b.serial;
    }
};

}  // namespace Quarn::Events::Data
