#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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
    // parent or into a scene without waking it; ActivateBuiltTrees then marks every object of the trees
    // active before the first Awake, as a loaded scene or a fresh clone wakes.
    void AttachBuiltTree(GameObject& root, Transform* parent, SceneHandle scene);
    void ActivateBuiltTrees(const std::vector<GameObject*>& roots);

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
    template <class T>
    T& GetSystem() {
        auto it = _systemIndex.find(typeid(T));
        if (it != _systemIndex.end()) return static_cast<T&>(*it->second);
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        AddSystem(typeid(T), std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        return static_cast<T*>(FindSystem(typeid(T)));
    }
    System* FindSystem(std::type_index type) const {
        auto it = _systemIndex.find(type);
        return it == _systemIndex.end() ? nullptr : it->second;
    }
    void AddSystem(std::type_index type, std::unique_ptr<System> sys);
    const std::vector<System*>& systems() const { return _systemOrder; }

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
    void DestroyComponentNow(Component& c);
    void CollectTree(GameObject& go, std::vector<GameObject*>& out);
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
    std::vector<std::unique_ptr<System>> _systems;
    std::vector<System*> _systemOrder;
    std::unordered_map<std::type_index, System*> _systemIndex;
    SceneHandle _activeScene = 2;
    bool _tearingDown = false;
};

}  // namespace engine
