#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Objects.h"
#include "toolkit/ShortTypeName.h"
#include "toolkit/singleton/FullTypeName.h"

namespace Quarn::Singleton {

// A scene-component singleton. Instance() makes one on a new object when none lives; a copy placed
// in a scene loaded later destroys its whole object. Kept across scene loads unless the type says not.
template <class T>
class SingletonSceneObject : public engine::Behaviour {
public:
    static engine::Ptr<T> Instance() {
        if (!m_instance) {
            auto go = engine::GameObject::Create(Quarn::detail::ShortTypeName<T>());
            engine::Ptr<T> made = go->template AddComponent<T>();
            // Its Awake registered it; an inactive scene would not have woken it yet.
            if (!m_instance) m_instance = made;
            engine::Debug::Log("Singleton with {0} created.", go->name());
        }
        return m_instance;
    }
    static bool HasInstance() { return m_instance != nullptr; }

    virtual bool KeepAcrossSceneLoads() const { return _keepAcrossSceneLoads; }

    void Awake() override { RegisterInstance(); }

protected:
    // Subclasses with creation work of their own call this first and stop when it returns false:
    // that object is a duplicate and is being destroyed.
    bool RegisterInstance() {
        if (T* live = m_instance.get()) {
            if (&live->gameObject() == &gameObject()) return live == static_cast<T*>(this);
            engine::Debug::Log("Singleton {0} already exist. This gameobject {1} will destroyed.",
                               FullTypeName<T>(), gameObject().name());
            _doomed = true;
            engine::Destroy(&gameObject());
            return false;
        }
        m_instance = engine::Ptr<T>(static_cast<T*>(this));
        if (KeepAcrossSceneLoads()) engine::DontDestroyOnLoad(&gameObject());
        return true;
    }
    // True once this duplicate asked for its own destruction.
    bool IsDoomed() const { return _doomed; }

private:
    static inline engine::Ptr<T> m_instance;
    bool _keepAcrossSceneLoads = true;
    bool _doomed = false;
};

}  // namespace Quarn::Singleton
