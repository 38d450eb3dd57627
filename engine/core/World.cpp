/*
 * Holds the running world: a table of slots that owns the game objects and resolves handles, the
 * systems, the hook lists and the queues for Start and destruction. A behaviour passes through
 * Awake, OnEnable, the Start queue and then the per-frame lists; destruction runs OnDisable,
 * OnDestroy, system notices and the freeing of slots. Any hook may destroy or move objects, so
 * code that calls one resolves its handles again before going on. While a CallbackScope is open,
 * freed objects are parked in _released, so pointers held further up the stack stay readable.
 * Nested calls share the scratch vectors by working above a remembered `base`.
 */
#include "engine/core/World.h"
#include "engine/core/ObjectCount.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <iterator>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackScope.h"
#include "engine/core/Debug.h"
#include "engine/core/HookCall.h"
#include "engine/core/Time.h"

namespace engine {

World* World::s_current = nullptr;

namespace {
// Generations are unique across the process, so a handle never resolves in a later world.
std::atomic<std::uint32_t> g_nextGeneration{1};
// One index serves _hooks, a behaviour's _hookSlot and kListHook, so the three have to keep the
// same order.
constexpr int kFixedList = 0, kUpdateList = 1, kLateList = 2;
constexpr std::uint32_t kListHook[3] = {kHookFixedUpdate, kHookUpdate, kHookLateUpdate};
}  // namespace

// Tests a flag instead of using dynamic_cast, and returns null for a component that is no
// behaviour.
Behaviour* World::AsBehaviour(Component& c) {
    return c._isBehaviour ? static_cast<Behaviour*>(&c) : nullptr;
}

World::World() {
    assert(!s_current && "only one world at a time");
    s_current = this;
    _slots.reserve(1024);
    _slots.emplace_back();  // slot 0 stays empty so a zero handle never resolves
}

World::~World() {
    _tearingDown = true;
    // Objects first (their OnDisable / OnDestroy may still use systems), then systems.
    {
        const CallbackScope scope;
        // The roots are gathered first because callbacks may register objects, and that can move
        // _slots under a running loop.
        std::vector<GameObject*> roots;
        for (Slot& s : _slots)
            if (s.owned && !s.owned->transform().parentRaw()) roots.push_back(s.owned.get());
        for (GameObject* go : roots) {
            // An earlier root's callbacks may have destroyed this one. The open scope keeps its
            // memory, so its handle can still be read, and Resolve then refuses it.
            if (Resolve(go->handle())) DestroyGameObjectNow(*go);
        }
    }
    // Whatever scope is still open outside, nothing of this world outlives it.
    ReleaseDeferred();
    // The newest system goes first, so one that uses an older system never outlives it.
    while (!_systems.empty())
        _systems.pop_back();
    // Cleared last, so World::Current() still answers while objects and systems are being
    // destroyed.
    s_current = nullptr;
}

void CallbackScope::ReleaseDeferred() {
    if (World* w = World::Current()) w->ReleaseDeferred();
    s_pending = false;
}

void World::ReleaseDeferred() {
    // Destructors may free more; each round takes what the previous one left. The two lists trade
    // buffers, so a frame's frees reuse the storage of the last. A destructor that closes a scope
    // leaves its frees to this loop.
    if (_releasing) return;
    // Marks the loop as running, so that a nested call from a destructor returns and doesn't touch
    // the batch being cleared.
    _releasing = true;
    while (!_released.empty()) {
        _releaseBatch.swap(_released);
        _releaseBatch.clear();
    }
    if (_released.capacity() < _releaseBatch.capacity()) _released.swap(_releaseBatch);  // the larger fills next
    _releasing = false;
    CallbackScope::s_pending = false;
}

void World::Release(std::unique_ptr<Object> o) {
    if (!o) return;
    // `o` is held by value, so returning here deletes the object at once.
    if (!CallbackScope::IsOpen()) return;  // nobody up the stack can still be reading it
    _released.push_back(std::move(o));
    CallbackScope::s_pending = true;
}

// Three views of the same systems are kept: _systems owns them in order of creation, _systemsById
// finds one by class id, and _systemOrder gives the phase order. The stable sort lets systems with
// equal order() run in the order they were made.
System& World::AddSystem(TypeId type, std::unique_ptr<System> sys) {
    assert(!FindSystem(type) && "one system of a class per world");
    System* raw = sys.get();
    _systems.push_back(std::move(sys));
    // Ids are shared with component classes, so the table has gaps, which stay null.
    if (type >= _systemsById.size()) _systemsById.resize(type + 1, nullptr);
    _systemsById[type] = raw;
    _systemOrder.push_back(raw);
    std::stable_sort(_systemOrder.begin(), _systemOrder.end(),
                     [](const System* a, const System* b) { return a->order() < b->order(); });
    return *raw;
}

// Gives the object a slot and a fresh handle. `owned` is set for game objects; a component passes
// null because its game object owns it. If slot 7 was freed at generation 40 and is taken again at
// 90, the old handle {7, 40} no longer matches.
void World::Register(Object& o, std::unique_ptr<GameObject> owned) {
    std::uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    // Taken after the slot exists, since emplace_back may move the whole table.
    Slot& s = _slots[index];
    s.object = &o;
    s.owned = std::move(owned);
    // Relaxed order is enough: the number has to be unique, and it orders no other memory.
    s.generation = g_nextGeneration.fetch_add(1, std::memory_order_relaxed);
    o._handle = ObjectHandle{index, s.generation};
    ++_liveCount;
}

void World::RegisterObject(Object& o) {
    Register(o, nullptr);
}

void World::UnregisterObject(Object& o) {
    // An object that is already out of the table, or whose slot now belongs to another, is left
    // alone.
    if (Resolve(o._handle) == &o) FreeSlot(o);
}

void World::FreeSlot(Object& o) {
    const ObjectHandle h = o._handle;
    assert(Resolve(h) == &o);
    Slot& s = _slots[h.index];
    s.object = nullptr;
    s.generation = 0;
    // The owner is moved out and the slot finished before Release, which may delete at once; a
    // destructor that registers or frees objects then finds the table in order.
    std::unique_ptr<GameObject> owned = std::move(s.owned);
    _freeSlots.push_back(h.index);
    --_liveCount;
    Release(std::move(owned));
}

GameObject& World::CreateGameObject(std::string name, SceneHandle scene) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject& go = *owned;
    go.SetName(std::move(name));
    go._scene = scene;
    Register(go, std::move(owned));
    auto t = std::unique_ptr<Transform>(new Transform());
    // The transform is wired up by hand and not through OnComponentAdded, because the object isn't
    // ready for activation yet and a Transform has no hooks to call.
    Transform& tr = *t;
    tr._gameObject = &go;
    tr._typeId = TypeIdOf<Transform>();
    go._transform = &tr;
    go._components.push_back(std::move(t));
    // _types runs parallel to _components: entry i holds the class id of component i.
    go._types.push_back(tr._typeId);
    Register(tr, nullptr);
    // Nothing has to be woken in a new object, so the flag is set directly. Outside every scene
    // the object stays inactive whatever its own flag says.
    go._activeInHierarchy = go._activeSelf && scene != kNoScene;
    return go;
}

// --- activation ---------------------------------------------------------------------------------

void World::OnComponentAdded(Component& c, ObjectHandle* handle) {
    const CallbackScope scope;
    Register(c, nullptr);
    // Written before Awake runs, so the caller can find out afterwards whether the component
    // survived.
    if (handle) *handle = c.handle();
    GameObject& go = c.gameObject();
    go._transform->Moved();  // a rectangle added above a watched one changes its placement
    // On an inactive object Awake waits until the object is first activated.
    if (!go._activeInHierarchy) return;
    const ObjectHandle self = c.handle();
    EnsureAwake(c);
    if (!Resolve(self)) return;  // Awake destroyed it at once
    // Awake may have disabled the behaviour, deactivated the object or already caused OnEnable, so
    // each condition is read afresh.
    if (auto* b = AsBehaviour(c);
        b && b->_enabled && go._activeInHierarchy && !b->_enableCalled)
        DoEnable(*b);
}

void World::EnsureAwake(Component& c) {
    if (c._awoken) return;
    // Set before the hook, so an activation started from inside Awake doesn't wake the component
    // twice.
    c._awoken = true;
    if (auto* b = AsBehaviour(c)) CallHook("Awake", *b, [b] { b->Awake(); });
}

void World::DoEnable(Behaviour& b) {
    // Set before the hook, so a behaviour that disables itself in OnEnable is seen as enabled and
    // gets its OnDisable.
    b._enableCalled = true;
    const ObjectHandle self = b.handle();
    CallHook("OnEnable", b, [&b] { b.OnEnable(); });
    if (!Resolve(self) || !b._enableCalled) return;  // destroyed or disabled itself from OnEnable
    NotifyEnabled(b, true);
    // A behaviour that hasn't started goes into the Start queue and joins the frame lists from
    // there, so Start comes before its first Update. One that is enabled again joins them
    // directly.
    if (!b._started) {
        // Switching off and on before Start leaves the old entry standing, so no second one is
        // added.
        if (!b._startQueued) {
            b._startQueued = true;
            _pendingStart.push_back(b.handle());
        }
    } else {
        AddToHooks(b);
    }
}

void World::DoDisable(Behaviour& b) {
    // The flag and the lists are dealt with before the hook, so a nested disable finds nothing
    // left to do and the pass now running skips this behaviour.
    b._enableCalled = false;
    RemoveFromHooks(b);
    const ObjectHandle self = b.handle();
    CallHook("OnDisable", b, [&b] { b.OnDisable(); });
    if (Resolve(self)) NotifyEnabled(b, false);
}

void World::SetEnabled(Behaviour& b, bool enabled) {
    const CallbackScope scope;
    b._enabled = enabled;
    GameObject& go = b.gameObject();
    // On an inactive object the wish is just recorded; RefreshActive acts on _enabled when the
    // object becomes active.
    if (!go._activeInHierarchy) return;
    // Compared with what has been called, not with the previous flag, so setting the same value
    // twice runs no hook twice.
    if (enabled && !b._enableCalled) {
        EnsureAwake(b);
        DoEnable(b);
    } else if (!enabled && b._enableCalled) {
        DoDisable(b);
    }
}

void World::SetActive(GameObject& go, bool active) {
    const CallbackScope scope;
    go._activeSelf = active;
    const Transform* parent = go.transform().parentRaw();
    // A root has no parent to ask, so being in a scene counts as having an active parent.
    const bool parentActive = parent ? parent->gameObject()._activeInHierarchy : go._scene != kNoScene;
    RefreshActive(go, parentActive);
}

void World::OnParentChanged(GameObject& go) {
    const CallbackScope scope;
    const Transform* parent = go.transform().parentRaw();
    const bool parentActive = parent ? parent->gameObject()._activeInHierarchy : go._scene != kNoScene;
    RefreshActive(go, parentActive);
}

void World::ActivateTree(GameObject& root) {
    OnParentChanged(root);
}

void World::AttachBuiltTree(GameObject& root, Transform* parent, SceneHandle scene) {
    assert(!root.transform().parentRaw() && root._scene == kNoScene &&
           "attach a tree built outside every scene");
    if (parent) {
        // Linked directly and not through SetParent: the local pose is already meant relative to
        // the new parent, and activation is left to a later step.
        root._transform->_parent = parent;
        // World values kept while the tree had no parent are wrong from here on.
        root._transform->Forget();
        parent->_children.push_back(root._transform);
        // The sums inside the tree are already right; the new ancestors still lack its share.
        if (const std::uint32_t watched = root._transform->_watchedBelow) {
            parent->CountWatched(watched);
            root._transform->MarkLayoutChanged();
        }
    } else {
        root._scene = scene;
    }
    // Parents first, without recursion: the hooks only place their own object, never change the tree.
    std::vector<GameObject*>& open = _attachScratch;
    open.assign(1, &root);
    while (!open.empty()) {
        GameObject& go = *open.back();
        open.pop_back();
        for (const auto& c : go._components)
            c->OnTreeAttached();
        // Children are pushed in reverse so the first one is popped first: with A and B, all of
        // A's subtree is visited before B.
        const auto& children = go.transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            open.push_back(&(*it)->gameObject());
    }
}

// Sets the flags for the whole tree and lists the objects, parents first, before any hook runs, so
// an Awake sees the rest of its tree as active. A branch stops at an object that is switched off
// or already active.
void World::MarkActive(GameObject& go, bool parentActive, std::vector<GameObject*>& out) {
    if (!parentActive || !go._activeSelf || go._activeInHierarchy) return;
    go._activeInHierarchy = true;
    out.push_back(&go);
    for (Transform* child : go.transform().children())
        MarkActive(child->gameObject(), true, out);
}

void World::ActivateBuiltTrees(std::span<GameObject* const> roots) {
    const CallbackScope scope;
    // This call's range at the end of the kept lists: a clone made by an Awake wakes above it.
    const std::size_t base = _wakeScratch.size();
    for (GameObject* root : roots) {
        const Transform* parent = root->transform().parentRaw();
        MarkActive(*root, parent ? parent->gameObject()._activeInHierarchy : root->scene() != kNoScene,
                   _wakeScratch);
    }
    const std::size_t end = _wakeScratch.size();
    // Handles are taken while every object is certain to exist; later they tell whether the
    // pointer at the same index still means a live object.
    for (std::size_t i = base; i < end; ++i)
        _wakeHandles.push_back(_wakeScratch[i]->handle());
    for (std::size_t i = base; i < end; ++i) {
        if (!Resolve(_wakeHandles[i])) continue;
        GameObject& go = *_wakeScratch[i];
        // Walked by index because Awake may add components. One added this way has been woken by
        // OnComponentAdded, and the flags make this loop pass over it.
        for (std::size_t k = 0; k < go._components.size(); ++k) {
            if (!go._activeInHierarchy) break;
            Component& c = *go._components[k];
            const ObjectHandle ch = c.handle();
            EnsureAwake(c);
            if (!Resolve(_wakeHandles[i]) || !go._activeInHierarchy) break;
            if (!Resolve(ch)) {  // Awake destroyed this component at once; the next took its place
                // At k = 0 the unsigned index wraps round and the loop's ++k brings it back to 0,
                // so the component that moved up is visited next.
                --k;
                continue;
            }
            if (auto* b = AsBehaviour(c); b && b->_enabled && !b->_enableCalled) DoEnable(*b);
        }
        // Systems hear of the object after its components have been woken and enabled.
        if (Resolve(_wakeHandles[i]) && go._activeInHierarchy) NotifyActive(go, true);
    }
    // Gives the range back and leaves the entries of an outer call in place.
    _wakeScratch.resize(base);
    _wakeHandles.resize(base);
}

// Brings one object in line with its own flag and its parent's state, then does the same for its
// children. The object's hooks run only when the state changes, but the children are visited
// either way, since one that was just moved here may still differ.
void World::RefreshActive(GameObject& go, bool parentActive) {
    const bool now = parentActive && go._activeSelf && go.scene() != kNoScene;
    if (now != go._activeInHierarchy) {
        // Changed before the hooks, so they read the new state and a nested call for the same
        // state does nothing.
        go._activeInHierarchy = now;
        const ObjectHandle self = go.handle();
        if (now) {
            for (std::size_t i = 0; i < go._components.size(); ++i) {
                Component& c = *go._components[i];
                if (!go._activeInHierarchy) break;
                const ObjectHandle ch = c.handle();
                EnsureAwake(c);
                // A hook may have destroyed the object or switched it off again; the nested call
                // has then done the disabling, and waking further components would undo it.
                if (!Resolve(self) || !go._activeInHierarchy) break;
                if (!Resolve(ch)) {  // Awake destroyed this component at once; the next took its place
                    --i;
                    continue;
                }
                if (auto* b = AsBehaviour(c); b && b->_enabled && !b->_enableCalled)
                    DoEnable(*b);
            }
        } else {
            for (std::size_t i = 0; i < go._components.size(); ++i) {
                if (auto* b = AsBehaviour(*go._components[i]); b && b->_enableCalled)
                    DoDisable(*b);
            }
        }
        // A destroyed object took its children along, so there is nothing left to tell.
        if (!Resolve(self)) return;
        NotifyActive(go, now);
    }
    // Children see the new state; a child list may change under callbacks, so walk a copy.
    if (go.transform().childCount() == 0) return;
    // The copy is this call's range at the end of one kept list: nested calls push and pop above it.
    const std::size_t base = _activeScratch.size();
    const std::vector<Transform*>& children = go.transform().children();
    _activeScratch.insert(_activeScratch.end(), children.begin(), children.end());
    const std::size_t end = _activeScratch.size();
    for (std::size_t i = base; i < end; ++i) {
        Transform* child = _activeScratch[i];
        // A child that was moved away or destroyed meanwhile no longer has this parent and is
        // skipped. The state is read again because an earlier child's hook may have changed it.
        if (child->parentRaw() == &go.transform()) RefreshActive(child->gameObject(), go._activeInHierarchy);
    }
    _activeScratch.resize(base);
}

// --- hook lists -----------------------------------------------------------------------------------

void World::AddToHooks(Behaviour& b) {
    for (int l = 0; l < 3; ++l) {
        // A slot of 0 or more means the behaviour is already in that list, so adding twice has no
        // effect.
        if (!(b.hookMask() & kListHook[l]) || b._hookSlot[l] >= 0) continue;
        b._hookSlot[l] = static_cast<int>(_hooks[l].items.size());
        _hooks[l].items.push_back(&b);
    }
}

void World::RemoveFromHooks(Behaviour& b) {
    for (int l = 0; l < 3; ++l) {
        if (b._hookSlot[l] < 0) continue;
        // A hole is left instead of erasing, because Dispatch may be walking the list and the
        // other behaviours' slot numbers must stay true.
        _hooks[l].items[static_cast<std::size_t>(b._hookSlot[l])] = nullptr;
        _hooks[l].holes = true;
        b._hookSlot[l] = -1;
    }
    if (b._startQueued) {
        // Leave the queue entry; RunPendingStarts skips behaviours that are no longer enabled.
    }
}

// Closes the holes and keeps the order: [A, null, C] becomes [A, C] and C's slot goes from 2 to 1.
// `out` never passes the entry being read, so the list can be rewritten in place.
void World::Compact(int list) {
    HookList& h = _hooks[list];
    if (!h.holes) return;
    std::size_t out = 0;
    for (Behaviour* b : h.items) {
        if (!b) continue;
        b->_hookSlot[list] = static_cast<int>(out);
        h.items[out++] = b;
    }
    h.items.resize(out);
    h.holes = false;
}

void World::Dispatch(int list, const char* phase, void (Behaviour::*hook)()) {
    const CallbackScope scope;
    HookList& h = _hooks[list];
    // CallHook by hand: the per-frame loop sets the log context once per call and restores it once.
    const std::string_view phaseName(phase);
    const Debug::Context outer = Debug::CurrentContext();
    // Behaviours added during the pass wait for the next one.
    const std::size_t n = h.items.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Read by index every time, since a hook that enables a behaviour may make the list grow
        // and move.
        Behaviour* b = h.items[i];
        if (!b) continue;
        Debug::SetContext(phaseName, b);
        // One behaviour's exception is logged and the rest of the pass still runs.
        try {
            (b->*hook)();
        } catch (...) {
            detail::LogHookException(phaseName, *b);
        }
    }
    Debug::SetContext(outer);
    Compact(list);
}

void World::RunPendingStarts() {
    const CallbackScope scope;
    // Starts can enable more behaviours; they join this pass.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        auto* b = static_cast<Behaviour*>(Resolve(_pendingStart[i]));
        if (!b) continue;
        // Cleared before the tests: a behaviour that was disabled meanwhile loses this entry and
        // must be able to queue again when it is next enabled.
        b->_startQueued = false;
        if (b->_started || !b->_enableCalled) continue;
        // Set before the hook, so a behaviour that disables and enables itself inside Start goes
        // to the frame lists and isn't started twice.
        b->_started = true;
        CallHook("Start", *b, [b] { b->Start(); });
        // Start may have destroyed or disabled the behaviour; then it stays out of the lists.
        if (Resolve(_pendingStart[i]) && b->_enableCalled) AddToHooks(*b);
    }
    _pendingStart.clear();
}

void World::DispatchFixedUpdate() {
    Dispatch(kFixedList, "FixedUpdate", &Behaviour::FixedUpdate);
}
void World::DispatchUpdate() {
    Dispatch(kUpdateList, "Update", &Behaviour::Update);
}
void World::DispatchLateUpdate() {
    Dispatch(kLateList, "LateUpdate", &Behaviour::LateUpdate);
}

namespace {
template <class F>
void ForEachApplicationListener(World& w, const char* phase, F&& f) {
    const CallbackScope scope;
    // Listeners are gathered as handles before the first call, so a hook may create or destroy
    // objects without disturbing the walk. Disabled behaviours are included as long as they have
    // been woken.
    std::vector<ObjectHandle> targets;
    w.ForEachGameObject([&](GameObject& go) {
        for (const auto& c : go.components())
            if (c->awoken() && (c->hookMask() & kHookApplication)) targets.push_back(c->handle());
    });
    for (ObjectHandle h : targets)
        if (auto* b = static_cast<Behaviour*>(w.Resolve(h))) CallHook(phase, *b, [&f, b] { f(*b); });
}
}  // namespace

void World::DispatchApplicationQuit() {
    ForEachApplicationListener(*this, "OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}
void World::DispatchApplicationPause(bool paused) {
    ForEachApplicationListener(*this, "OnApplicationPause",
                               [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}
void World::DispatchApplicationFocus(bool focused) {
    ForEachApplicationListener(*this, "OnApplicationFocus",
                               [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

// --- destruction ----------------------------------------------------------------------------------

void World::Destroy(Object& o, float delay) {
    if (delay > 0) {
        // The delay runs on scaled game time, so a time scale of 0 holds it back. The object isn't
        // marked, and a plain Destroy can still take it earlier.
        _delayedDestroy.push_back({o.handle(), Time::timeAsDouble() + delay});
        return;
    }
    // One pending entry per object is enough; further requests are dropped.
    if (o._destroyRequested) return;
    o._destroyRequested = true;
    _pendingDestroy.push_back(o.handle());
}

// On return the object no longer resolves, with the exception of a Transform, which
// DestroyComponentNow refuses. Its memory may last until the open scopes have closed.
void World::DestroyImmediate(Object& o) {
    const CallbackScope scope;
    if (o._kind == detail::ObjectKind::GameObject) {
        DestroyGameObjectNow(static_cast<GameObject&>(o));
    } else if (o._kind == detail::ObjectKind::Component) {
        DestroyComponentNow(static_cast<Component&>(o));
    } else {
        // Other objects have no hooks and aren't owned by a slot: the systems are told and the
        // handle ends, while the memory stays with its owner.
        NotifyDestroying(o);
        UnregisterObject(o);
    }
}

void World::ProcessDestroys() {
    const CallbackScope scope;
    if (!_delayedDestroy.empty()) {
        const double now = Time::timeAsDouble();
        for (std::size_t i = 0; i < _delayedDestroy.size();) {
            if (_delayedDestroy[i].time <= now) {
                // This only queues the object; the loop further down destroys it in the same call.
                if (Object* o = Resolve(_delayedDestroy[i].handle)) Destroy(*o);
                // The last entry fills the gap and `i` stays put, so that entry is tested next.
                // With [due, later, due] the first step leaves [due, later].
                _delayedDestroy[i] = _delayedDestroy.back();
                _delayedDestroy.pop_back();
            } else {
                ++i;
            }
        }
    }
    // OnDestroy may destroy more; those go in this same pass.
    for (std::size_t i = 0; i < _pendingDestroy.size(); ++i) {
        // An object that already went along with its parent no longer resolves and is skipped.
        if (Object* o = Resolve(_pendingDestroy[i])) DestroyImmediate(*o);
    }
    _pendingDestroy.clear();
}

// Lists a parent before its children. DestroyCollected relies on this: entry 0 is the root, and
// walking backwards meets children first.
void World::CollectTree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* c : go.transform().children())
        CollectTree(c->gameObject(), out);
}

void World::DestroyGameObjectNow(GameObject& root) {
    // This call's range at the end of the kept lists: an OnDestroy that destroys more nests above it.
    const std::size_t base = _doomScratch.size();
    CollectTree(root, _doomScratch);
    const std::size_t end = _doomScratch.size();
    for (std::size_t i = base; i < end; ++i)
        _doomHandles.push_back(_doomScratch[i]->handle());
    // Both lists match index by index, so a handle can vouch for the pointer beside it.
    DestroyCollected(root, base, end);
    _doomScratch.resize(base);
    _doomHandles.resize(base);
}

void World::DestroyCollected(GameObject& root, std::size_t base, std::size_t end) {
    // The entry is looked up through the vector on every use, because a nested destruction may
    // make the list grow and move.
    const auto tree = [&](std::size_t i) -> GameObject* { return _doomScratch[base + i]; };
    const auto handle = [&](std::size_t i) { return _doomHandles[base + i]; };
    const std::size_t count = end - base;
    // OnDisable for everything that is enabled, then OnDestroy for everything that woke.
    for (std::size_t i = 0; i < count; ++i) {
        if (!Resolve(handle(i))) continue;
        GameObject& go = *tree(i);
        const bool wasActive = go._activeInHierarchy;
        // Switched off before the hooks, so a component added from an OnDisable isn't woken on a
        // dying object.
        go._activeInHierarchy = false;
        for (std::size_t k = 0; k < go._components.size(); ++k)
            if (auto* b = AsBehaviour(*go._components[k]); b && b->_enableCalled)
                DoDisable(*b);
        if (wasActive) NotifyActive(go, false);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!Resolve(handle(i))) continue;
        GameObject& go = *tree(i);
        for (std::size_t k = 0; k < go._components.size(); ++k) {
            Component& c = *go._components[k];
            if (auto* b = AsBehaviour(c); b && c._awoken)
                CallHook("OnDestroy", *b, [b] { b->OnDestroy(); });
        }
    }
    // If a hook destroyed the root itself, the nested call has already carried out the steps below
    // for it.
    if (!Resolve(handle(0))) return;
    if (Transform* p = root.transform().parentRaw()) {
        auto& s = p->_children;
        s.erase(std::remove(s.begin(), s.end(), &root.transform()), s.end());
        // Counted off while `p` is at hand: once the link is cut, the ancestors can't be reached
        // from the root.
        if (const std::uint32_t watched = root.transform()._watchedBelow) p->CountWatched(-std::int64_t{watched});
        root.transform()._parent = nullptr;
        root.transform().Forget();
    }
    // Children first, so no freed parent is ever reachable.
    for (std::size_t i = count; i-- > 0;) {
        if (!Resolve(handle(i))) continue;
        GameObject& go = *tree(i);
        Transform& t = *go._transform;
        // The tree's own children are gone by now; any left were made or moved here by the callbacks
        // above and would keep a freed parent: they go too.
        while (!t._children.empty())
            DestroyGameObjectNow(t._children.back()->gameObject());
        // A callback may have moved this object under a parent outside the tree: leave no freed child
        // there. Freed in reverse order, a sibling is usually the last entry.
        if (Transform* p = t._parent) {
            auto& s = p->_children;
            // A reverse iterator's base() lies one element further on, so std::next(it).base() is
            // the forward iterator to the element found.
            if (auto it = std::find(s.rbegin(), s.rend(), &t); it != s.rend()) s.erase(std::next(it).base());
            if (t._watchedBelow) p->CountWatched(-std::int64_t{t._watchedBelow});
            t._parent = nullptr;
            t.Forget();
        }
        for (auto it = go._components.rbegin(); it != go._components.rend(); ++it) {
            // Woken again by such a move, a behaviour may be back in a hook list.
            if (auto* b = AsBehaviour(**it); b && b->_enableCalled) {
                b->_enableCalled = false;
                RemoveFromHooks(*b);
            }
            // Systems are told while the slot still stands, so the handle they may have stored
            // resolves during OnDestroying.
            NotifyDestroying(**it);
            FreeSlot(**it);
        }
        NotifyDestroying(go);
        t._children.clear();
        // Components die with the object (FreeSlot of the object deletes it).
        FreeSlot(go);
    }
}

void World::DestroyComponentNow(Component& c) {
    GameObject& go = c.gameObject();
    // Game objects are used everywhere on the assumption that they have a transform, so it can't
    // be removed alone.
    if (&c == go._transform) {
        Debug::LogWarning("Can't destroy Transform component of '{}'; destroy the game object instead",
                          go.name());
        c._destroyRequested = false;
        return;
    }
    const ObjectHandle h = c.handle();
    if (auto* b = AsBehaviour(c)) {
        if (b->_enableCalled) DoDisable(*b);
        if (Resolve(h) && c._awoken) CallHook("OnDestroy", *b, [b] { b->OnDestroy(); });
    }
    // OnDisable or OnDestroy may have destroyed this component already, and its slot must not be
    // freed twice.
    if (!Resolve(h)) return;
    NotifyDestroying(c);
    // As when a component is added, placements that depended on it have to be worked out again.
    go._transform->Moved();
    FreeSlot(c);
    auto& list = go._components;
    // Looked up after the hooks, since they may have added or removed components and shifted the
    // positions.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    // Erased at the same index while `it` is still valid, so _types keeps matching _components.
    go._types.erase(go._types.begin() + (it - list.begin()));
    std::unique_ptr<Object> owned = std::move(*it);
    list.erase(it);
    // Built anew from those that remain; clearing the removed component's bits would also drop a
    // hook another component still uses.
    go._hookMask = 0;
    for (const auto& rest : list)
        go._hookMask |= rest->hookMask();
    Release(std::move(owned));
}

// --- scenes ---------------------------------------------------------------------------------------

void World::DontDestroyOnLoad(GameObject& go) {
    GameObject& root = go.transform().root().gameObject();
    if (&root != &go) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects ('{}')", go.name());
        return;
    }
    MoveToScene(root, kDontDestroyOnLoad);
}

void World::MoveToScene(GameObject& root, SceneHandle scene) {
    // Only a root can be moved; for a child the call does nothing.
    if (root.transform().parentRaw()) return;
    const bool wasPrototype = root._scene == kNoScene;
    root._scene = scene;
    // Being outside every scene works like an inactive parent, so activation is refreshed when the
    // root crosses that border. A move between two scenes changes just the field.
    if (wasPrototype != (scene == kNoScene)) OnParentChanged(root);
}

void World::DestroyScene(SceneHandle scene) {
    const CallbackScope scope;
    // RootObjects returns its own list, so the slots may change during the loop. ProcessDestroys
    // then also takes whatever else was queued or due.
    for (GameObject* go : RootObjects(scene))
        Destroy(*go);
    ProcessDestroys();
}

std::vector<GameObject*> World::RootObjects(SceneHandle scene) const {
    std::vector<GameObject*> out;
    // Only game objects are owned by slots, so components are passed over. The order is that of
    // the slots, which are reused, and not that of creation.
    for (const Slot& s : _slots)
        if (s.owned && s.owned->_scene == scene && !s.owned->transform().parentRaw())
            out.push_back(s.owned.get());
    return out;
}

// --- notifications --------------------------------------------------------------------------------

void World::WatchComponents(System& system, detail::KindRow& row) {
    _watches.push_back({&system, &row, WatchKind::Components});
    // A new version marks the lists built so far as out of date.
    ++_watchVersion;
}
void World::WatchActivation(System& system) {
    _watches.push_back({&system, nullptr, WatchKind::Activation});
    ++_watchVersion;
}
void World::WatchAssets(System& system) {
    _watches.push_back({&system, nullptr, WatchKind::Assets});
    ++_watchVersion;
}

// Every watch list in the systems' phase order. Lists change only between notifications: a system
// made while one runs hears from the next, and the list being walked never moves.
void World::RebuildWatchers() {
    _builtVersion = _watchVersion;
    // Sorted as a copy, so _watches keeps the order of registration, which the stable sort uses
    // between systems of equal order().
    _orderedWatches = _watches;
    std::stable_sort(_orderedWatches.begin(), _orderedWatches.end(),
                     [](const Watch& a, const Watch& b) { return a.system->order() < b.system->order(); });
    _activationWatchers.clear();
    _assetWatchers.clear();
    for (const Watch& w : _orderedWatches) {
        if (w.kind == WatchKind::Activation) _activationWatchers.push_back(w.system);
        if (w.kind == WatchKind::Assets) _assetWatchers.push_back(w.system);
    }
}

const std::pmr::vector<System*>& World::WatchersOfNew(const Component& c) {
    const TypeId type = c._typeId;
    // Room for every class made so far at once: the table is not moved again class by class.
    if (type >= _watchersByType.size())
        _watchersByType.resize(std::max<std::size_t>(type, detail::TypeIdCount()) + 1);
    TypeWatchers& t = _watchersByType[type];
    // A list being walked is left as it is (a system made meanwhile hears from the next change on);
    // a class met for the first time gets its list at once.
    if (t.version != _builtVersion && (_notifying == 0 || t.version == 0)) {
        t.version = _builtVersion;
        t.systems.clear();
        for (const Watch& w : _orderedWatches) {
            if (w.kind != WatchKind::Components) continue;
            const std::uint8_t a = w.row->answers[type];
            const bool is =
                a == detail::KindRow::kYes || (a == detail::KindRow::kUnknown && detail::Learn(*w.row, type, c));
            // A system may watch both a class and its base; the search makes sure it hears of each
            // component once.
            if (is && std::find(t.systems.begin(), t.systems.end(), w.system) == t.systems.end())
                t.systems.push_back(w.system);
        }
    }
    return t.systems;
}

namespace {
// Calls `f` on each system of a list as it was when the call began.
template <class F>
void Tell(std::span<System* const> list, int& notifying, F&& f) {
    // Pointer and length are fixed at the start, so the list must not be rebuilt during the walk;
    // `notifying` signals that. It counts instead of being a flag because notices can nest.
    System* const* systems = list.data();
    const std::size_t n = list.size();
    ++notifying;
    for (std::size_t i = 0; i < n; ++i)
        f(*systems[i]);
    --notifying;
}
}  // namespace

void World::NotifyActive(GameObject& go, bool active) {
    RefreshWatchers();
    Tell(_activationWatchers, _notifying, [&](System& s) { s.OnActiveChanged(go, active); });
}
void World::NotifyEnabled(Behaviour& b, bool enabled) {
    Tell(WatchersOf(b), _notifying, [&](System& s) { s.OnEnabledChanged(b, enabled); });
}
// A game object matches neither branch, so systems get no notice for it here, only for its
// components.
void World::NotifyDestroying(Object& o) {
    if (o._kind == detail::ObjectKind::Component) {
        Tell(WatchersOf(static_cast<Component&>(o)), _notifying, [&](System& s) { s.OnDestroying(o); });
    } else if (o._kind == detail::ObjectKind::Asset) {
        RefreshWatchers();
        Tell(_assetWatchers, _notifying, [&](System& s) { s.OnDestroying(o); });
    }
}

// --- free functions -------------------------------------------------------------------------------

void Destroy(Object* o, float delay) {
    // Null is accepted and ignored, and with no running world the call does nothing.
    if (!o) return;
    if (World* w = World::Current()) w->Destroy(*o, delay);
}

void DestroyImmediate(Object* o) {
    if (!o) return;
    if (World* w = World::Current()) w->DestroyImmediate(*o);
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (World* w = World::Current()) w->DontDestroyOnLoad(*go);
}

namespace detail {
System* FindSystem(TypeId type) {
    World* w = World::Current();
    return w ? w->FindSystem(type) : nullptr;
}

System& AddSystem(TypeId type, std::unique_ptr<System> system) {
    World* w = World::Current();
    assert(w && "a system needs a running world");
    return w->AddSystem(type, std::move(system));
}

void VisitSceneObjects(bool includeInactive, void* context, bool (*visit)(void*, GameObject&)) {
    World* w = World::Current();
    if (!w) return;
    bool going = true;
    w->ForEachGameObject([&](GameObject& go) {
        // The walk itself can't be cut short; once `visit` has returned false, the remaining
        // objects are passed over without a call.
        if (!going || (!includeInactive && !go.activeInHierarchy())) return;
        going = visit(context, go);
    });
}
}  // namespace detail

std::size_t LiveObjectCount() {
    const World* w = World::Current();
    return w ? w->liveObjectCount() : 0;
}

}  // namespace engine
