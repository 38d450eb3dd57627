#pragma once
#include "foundation/observer/EObject.h"

namespace Tolvic::Utils::Singletons {

// The observable plain-object singleton: made at the first use of Instance, kept to the end.
template <class T>
class SingletonEObject : public Observer::EObject {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    SingletonEObject() = default;
    SingletonEObject(const SingletonEObject&) = delete;
    SingletonEObject& operator=(const SingletonEObject&) = delete;
};

}  // namespace Tolvic::Utils::Singletons
