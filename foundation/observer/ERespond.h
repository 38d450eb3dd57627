#pragma once
#include <any>
#include <functional>
#include <type_traits>

#include "foundation/DispatchedType.h"
#include "foundation/observer/EBase.h"

namespace Tolvic::Observer {

// The record an observable component hands its listeners: a kind and one payload (or nothing).
class ERespond : public EBase {
public:
    template <class E>
    requires std::is_enum_v<E>
    explicit ERespond(E kind, std::any data = {}) : EBase(kind), _data(std::move(data)) {}
    // A request that listeners answer through `methOut`.
    template <class E>
    requires std::is_enum_v<E> ERespond(E kind, std::any data, std::function<void(std::any)> methOut)
        : EBase(kind), _data(std::move(data)), _methOut(std::move(methOut)) {}

    const std::any& Data() const { return _data; }
    // Reply callback for GetData requests; empty unless the sender gave one.
    const std::function<void(std::any)>& MethOut() const { return _methOut; }

    bool Is(DispatchedType kind) const {
        const auto* k = std::any_cast<DispatchedType>(&EnumType());
        return k && *k == kind;
    }
    // The payload as a T, or nullptr when the payload is empty or of another type.
    template <class T>
    const T* DataAs() const {
        return std::any_cast<T>(&_data);
    }

private:
    std::any _data;
    std::function<void(std::any)> _methOut;
};

}  // namespace Tolvic::Observer
