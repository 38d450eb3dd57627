#pragma once
// What game code does with the object world: destroy, keep across scene loads, find by type.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace engine {

void Destroy(Object* o, float delay = 0);
inline void Destroy(const Ptr<Object>& o, float delay = 0) {
    Destroy(o.get(), delay);
}
template <class T>
void Destroy(const Ptr<T>& o, float delay = 0) {
    Destroy(static_cast<Object*>(o.get()), delay);
}
void DestroyImmediate(Object* o);
void DontDestroyOnLoad(GameObject* go);
inline void DontDestroyOnLoad(const Ptr<GameObject>& go) {
    DontDestroyOnLoad(go.get());
}

namespace detail {
// Calls `visit(context, go)` for every live object of the loaded scenes, active ones only unless
// includeInactive; stops early when `visit` returns false.
void VisitSceneObjects(bool includeInactive, void* context, bool (*visit)(void*, GameObject&));
}  // namespace detail

// Components of a type in the loaded scenes; only those on active objects unless includeInactive.
template <class T>
std::vector<Ptr<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Ptr<T>> out;
    detail::VisitSceneObjects(includeInactive, &out, [](void* ctx, GameObject& go) {
        auto& found = *static_cast<std::vector<Ptr<T>>*>(ctx);
        for (auto& c : go.template GetComponents<T>())
            found.push_back(std::move(c));
        return true;
    });
    return out;
}
template <class T>
Ptr<T> FindObjectOfType(bool includeInactive = false) {
    Ptr<T> found;
    detail::VisitSceneObjects(includeInactive, &found, [](void* ctx, GameObject& go) {
        auto& first = *static_cast<Ptr<T>*>(ctx);
        first = go.template GetComponent<T>();
        return !first;
    });
    return found;
}

}  // namespace engine
