/*
 * Runs one hub of the local event tree. Members enter through OnAddComponent, which either files a
 * listener's callbacks under their event ids or links a child hub, and OnRemoveComponent undoes
 * that. Raising an id runs this hub's callbacks and then descends into the children that accept
 * parent events. SetParentService keeps the parent and root links and passes a new root down the
 * tree. The engine hooks decide, by autoSubscribeRule, whether members come and go with Awake and
 * OnDestroy or with OnEnable and OnDisable.
 */
#include "toolkit/events/LESAggregator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "toolkit/events/LESUtils.h"

namespace Quarn::Events {

// --- raising ---------------------------------------------------------------------------------------

void LESAggregator::InvokeEnumEvent(const EnumValue& value) {
    // An empty value has no event to raise.
    if (!value) return;
    InvokeEnumEventRecurcive(EventIdOf(value));
}

void LESAggregator::InvokeEnumEventRecurcive(std::int64_t id) {
    const engine::CallbackScope scope;
    // A callback or a child's raise may destroy this hub. The handle is resolved again before each
    // child, and the scope keeps the memory valid for that check.
    const engine::ObjectHandle self = handle();
    InvokeEnumByHashcode(id);
    // Indexing with a fresh size each turn stays valid when a callback adds or removes child hubs,
    // where an iterator might not.
    for (std::size_t i = 0; i < childAgregators.size(); ++i) {
        if (!engine::detail::Resolve(self)) return;
        LESAggregator* child = childAgregators[i].get();
        if (child && child->allowReceiveParentEvents) child->InvokeEnumEventRecurcive(id);
    }
}

void LESAggregator::InvokeEnumByHashcode(std::int64_t id) {
    auto it = enumListenersList.find(id);
    // Event::Invoke runs a snapshot, so callbacks may change the table while it runs.
    if (it != enumListenersList.end()) it->second.Invoke();
}

// --- set-up ----------------------------------------------------------------------------------------

void LESAggregator::Initialize() {
    // Repeated calls do nothing, which lets a parent initialise a child that has already done so
    // itself.
    if (_isInited || _duplicate) return;
    // Collection subscribes what it finds, here and in the hubs below; this add then only takes what
    // is new, so no listener is offered twice.
    if (autoCollectListeners) CollectChildComponents(true);
    AddNewComponents(onActiveteAddComponentsList);
    if (initializeChildAggregators) {
        for (std::size_t i = 0; i < childAgregators.size(); ++i)
            if (LESAggregator* child = childAgregators[i].get()) child->Initialize();
    }
    _isInited = true;
}

void LESAggregator::CollectChildComponents(bool addComponentsAndSubscribe) {
    if (_duplicate) return;
    Utils::LESUtils::CollectListeners(this, gameObject(), onActiveteAddComponentsList,
                                      addComponentsAndSubscribe);
    if (addComponentsAndSubscribe) AddNewComponents(onActiveteAddComponentsList);
}

// The root is the parent's root, or the parent itself when it has none: with B under A and C under
// B, both B and C get root A. Given null, a hub whose parent is its root becomes a root itself,
// and a deeper one takes its root as its parent.
void LESAggregator::SetParentService(engine::Ptr<LESAggregator> parent) {
    const engine::Ptr<LESAggregator> oldRoot = _rootEventService;
    if (parent) {
        _parentEventService = parent;
        _rootEventService = parent->_rootEventService ? parent->_rootEventService : parent;
    } else if (_rootEventService == _parentEventService) {
        _rootEventService = nullptr;
        _parentEventService = nullptr;
    } else {
        _parentEventService = _rootEventService;
    }
    // Children store their own root, so a change must be passed on. If B leaves A, B has no root
    // and its child C now gets root B. An unchanged root ends the descent here.
    if (_rootEventService.handle() != oldRoot.handle()) {
        for (std::size_t i = 0; i < childAgregators.size(); ++i)
            if (LESAggregator* child = childAgregators[i].get())
                child->SetParentService(engine::Ptr<LESAggregator>(this));
    }
}

void LESAggregator::ForceClean() {
    CleanCodeEvents();
    RemoveAllComponents();
}

int LESAggregator::AggregatorsCount() const {
    int n = 0;
    for (const auto& c : childAgregators)
        n += c ? 1 : 0;
    // Null entries are left out, so this can be less than the size of childAgregators.
    return n;
}

bool LESAggregator::IsPrimaryOnObject() const {
    return gameObject().GetComponent<LESAggregator>().get() == this;
}

// --- members ---------------------------------------------------------------------------------------

bool LESAggregator::CanAdd(ILESComponent& component) {
    // The base class's rules come first; the ancestor test applies only to hubs.
    if (!LESCodeEventsAggregatorBase::CanAdd(component)) return false;
    // An ancestor as a child would make every raise and every root change loop forever.
    if (auto* hub = dynamic_cast<LESAggregator*>(&component); hub && IsAncestor(*hub)) {
        engine::Debug::LogWarning("Can't add parent aggregator {0} to its child {1}", component.name(),
                                  gameObject().name());
        return false;
    }
    return true;
}

bool LESAggregator::IsAncestor(const LESAggregator& hub) const {
    // Bounded: links are only ever set by SetParentService, which refuses cycles through CanAdd.
    int guard = 0;
    for (LESAggregator* p = _parentEventService.get(); p && guard < 4096;
         p = p->_parentEventService.get(), ++guard)
        if (p == &hub) return true;
    return false;
}

// The listener test comes first, so a member that is both a raw listener and a hub would be
// treated as a listener only.
void LESAggregator::OnAddComponent(ILESComponent& component) {
    if (auto* raw = dynamic_cast<ILESRawListener*>(&component)) {
        RegisterListener(*raw);
    } else if (auto* hub = dynamic_cast<LESAggregator*>(&component)) {
        childAgregators.emplace_back(hub);
        hub->SetParentService(engine::Ptr<LESAggregator>(this));
    }
}

void LESAggregator::RegisterListener(ILESRawListener& listener) {
    listener.SetCurrentLocalEventsService(engine::Ptr<LESAggregator>(this));
    auto* withContainers = dynamic_cast<ILESListener*>(&listener);
    // A raw listener without containers only learns which hub it is on.
    if (!withContainers) return;
    // This must precede the loop, because it binds the callbacks and computes the ids that the
    // loop reads.
    withContainers->HashCallbacks();
    for (int i = 0; i < withContainers->ContainersCount(); ++i) {
        ILESContainer* c = withContainers->GetContainer(i);
        // A container with no value selected has nothing to answer and gets no table entry.
        if (!c || !c->GetEnumValue()) continue;
        enumListenersList[c->EventHashCode()].AddListener(c->Callback());
    }
}

void LESAggregator::OnRemoveComponent(ILESComponent& component) {
    if (auto* raw = dynamic_cast<ILESRawListener*>(&component)) {
        raw->SetCurrentLocalEventsService(nullptr);
        if (auto* withContainers = dynamic_cast<ILESListener*>(raw)) {
            for (int i = 0; i < withContainers->ContainersCount(); ++i) {
                ILESContainer* c = withContainers->GetContainer(i);
                if (!c || !c->GetEnumValue()) continue;
                auto it = enumListenersList.find(c->EventHashCode());
                // The entry is found by the container's present id and callback, so both must
                // still be what was registered.
                if (it != enumListenersList.end()) it->second.RemoveListener(c->Callback());
            }
        }
    } else if (auto* hub = dynamic_cast<LESAggregator*>(&component)) {
        for (auto it = childAgregators.begin(); it != childAgregators.end(); ++it) {
            if (it->get() == hub) {
                // Erasing shifts the later children down without reordering them, so the delivery
                // order is kept. The iterator is invalid afterwards, hence the break.
                childAgregators.erase(it);
                break;
            }
        }
        hub->SetParentService(nullptr);
    }
}

// Clearing the whole table drops the callbacks at once, so the listeners need no removal one by
// one.
void LESAggregator::RemoveAllComponents() {
    childAgregators.clear();
    enumListenersList.clear();
    // The list is taken before componentsHash is emptied, so the listeners can still be told that
    // they have no hub.
    const std::vector<Member> members = LiveMembers();
    componentsHash.clear();
    for (const Member& m : members)
        if (auto* raw = dynamic_cast<ILESRawListener*>(m.raw)) raw->SetCurrentLocalEventsService(nullptr);
}

// --- hooks -----------------------------------------------------------------------------------------

void LESAggregator::Awake() {
    if (!IsPrimaryOnObject()) {
        // Two hubs on one object would collect each other without end: the first one stays.
        _duplicate = true;
        engine::Debug::LogWarning("Only one LESAggregator per object: {0} keeps its first one",
                                  gameObject().name());
        engine::Destroy(this);
        // Returning here skips the base set-up and Initialize; the flag makes the other hooks
        // return early too.
        return;
    }
    LESCodeEventsAggregatorBase::Awake();
    if (autoSubscribeRule == SubscribeRule::AwakeDestroy && autoSubscribe) Initialize();
}

void LESAggregator::OnEnable() {
    if (_duplicate) return;
    // This path adds the listed components only; collecting from the hierarchy and initialising
    // child hubs belong to Initialize.
    if (autoSubscribeRule == SubscribeRule::EnableDisable && autoSubscribe)
        AddNewComponents(onActiveteAddComponentsList);
}

void LESAggregator::OnDisable() {
    if (_duplicate) return;
    // CleanCodeEvents is not called here, unlike in OnDestroy.
    if (autoSubscribeRule == SubscribeRule::EnableDisable && autoUnsubscribe) RemoveAllComponents();
}

void LESAggregator::OnDestroy() {
    // A duplicate never ran its set-up, so it has nothing to undo.
    if (_duplicate) return;
    LESCodeEventsAggregatorBase::OnDestroy();
    if (autoSubscribeRule == SubscribeRule::AwakeDestroy && autoUnsubscribe) {
        CleanCodeEvents();
        RemoveAllComponents();
    }
    // A destroyed hub leaves its parent, so no raise ever reaches it.
    if (LESAggregator* parent = _parentEventService.get()) parent->RemoveComponent(*this);
}

}  // namespace Quarn::Events
