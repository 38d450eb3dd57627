/*
 * Stores a value behind read-only and writable interfaces and keeps a list of callbacks to run on
 * request. Code handed the read-only interface can read and subscribe but cannot store. Callbacks
 * run only through the forced store, so subscribing gives no first call with the current value.
 */
#pragma once
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace Quarn::Reactive {

template <class T>
class IReadOnlyReactiveProperty {
public:
    using Callback = engine::Delegate<void(const T&)>;
    virtual ~IReadOnlyReactiveProperty() = default;
    virtual const T& Value() const = 0;
    virtual void Subscribe(Callback callback) = 0;
    virtual void Unsubscribe(const Callback& callback) = 0;
};

template <class T>
class IReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    virtual void SetValue(T value) = 0;
    virtual void SetValueAndForceNotify(T value) = 0;
};

// A value with change subscribers. Plain stores are silent; only the forced store notifies.
template <class T>
class ReactiveProperty final : public IReactiveProperty<T> {
public:
    using typename IReadOnlyReactiveProperty<T>::Callback;

    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) { SetValue(std::move(value)); }
    ~ReactiveProperty() override { Dispose(); }

    const T& Value() const override { return _value; }
    void SetValue(T value) override { _value = std::move(value); }
    // No comparison with the old value is made: storing 5 over 5 still notifies. The store comes
    // first, so a callback that reads Value() finds the new one.
    void SetValueAndForceNotify(T value) override {
        _value = std::move(value);
        if (!OnPropertyChanged.empty()) OnPropertyChanged.Invoke(_value);
    }
    void Subscribe(Callback callback) override { OnPropertyChanged.AddListener(std::move(callback)); }
    void Unsubscribe(const Callback& callback) override { OnPropertyChanged.RemoveListener(callback); }
    // Drops the subscribers but keeps the value.
    void Dispose() { OnPropertyChanged.RemoveAllListeners(); }

    engine::Event<const T&> OnPropertyChanged;

private:
    T _value{};
};

}  // namespace Quarn::Reactive
