#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HookMask.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"

namespace engine {

using SceneHandle = int;
inline constexpr SceneHandle kNoScene = 0;            // prototypes: templates outside every scene
inline constexpr SceneHandle kDontDestroyOnLoad = 1;  // kept across scene loads

// A named node of the scene: a transform, components and children. Owned by the world.
class GameObject final : public Object {
public:
    // A new active object in the active scene.
    static Ptr<GameObject> Create(std::string name = "GameObject");
    // The first active object of that name in the loaded scenes.
    static Ptr<GameObject> Find(std::string_view name);

    Transform& transform() const { return *_transform; }
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    SceneHandle scene() const;
    bool isPrototype() const { return scene() == kNoScene; }

    template <class T, class... Args>
    Ptr<T> AddComponent(Args&&... args);

    // The first component that is a T, by the integer ids of its class (TypeId.h): an id compare for
    // a final class, a byte of T's answers per component for the others.
    template <class T>
    Ptr<T> GetComponent() const {
        static_assert(std::is_base_of_v<Component, T>, "GetComponent looks for a component class");
        const TypeId* types = _types.data();
        const std::size_t n = _types.size();
        if constexpr (std::is_final_v<T>) {
            const TypeId id = TypeIdOf<T>();
            for (std::size_t i = 0; i < n; ++i)
                if (types[i] == id) return Ptr<T>(static_cast<T*>(_components[i].get()));
        } else {
            const std::uint8_t* answers = KindAnswersOf<T>();
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint8_t a = answers[types[i]];
                if (a == detail::KindRow::kNo) [[likely]]
                    continue;
                if (a == detail::KindRow::kYes || detail::Learn(KindRowOf<T>(), types[i], *_components[i]))
                    return Ptr<T>(static_cast<T*>(_components[i].get()));
            }
        }
        return {};
    }
    template <class T>
    std::vector<Ptr<T>> GetComponents() const {
        std::vector<Ptr<T>> out;
        AppendComponents<T>(out);
        return out;
    }
    template <class T>
    Ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ptr<T> GetComponentInParent(bool includeInactive = false) const;
    // f(T&) for the T components of this object and its descendants, in GetComponentsInChildren's
    // order, without building the list. f must not add, remove or reparent objects.
    template <class T, class F>
    void ForEachComponentInChildren(bool includeInactive, F&& f) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // The hooks any of its components overrides: lets a dispatcher pass an object nobody listens on.
    std::uint32_t hookMask() const { return _hookMask; }
    // Adds a component built elsewhere (the data loader), with the hook mask and the id of its class.
    // The reference is only good while the component lives (its Awake may destroy it): `handle`
    // receives its handle, to check that.
    Component& AddComponentInstance(std::unique_ptr<Component> c, std::uint32_t hookMask, TypeId type,
                                    ObjectHandle* handle = nullptr);

private:
    friend class World;
    friend class Transform;
    GameObject() : Object(detail::ObjectKind::GameObject) {}

    template <class T, class F>
    void VisitChildren(bool includeInactive, F&& f) const;
    template <class T>
    void AppendComponents(std::vector<Ptr<T>>& out) const {
        for (std::size_t i = 0; i < _types.size(); ++i)
            if (IsKind<T>(_types[i], *_components[i])) out.emplace_back(static_cast<T*>(_components[i].get()));
    }

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<TypeId> _types;  // beside _components: each one's class id, scanned by GetComponent
    std::uint32_t _hookMask = 0;  // union of its components' hook masks
    SceneHandle _scene = kNoScene;  // meaningful on roots; children take their root's
    int _layer = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
};

template <class T, class... Args>
Ptr<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    ObjectHandle h;
    AddComponentInstance(std::move(c), HookMaskOf<T>(), TypeIdOf<T>(), &h);
    return Ptr<T>::FromHandle(h);  // empty when its Awake destroyed it
}

template <class T, class F>
void GameObject::VisitChildren(bool includeInactive, F&& f) const {
    // Depth first, this object first, children in sibling order.
    if (!includeInactive && !_activeInHierarchy) return;
    if (!f(*this)) return;
    for (Transform* child : _transform->children()) {
        const GameObject& go = child->gameObject();
        go.VisitChildren<T>(includeInactive, f);
    }
}

template <class T>
Ptr<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    Ptr<T> found;
    VisitChildren<T>(includeInactive, [&](const GameObject& go) {
        if (found) return false;
        found = go.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<Ptr<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ptr<T>> out;
    VisitChildren<T>(includeInactive, [&](const GameObject& go) {
        go.AppendComponents<T>(out);
        return true;
    });
    return out;
}

template <class T, class F>
void GameObject::ForEachComponentInChildren(bool includeInactive, F&& f) const {
    VisitChildren<T>(includeInactive, [&](const GameObject& go) {
        for (std::size_t i = 0; i < go._types.size(); ++i)
            if (IsKind<T>(go._types[i], *go._components[i])) f(static_cast<T&>(*go._components[i]));
        return true;
    });
}

template <class T>
Ptr<T> GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->parentRaw()) {
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go._activeInHierarchy) continue;
        if (auto p = go.GetComponent<T>()) return p;
    }
    return {};
}

}  // namespace engine
