#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Objects.h"
#include "foundation/utils/TypeName.h"

// A scene-component singleton: the first active T in the loaded scenes, or, when there is none, a T
// on a new object named after T's full type name. It lives as long as its object; the next read
// after that object is destroyed finds or makes another. It is not kept across scene loads.
template <class T>
class SingletonComponent : public engine::Behaviour {
public:
    static engine::Ptr<T> Instance() {
        if (s_instance == nullptr) s_instance = engine::FindObjectOfType<T>();
        if (s_instance == nullptr) {
            auto go = engine::GameObject::Create(Tolvic::Utils::FullTypeName<T>());
            s_instance = go->template AddComponent<T>();
        }
        return s_instance;
    }

private:
    static inline engine::Ptr<T> s_instance;
};
