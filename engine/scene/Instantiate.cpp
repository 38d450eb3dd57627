#include "engine/scene/Instantiate.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"

namespace engine {

namespace {

class TreeMap final : public CloneMap {
public:
    ObjectHandle Map(ObjectHandle source) const override {
        auto it = _map.find(source);
        return it == _map.end() ? source : it->second;
    }
    // Only copies: a source the tree left out has none.
    ObjectHandle CopyOf(ObjectHandle source) const {
        auto it = _map.find(source);
        return it == _map.end() ? ObjectHandle{} : it->second;
    }
    void Add(const Object& from, const Object& to) { _map.emplace(from.handle(), to.handle()); }

private:
    std::unordered_map<ObjectHandle, ObjectHandle> _map;
};

const TypeInfo* ComponentInfo(const Component& c) {
    const TypeInfo* info = ComponentRegistry::Find(std::type_index(typeid(c)));
    return info && info->isComponent ? info : nullptr;
}

struct Pair {
    const Component* from;
    Component* to;
    const TypeInfo* info;
};

GameObject& CloneTree(World& w, const GameObject& src, Transform* parent, TreeMap& map,
                      std::vector<Pair>& pairs) {
    GameObject& go = w.CreateGameObject(src.name(), kNoScene);
    if (parent) go.transform().SetParent(Ptr<Transform>(parent), false);
    if (!src.activeSelf()) go.SetActive(false);
    go.SetLayer(src.layer());
    go.SetTag(src.tag());
    Transform& t = go.transform();
    const Transform& st = src.transform();
    t.SetLocalPosition(st.localPosition());
    t.SetLocalRotation(st.localRotation());
    t.SetLocalScale(st.localScale());
    map.Add(src, go);
    map.Add(st, t);
    for (const auto& c : src.components()) {
        if (c.get() == &st) continue;
        const Component& original = *c;
        const TypeInfo* info = ComponentInfo(original);
        if (!info) {
            Debug::LogError(
                "Instantiate: '{}' has a component of unregistered class {}; the copy goes without it",
                ObjectPath(src), typeid(original).name());
            continue;
        }
        std::unique_ptr<Object> made = info->create();
        std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
        Component& copy = go.AddComponentInstance(std::move(component), info->hookMask, info->typeId);
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled())
            static_cast<Behaviour&>(copy).SetEnabled(false);
        map.Add(*c, copy);
        pairs.push_back({c.get(), &copy, info});
    }
    for (const Transform* child : st.children())
        CloneTree(w, child->gameObject(), &t, map, pairs);
    return go;
}

// The copy of `original`, placed and woken; `copyOf` receives the copy of a component in it.
GameObject* Clone(const GameObject* original, const Ptr<Transform>& parentPtr, bool worldSpace,
                  const Vector3* position, const Quaternion* rotation, const Component* component,
                  ObjectHandle* copyOf) {
    World* w = World::Current();
    if (!original || !w) {
        Debug::LogError("Instantiate: the object to copy is missing (null or destroyed)");
        return nullptr;
    }
    Transform* parent = parentPtr.get();
    TreeMap map;
    std::vector<Pair> pairs;
    GameObject& root = CloneTree(*w, *original, nullptr, map, pairs);
    root.SetName(fmt::format("{}(Clone)", original->name()));
    for (const Pair& p : pairs)
        if (p.info->clone) p.info->clone(*p.from, *p.to, map);
    if (copyOf && component) *copyOf = map.CopyOf(component->handle());

    const Transform& src = original->transform();
    const Vector3 worldPos = src.position();
    const Quaternion worldRot = src.rotation();
    w->AttachBuiltTree(root, parent, parent ? kNoScene : w->activeScene());
    if (position) {
        root.transform().SetPosition(*position);
        root.transform().SetRotation(*rotation);
    } else if (worldSpace && parent) {
        root.transform().SetPosition(worldPos);
        root.transform().SetRotation(worldRot);
    }
    const ObjectHandle h = root.handle();
    w->ActivateBuiltTrees({&root});
    return static_cast<GameObject*>(w->Resolve(h));
}

}  // namespace

GameObject& CloneUnwoken(const GameObject& original, Transform* parent) {
    TreeMap map;
    std::vector<Pair> pairs;
    GameObject& root = CloneTree(*World::Current(), original, parent, map, pairs);
    for (const Pair& p : pairs)
        if (p.info->clone) p.info->clone(*p.from, *p.to, map);
    return root;
}

Ptr<GameObject> Instantiate(const Ptr<GameObject>& original) {
    return Ptr<GameObject>(Clone(original.get(), nullptr, false, nullptr, nullptr, nullptr, nullptr));
}

Ptr<GameObject> Instantiate(const Ptr<GameObject>& original, const Ptr<Transform>& parent,
                            bool instantiateInWorldSpace) {
    return Ptr<GameObject>(
        Clone(original.get(), parent, instantiateInWorldSpace, nullptr, nullptr, nullptr, nullptr));
}

Ptr<GameObject> Instantiate(const Ptr<GameObject>& original, const Vector3& position,
                            const Quaternion& rotation, const Ptr<Transform>& parent) {
    return Ptr<GameObject>(Clone(original.get(), parent, true, &position, &rotation, nullptr, nullptr));
}

namespace detail {
Component* InstantiateComponent(const Component* original, const Ptr<Transform>& parent, bool worldSpace,
                                const Vector3* position, const Quaternion* rotation) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is missing (null or destroyed)");
        return nullptr;
    }
    // The asked-for component cannot be copied: no copy to hand back, so no tree is made for it.
    if (!ComponentInfo(*original)) {
        Debug::LogError("Instantiate: '{}' has a component of unregistered class {}; nothing is copied",
                        ObjectPath(original->gameObject()), typeid(*original).name());
        return nullptr;
    }
    ObjectHandle copy{};
    if (!Clone(&original->gameObject(), parent, worldSpace, position, rotation, original, &copy))
        return nullptr;
    // The copy may have been destroyed while it woke.
    if (copy.IsNull()) return nullptr;
    return static_cast<Component*>(World::Current()->Resolve(copy));
}
}  // namespace detail

}  // namespace engine
