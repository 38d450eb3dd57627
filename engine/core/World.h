#pragma once
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Objects.h"
#include "engine/core/System.h"
#include "engine/core/Systems.h"

namespace engine {

class Behaviour;
class Component;

// Owns every game object in a slot table and runs their lifecycle. One per Engine.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return s_current; }

    // --- objects ---
    GameObject& CreateGameObject(std::string name, SceneHandle scene);
    // Registers a non-scene object (an asset) so Ptr can reach it. The caller keeps ownership.
    void RegisterObject(Object& o);
    void UnregisterObject(Object& o);
    Object* Resolve(ObjectHandle h) const noexcept {
        if (h.index >= _slots.size()) return nullptr;
        const Slot& s = _slots[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }

    void Destroy(Object& o, float delay = 0);
    void DestroyImmediate(Object& o);
    void DontDestroyOnLoad(GameObject& go);

    // --- activation (called by GameObject / Behaviour / Transform) ---
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Behaviour& b, bool enabled);
    // `handle` (when given) receives the component's handle before its Awake runs.
    void OnComponentAdded(Component& c, ObjectHandle* handle = nullptr);
    void OnParentChanged(GameObject& go);
    // Runs Awake / OnEnable over a tree built while suspended (scene load, Instantiate).
    void ActivateTree(GameObject& root);
    // Scene loads and Instantiate: puts a tree built outside every scene (a kNoScene root) under a
    // parent or into a scene without waking it (each component hears OnTreeAttached, parents first);
    // ActivateBuiltTrees then marks every object of the trees
    // active before the first Awake, as a loaded scene or a fresh clone wakes.
    void AttachBuiltTree(GameObject& root, Transform* parent, SceneHandle scene);
    void ActivateBuiltTrees(std::span<GameObject* const> roots);

    // --- scenes ---
    SceneHandle activeScene() const { return _activeScene; }
    void SetActiveScene(SceneHandle s) { _activeScene = s; }
    void MoveToScene(GameObject& root, SceneHandle scene);
    void DestroyScene(SceneHandle scene);
    std::vector<GameObject*> RootObjects(SceneHandle scene) const;
    // Every live, non-prototype game object (in slot order).
    template <class F>
    void ForEachGameObject(F&& f) const {
        for (const Slot& s : _slots)
            if (s.owned && s.owned->_scene != kNoScene && s.object && !s.owned->transform().parentRaw())
                VisitTree(*s.owned, f);
    }

    // --- frame phases (called by Engine) ---
    void RunPendingStarts();
    void DispatchFixedUpdate();
    void DispatchUpdate();
    void DispatchLateUpdate();
    void ProcessDestroys();
    void DispatchApplicationQuit();
    void DispatchApplicationPause(bool paused);
    void DispatchApplicationFocus(bool focused);

    // --- systems ---
    // By the system class's integer id (TypeId.h): one array read.
    template <class T>
    T& GetSystem() {
        if (System* s = FindSystem(TypeIdOf<T>())) return static_cast<T&>(*s);
        return static_cast<T&>(AddSystem(TypeIdOf<T>(), std::make_unique<T>()));
    }
    template <class T>
    T* FindSystem() const {
        return static_cast<T*>(FindSystem(TypeIdOf<T>()));
    }
    System* FindSystem(TypeId type) const { return type < _systemsById.size() ? _systemsById[type] : nullptr; }
    System& AddSystem(TypeId type, std::unique_ptr<System> sys);
    const std::vector<System*>& systems() const { return _systemOrder; }

    // --- what systems hear (a system asks from its constructor) ---
    // OnEnabledChanged and OnDestroying for the components that are a T; no other component's news.
    template <class T>
    void WatchComponents(System& system) {
        WatchComponents(system, KindRowOf<T>());
    }
    // OnActiveChanged for every game object.
    void WatchActivation(System& system);
    // OnDestroying for objects that are neither game objects nor components (assets).
    void WatchAssets(System& system);

    // --- placement caches (Transform::Watch) ---
    // Changes when any watched transform's placement may have changed.
    std::uint64_t layoutStamp() const { return _layoutStamp; }
    std::uint64_t NextLayoutStamp() { return ++_layoutStamp; }
    std::vector<Transform*>& LayoutScratch() { return _layoutScratch; }

    std::size_t liveObjectCount() const { return _liveCount; }
    bool insideTeardown() const { return _tearingDown; }

private:
    struct Slot {
        Object* object = nullptr;
        std::unique_ptr<GameObject> owned;  // game objects are owned here; components by their object
        std::uint32_t generation = 0;
    };
    struct HookList {
        std::vector<Behaviour*> items;
        bool holes = false;
    };
    enum class WatchKind : std::uint8_t { Components, Activation, Assets };
    struct Watch {
        System* system;
        detail::KindRow* row;  // the components watched
        WatchKind kind;
    };
    struct TypeWatchers {
        using allocator_type = std::pmr::polymorphic_allocator<>;
        explicit TypeWatchers(const allocator_type& room) : systems(room) {}
        TypeWatchers(const TypeWatchers& o, const allocator_type& room) : systems(o.systems, room), version(o.version) {}
        TypeWatchers(TypeWatchers&& o, const allocator_type& room)
            : systems(std::move(o.systems), room), version(o.version) {}
        std::pmr::vector<System*> systems;
        std::uint32_t version = 0;
    };
    struct DelayedDestroy {
        ObjectHandle handle;
        double time;
    };

    template <class F>
    static void VisitTree(GameObject& go, F& f) {
        f(go);
        for (Transform* c : go.transform().children())
            VisitTree(c->gameObject(), f);
    }

    friend class CallbackScope;

    // Frees an object now, or when the outermost CallbackScope closes if one is open.
    void Release(std::unique_ptr<Object> o);
    void ReleaseDeferred();
    void Register(Object& o, std::unique_ptr<GameObject> owned);
    void FreeSlot(Object& o);
    void RefreshActive(GameObject& go, bool parentActive);
    void MarkActive(GameObject& go, bool parentActive, std::vector<GameObject*>& out);
    void EnsureAwake(Component& c);
    void DoEnable(Behaviour& b);
    void DoDisable(Behaviour& b);
    void AddToHooks(Behaviour& b);
    void RemoveFromHooks(Behaviour& b);
    void Dispatch(int list, const char* phase, void (Behaviour::*hook)());
    void Compact(int list);
    void DestroyGameObjectNow(GameObject& go);
    // The tree collected at [base, end) of the destroy lists.
    void DestroyCollected(GameObject& root, std::size_t base, std::size_t end);
    void DestroyComponentNow(Component& c);
    void CollectTree(GameObject& go, std::vector<GameObject*>& out);
    static Behaviour* AsBehaviour(Component& c);
    void WatchComponents(System& system, detail::KindRow& row);
    void RefreshWatchers() {
        if (_builtVersion != _watchVersion && _notifying == 0) [[unlikely]]
            RebuildWatchers();
    }
    void RebuildWatchers();
    // The systems that watch the class of `c`, worked out once per class.
    const std::pmr::vector<System*>& WatchersOf(const Component& c) {
        RefreshWatchers();
        const TypeId type = c.typeId();
        if (type < _watchersByType.size() && _watchersByType[type].version == _builtVersion) [[likely]]
            return _watchersByType[type].systems;
        return WatchersOfNew(c);
    }
    const std::pmr::vector<System*>& WatchersOfNew(const Component& c);
    void NotifyActive(GameObject& go, bool active);
    void NotifyEnabled(Behaviour& b, bool enabled);
    void NotifyDestroying(Object& o);

    static World* s_current;

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::size_t _liveCount = 0;
    HookList _hooks[3];
    std::vector<ObjectHandle> _pendingStart;
    std::vector<ObjectHandle> _pendingDestroy;
    std::vector<DelayedDestroy> _delayedDestroy;
    std::vector<std::unique_ptr<Object>> _released;  // destroyed at once inside a CallbackScope
    std::vector<std::unique_ptr<Object>> _releaseBatch;  // the round being freed
    bool _releasing = false;
    std::vector<std::unique_ptr<System>> _systems;
    std::vector<System*> _systemOrder;
    std::vector<System*> _systemsById;  // by the system class's id
    std::vector<Watch> _watches;  // in the order they were asked for
    std::vector<Watch> _orderedWatches;
    std::vector<System*> _activationWatchers, _assetWatchers;
    std::vector<GameObject*> _attachScratch;  // AttachBuiltTree's walk, kept between calls
    // Each class's list is made when its first component is enabled, often mid-fight: kept in a pool
    // of their own, they do not hold the pages of a fight's freed blocks for the rest of the run.
    std::pmr::unsynchronized_pool_resource _watcherRoom;
    std::pmr::vector<TypeWatchers> _watchersByType{&_watcherRoom};  // by class id
    std::uint32_t _watchVersion = 1, _builtVersion = 0;
    int _notifying = 0;  // notifications running: watch lists stay as they are
    std::uint64_t _layoutStamp = 0;
    std::vector<Transform*> _layoutScratch;  // MarkLayoutChanged's walk, kept so it allocates once
    // ActivateBuiltTrees' woken objects and their handles, one range per nesting level.
    std::vector<GameObject*> _wakeScratch;
    std::vector<ObjectHandle> _wakeHandles;
    std::vector<Transform*> _activeScratch;
    // DestroyGameObjectNow's tree and its handles, one range per nesting level.
    std::vector<GameObject*> _doomScratch;
    std::vector<ObjectHandle> _doomHandles;  // RefreshActive's child lists, one range per nesting level
    SceneHandle _activeScene = 2;
    bool _tearingDown = false;
};

}  // namespace engine
