#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"

namespace engine {

namespace {

// Source to copy, filled while the tree is built and then sorted once: one buffer for the whole
// tree instead of a hash node per object and component.
class TreeMap final : public CloneMap {
public:
    TreeMap() { _map.reserve(64); }
    // Empty again for the next tree, keeping the buffer.
    void Clear() {
        _map.clear();
        _sealed = false;
    }
    ObjectHandle Map(ObjectHandle source) const override {
        const ObjectHandle* copy = Find(source);
        return copy ? *copy : source;
    }
    // Only copies: a source the tree left out has none.
    ObjectHandle CopyOf(ObjectHandle source) const {
        const ObjectHandle* copy = Find(source);
        return copy ? *copy : ObjectHandle{};
    }
    void Add(const Object& from, const Object& to) { _map.push_back({Key(from.handle()), to.handle()}); }
    // Called once the tree is built, before the first look-up.
    void Seal() {
        std::sort(_map.begin(), _map.end(), [](const Entry& x, const Entry& y) { return x.key < y.key; });
        _sealed = true;
    }

private:
    struct Entry {
        std::uint64_t key;
        ObjectHandle copy;
    };
    static std::uint64_t Key(ObjectHandle h) { return (std::uint64_t{h.index} << 32) | h.generation; }
    const ObjectHandle* Find(ObjectHandle source) const {
        assert(_sealed && "TreeMap looked up before Seal");
        const std::uint64_t k = Key(source);
        auto it = std::lower_bound(_map.begin(), _map.end(), k,
                                   [](const Entry& e, std::uint64_t key) { return e.key < key; });
        return it != _map.end() && it->key == k ? &it->copy : nullptr;
    }
    std::vector<Entry> _map;
    bool _sealed = false;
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

// The map and pairs of the tree being built, kept from one copy to the next so a copy allocates only its
// objects. Building calls no game code, so only a copy made while one is built (a clone hook that
// copies) takes fresh buffers.
class BuildBuffers {
public:
    static BuildBuffers& Instance() {
        static BuildBuffers buffers;
        return buffers;
    }
    bool busy = false;
    TreeMap map;
    std::vector<Pair> pairs;
};

// Takes the kept buffers when free, or the caller's own.
class BuffersInUse {
public:
    BuffersInUse() : _kept(!BuildBuffers::Instance().busy) {
        if (!_kept) {
            _map.emplace();
            return;
        }
        BuildBuffers& b = BuildBuffers::Instance();
        b.busy = true;
        b.map.Clear();
        b.pairs.clear();
    }
    ~BuffersInUse() {
        if (_kept) BuildBuffers::Instance().busy = false;
    }
    BuffersInUse(const BuffersInUse&) = delete;
    BuffersInUse& operator=(const BuffersInUse&) = delete;
    TreeMap& map() { return _kept ? BuildBuffers::Instance().map : *_map; }
    std::vector<Pair>& pairs() { return _kept ? BuildBuffers::Instance().pairs : _pairs; }

private:
    bool _kept;
    std::optional<TreeMap> _map;
    std::vector<Pair> _pairs;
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

// The copy of `original`'s tree, built outside every scene and not woken; `copyOf` receives the
// copy of a component in it.
GameObject* Build(World& w, const GameObject& original, const Component* component, ObjectHandle* copyOf) {
    BuffersInUse buffers;
    TreeMap& map = buffers.map();
    std::vector<Pair>& pairs = buffers.pairs();
    GameObject& root = CloneTree(w, original, nullptr, map, pairs);
    map.Seal();
    root.SetName(fmt::format("{}(Clone)", original.name()));
    for (const Pair& p : pairs)
        if (p.info->clone) p.info->clone(*p.from, *p.to, map);
    if (copyOf && component) *copyOf = map.CopyOf(component->handle());
    return &root;
}

// Puts a built tree under `parent` (or into the active scene), places it and wakes it.
GameObject* Wake(World& w, GameObject& root, Transform* parent, const Vector3* position,
                 const Quaternion* rotation, const Vector3* worldPos, const Quaternion* worldRot) {
    w.AttachBuiltTree(root, parent, parent ? kNoScene : w.activeScene());
    if (position) {
        root.transform().SetPosition(*position);
        root.transform().SetRotation(*rotation);
    } else if (worldPos && parent) {
        root.transform().SetPosition(*worldPos);
        root.transform().SetRotation(*worldRot);
    }
    const ObjectHandle h = root.handle();
    GameObject* const roots[] = {&root};
    w.ActivateBuiltTrees(roots);
    return static_cast<GameObject*>(w.Resolve(h));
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
    GameObject* root = Build(*w, *original, component, copyOf);
    const Transform& src = original->transform();
    const Vector3 worldPos = src.position();
    const Quaternion worldRot = src.rotation();
    return Wake(*w, *root, parentPtr.get(), position, rotation, worldSpace ? &worldPos : nullptr, &worldRot);
}

}  // namespace

GameObject& CloneUnwoken(const GameObject& original, Transform* parent) {
    BuffersInUse buffers;
    TreeMap& map = buffers.map();
    std::vector<Pair>& pairs = buffers.pairs();
    GameObject& root = CloneTree(*World::Current(), original, parent, map, pairs);
    map.Seal();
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

Ptr<GameObject> BuildCopy(const Ptr<GameObject>& original) {
    World* w = World::Current();
    if (!original || !w) {
        Debug::LogError("BuildCopy: the object to copy is missing (null or destroyed)");
        return nullptr;
    }
    return Ptr<GameObject>(Build(*w, *original, nullptr, nullptr));
}

bool WakeCopy(const Ptr<GameObject>& copy, const Vector3& position, const Quaternion& rotation,
              const Ptr<Transform>& parent) {
    World* w = World::Current();
    if (!copy || !w) {
        Debug::LogWarning("WakeCopy: the built copy is gone");
        return false;
    }
    if (copy->scene() != kNoScene || copy->transform().parentRaw()) {
        Debug::LogWarning("WakeCopy: '{}' is already woken", copy->name());
        return false;
    }
    return Wake(*w, *copy, parent.get(), &position, &rotation, nullptr, nullptr) != nullptr;
}

namespace detail {
// A component can be copied only with its registered class; `who` names the caller in the log.
static bool Copyable(const Component* original, const char* who) {
    if (!original || !World::Current()) {
        Debug::LogError("{}: the object to copy is missing (null or destroyed)", who);
        return false;
    }
    if (!ComponentInfo(*original)) {
        Debug::LogError("{}: '{}' has a component of unregistered class {}; nothing is copied", who,
                        ObjectPath(original->gameObject()), typeid(*original).name());
        return false;
    }
    return true;
}

Component* BuildComponentCopy(const Component* original) {
    if (!Copyable(original, "BuildCopy")) return nullptr;
    World* const w = World::Current();
    ObjectHandle copy{};
    Build(*w, original->gameObject(), original, &copy);
    return static_cast<Component*>(w->Resolve(copy));
}

Component* InstantiateComponent(const Component* original, const Ptr<Transform>& parent, bool worldSpace,
                                const Vector3* position, const Quaternion* rotation) {
    // The asked-for component cannot be copied: no copy to hand back, so no tree is made for it.
    if (!Copyable(original, "Instantiate")) return nullptr;
    ObjectHandle copy{};
    if (!Clone(&original->gameObject(), parent, worldSpace, position, rotation, original, &copy))
        return nullptr;
    // The copy may have been destroyed while it woke.
    if (copy.IsNull()) return nullptr;
    return static_cast<Component*>(World::Current()->Resolve(copy));
}
}  // namespace detail

}  // namespace engine
