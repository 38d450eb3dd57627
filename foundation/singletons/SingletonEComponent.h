#pragma once
#include "engine/core/Ptr.h"
#include "engine/core/Objects.h"
#include "foundation/EComponent.h"

// The observable scene-component singleton: only looked up in the loaded scenes, never created.
template <class T>
class SingletonEComponent : public EComponent {
public:
    // Empty when no T is in the loaded scenes.
    static engine::Ptr<T> Instance() {
        if (s_instance == nullptr) s_instance = engine::FindObjectOfType<T>();
        return s_instance;
    }

private:
    static inline engine::Ptr<T> s_instance;
};
