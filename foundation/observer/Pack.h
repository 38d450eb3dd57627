#pragma once
#include <any>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "foundation/observer/PackValues.h"

namespace Tolvic::Observer {

// Several values travelling in one payload; each sender fixes what sits at which position.
struct Pack {
    PackValues Parameters;

    Pack() = default;
    explicit Pack(std::vector<std::any> parameters) : Parameters(std::move(parameters)) {}
    Pack(std::initializer_list<std::any> parameters) : Parameters(parameters) {}

    std::size_t size() const { return Parameters.size(); }

    // The parameter at `index` when it holds a T; nullptr when it is missing or of another type, so
    // readers can check a position before they use it.
    template <class T>
    const T* Get(std::size_t index) const {
        return index < Parameters.size() ? std::any_cast<T>(&Parameters[index]) : nullptr;
    }
    template <class T>
    T* Get(std::size_t index) {
        return index < Parameters.size() ? std::any_cast<T>(&Parameters[index]) : nullptr;
    }
};

}  // namespace Tolvic::Observer
