#pragma once
#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Reflect.h"

namespace Quarn::UI {

ENGINE_ENUM(UIEvent, int, Show = 0, Hide = 1, HideAll = 2, RefreshData = 3)

namespace detail {

// Window managers of one enumeration that want data events of a type before anybody has named the
// (enumeration, data) pair. Only code that knows both can subscribe on the bus, and a data event's
// payload is made by such code, so the payload's constructor completes the subscriptions.
template <class TEnum>
class DataEventTypes {
public:
    using Subscriber = void (*)(void* manager);
    struct Waiting {
        void* manager;
        std::type_index type;
    };

    template <class TData>
    static void Declare(Subscriber how) {
        auto& known = Known();
        if (known.contains(typeid(TData))) return;
        known.emplace(typeid(TData), how);
        auto& waiting = Wanting();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (waiting[i].type != typeid(TData)) continue;
            const Waiting w = waiting[i];
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i--));
            how(w.manager);
        }
    }
    static Subscriber Find(std::type_index type) {
        const auto it = Known().find(type);
        return it == Known().end() ? nullptr : it->second;
    }
    static void Want(const Waiting& w) { Wanting().push_back(w); }
    static void Forget(void* manager) {
        std::erase_if(Wanting(), [manager](const Waiting& w) { return w.manager == manager; });
    }

private:
    static std::unordered_map<std::type_index, Subscriber>& Known() {
        static std::unordered_map<std::type_index, Subscriber> known;
        return known;
    }
    static std::vector<Waiting>& Wanting() {
        static std::vector<Waiting> wanting;
        return wanting;
    }
};

}  // namespace detail

template <class TEnum, class... TData>
struct ScreenEvent;

// A window event on the global bus.
template <class TEnum>
struct ScreenEvent<TEnum> {
    TEnum screen{};
    UIEvent eventType{};
    explicit ScreenEvent(UIEvent type) : eventType(type) {}
    ScreenEvent(TEnum s, UIEvent type) : screen(s), eventType(type) {}
};

template <class TEnum>
class UIManagerBase;

// A window event with data on the global bus.
template <class TEnum, class TData>
struct ScreenEvent<TEnum, TData> {
    TEnum screen{};
    UIEvent eventType{};
    TData data{};
    explicit ScreenEvent(UIEvent type) : eventType(type) { Declare(); }
    ScreenEvent(TEnum s, UIEvent type, TData d) : screen(s), eventType(type), data(std::move(d)) {
        Declare();
    }

private:
    static void Declare() {
        detail::DataEventTypes<TEnum>::template Declare<TData>(
            [](void* m) { static_cast<UIManagerBase<TEnum>*>(m)->template RegisterDataListener<TData>(); });
    }
};

}  // namespace Quarn::UI
