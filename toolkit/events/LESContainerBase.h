#pragma once
#include "toolkit/events/ILESComponent.h"
#include "toolkit/events/LESEventSelector.h"

namespace Quarn::Events {

// A selector with the callback a hub calls for it. Each reaction component derives its own
// container type from this, adding its reaction data. A copy (a cloned template) is unbound: the
// callback belongs to the listener that bound it.
class LESContainerBase : public Data::LESEventSelector, public ILESContainer {
public:
    LESContainerBase() = default;
    LESContainerBase(const LESContainerBase& other) : Data::LESEventSelector(other) {}
    // Moving (a list growing) keeps the binding: it is the same container in a new place.
    LESContainerBase(LESContainerBase&&) noexcept = default;
    LESContainerBase& operator=(LESContainerBase&&) noexcept = default;
    LESContainerBase& operator=(const LESContainerBase& other) {
        if (this != &other) {
            Data::LESEventSelector::operator=(other);
            _callback = {};
        }
        return *this;
    }

    const LESCallback& Callback() const override { return _callback; }
    std::int32_t EnumType() const override { return Data::LESEventSelector::EnumType(); }
    EnumValue GetEnumValue() const override { return Data::LESEventSelector::GetEnumValue(); }
    std::int64_t EventHashCode() const override { return Data::LESEventSelector::EventHashCode(); }
    void SetCallback(LESCallback callback) override { _callback = std::move(callback); }
    void HashEventCode() override { Data::LESEventSelector::HashEventCode(); }

private:
    LESCallback _callback;
};

}  // namespace Quarn::Events
