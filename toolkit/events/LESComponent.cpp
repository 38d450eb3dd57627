/*
 * Maintains the ordered member set of a composite. The adding methods end in AddMember, which
 * prunes, checks, notifies and then stores; removal notifies first and erases afterwards. Members
 * are matched by address plus engine handle, and destroyed ones are skipped by the queries until
 * the next addition prunes them.
 */
#include "toolkit/events/LESComponent.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Quarn::Events::Composite {

// A null handle marks a plain member, which counts as alive while it is listed. For an engine
// object only the handle is resolved, because raw may dangle once the object is destroyed.
bool LESComposite::Member::IsAlive() const {
    return handle.IsNull() ? raw != nullptr : engine::detail::Resolve(handle) != nullptr;
}

namespace {
engine::ObjectHandle HandleOf(const ILESComponent& c) {
    const engine::Object* o = c.LESObject();
    return o ? o->handle() : engine::ObjectHandle{};
}
// Identity is the address and, for engine objects, the handle: a new object at a freed address differs.
bool Same(const ILESComponent& a, const engine::ObjectHandle& ha, const ILESComponent* b,
          const engine::ObjectHandle& hb) {
    return &a == b && ha == hb;
}
}  // namespace

bool LESComposite::HasComponent(const ILESComponent& component) const {
    const engine::ObjectHandle h = HandleOf(component);
    for (const Member& m : componentsHash)
        if (m.IsAlive() && Same(component, h, m.raw, m.handle)) return true;
    return false;
}

// Counts instead of returning size(), since destroyed members can still be listed: three members
// with one destroyed give 2.
int LESComposite::ComponentsCount() const {
    int n = 0;
    for (const Member& m : componentsHash)
        n += m.IsAlive() ? 1 : 0;
    return n;
}

bool LESComposite::CanAdd(ILESComponent& component) {
    // The cast brings both sides to the ILESComponent subobject, so the addresses can be compared.
    if (static_cast<ILESComponent*>(this) == &component) {
        engine::Debug::LogWarning("Can't add self to self {0} to {1}", component.name(), gameObject().name());
        return false;
    }
    if (HasComponent(component)) {
        engine::Debug::LogWarning("Can't add same component twice {0} to {1}", component.name(),
                                  gameObject().name());
        return false;
    }
    return true;
}

void LESComposite::AddMember(ILESComponent& component, std::shared_ptr<ILESComponent> keep) {
    // Destroyed members go first, so the set never grows with the dead.
    componentsHash.erase(std::remove_if(componentsHash.begin(), componentsHash.end(),
                                        [](const Member& m) { return !m.IsAlive(); }),
                         componentsHash.end());
    if (!CanAdd(component)) return;
    // Runs only for a component that passed CanAdd, and before it is stored: inside the hook
    // HasComponent still returns false for it.
    OnAddComponent(component);
    componentsHash.push_back({&component, HandleOf(component), std::move(keep)});
}

void LESComposite::AddComponent(ILESComponent& component) {
    AddMember(component, nullptr);
}

void LESComposite::AddComponent(std::shared_ptr<ILESComponent> component) {
    if (!component) return;
    // The reference is taken first because the order in which arguments are initialized is
    // unspecified: the move could empty the pointer before it is dereferenced.
    ILESComponent& ref = *component;
    AddMember(ref, std::move(component));
}

void LESComposite::AddComponents(const std::vector<engine::Ptr<LESComponent>>& components) {
    // A copy: adding may refill the list (collection) while we walk it.
    const std::vector<engine::Ptr<LESComponent>> list = components;
    for (const auto& c : list)
        if (LESComponent* raw = c.get()) AddComponent(*raw);
}

void LESComposite::AddNewComponents(const std::vector<engine::Ptr<LESComponent>>& components) {
    const std::vector<engine::Ptr<LESComponent>> list = components;
    // Testing membership first keeps CanAdd from logging a refusal. Each addition is visible to
    // the next test, so a component listed twice joins once.
    for (const auto& c : list)
        if (LESComponent* raw = c.get(); raw && !HasComponent(*raw)) AddComponent(*raw);
}

void LESComposite::RemoveComponent(ILESComponent& component) {
    const engine::ObjectHandle h = HandleOf(component);
    auto it = std::find_if(componentsHash.begin(), componentsHash.end(),
                           [&](const Member& m) { return Same(component, h, m.raw, m.handle); });
    // A component that is not a member leaves without its removal hook being called.
    if (it == componentsHash.end()) return;
    Member kept = *it;  // a plain member stays alive through its own removal hooks
    OnRemoveComponent(component);
    // The hook may change the set and invalidate the iterator, so the member is looked up again;
    // if the hook already removed it, there is nothing left to erase.
    it = std::find_if(componentsHash.begin(), componentsHash.end(),
                      [&](const Member& m) { return m.raw == kept.raw && m.handle == kept.handle; });
    if (it != componentsHash.end()) componentsHash.erase(it);
}

void LESComposite::RemoveComponents(const std::vector<engine::Ptr<LESComponent>>& components) {
    const std::vector<engine::Ptr<LESComponent>> list = components;
    for (const auto& c : list)
        if (LESComponent* raw = c.get()) RemoveComponent(*raw);
}

// Each copy shares ownership through keep, so such plain members outlive their removal while the
// snapshot exists. Engine objects can still be destroyed meanwhile, so a caller has to test
// IsAlive again before each call.
std::vector<LESComposite::Member> LESComposite::LiveMembers() const {
    std::vector<Member> out;
    out.reserve(componentsHash.size());
    for (const Member& m : componentsHash)
        if (m.IsAlive()) out.push_back(m);
    return out;
}

}  // namespace Quarn::Events::Composite
