#pragma once
#include <memory>

#include "engine/core/Debug.h"
#include "toolkit/singleton/FullTypeName.h"

namespace Quarn::Singleton {

// A plain-object singleton, made on first use of Instance(). A second T made by hand only warns:
// the first stays the instance.
template <class T>
class SingletonClass {
public:
    static T& Instance() {
        if (!m_instance) {
            s_owned = std::unique_ptr<T>(new T());
            // T's constructor ran ours, which made it the instance.
        }
        return static_cast<T&>(*m_instance);
    }
    static bool HasInstance() { return m_instance != nullptr; }

    SingletonClass(const SingletonClass&) = delete;
    SingletonClass& operator=(const SingletonClass&) = delete;

protected:
    SingletonClass() {
        if (m_instance) {
            engine::Debug::LogWarning("Can't create {0}, because he alreade existed.", FullTypeName<T>());
            return;
        }
        // Stored as the base: the T part is not built yet while this constructor runs.
        m_instance = this;
    }
    virtual ~SingletonClass() {
        if (m_instance == this) m_instance = nullptr;
    }

private:
    static inline SingletonClass* m_instance = nullptr;
    static inline std::unique_ptr<T> s_owned;
};

}  // namespace Quarn::Singleton
