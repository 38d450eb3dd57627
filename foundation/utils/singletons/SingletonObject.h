#pragma once

namespace Tolvic::Utils::Singletons {

// A plain-object singleton, made with T's parameterless constructor at the first use of Instance and
// kept to the end of the process.
template <class T>
class SingletonObject {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    SingletonObject() = default;
    ~SingletonObject() = default;
    SingletonObject(const SingletonObject&) = delete;
    SingletonObject& operator=(const SingletonObject&) = delete;
};

}  // namespace Tolvic::Utils::Singletons
