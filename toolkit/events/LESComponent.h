#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "toolkit/events/ILESComponent.h"

namespace Quarn::Events::Composite {

// A scene component that takes part in the local event hubs.
class LESComponent : public engine::Behaviour, public ILESComponent {
public:
    const std::string& name() const override { return engine::Behaviour::name(); }
    const engine::Object* LESObject() const override { return this; }
};

class LESLeaf : public LESComponent {
public:
    bool IsComposite() const override { return false; }
};

// A member set, by identity. Members that are engine objects are held weakly: one that has been
// destroyed no longer counts and is never called.
class LESComposite : public LESComponent {
public:
    bool IsComposite() const override { return true; }

    void AddComponent(ILESComponent& component);
    // A plain member (not an engine object) that the hub keeps alive while it is a member.
    void AddComponent(std::shared_ptr<ILESComponent> component);
    void AddComponents(const std::vector<engine::Ptr<LESComponent>>& components);
    // Adds only those not yet held, silently: for lists that are subscribed again (collection).
    void AddNewComponents(const std::vector<engine::Ptr<LESComponent>>& components);
    void RemoveComponent(ILESComponent& component);
    void RemoveComponents(const std::vector<engine::Ptr<LESComponent>>& components);
    bool HasComponent(const ILESComponent& component) const;

    virtual void OnAddComponent(ILESComponent& /*component*/) {}
    virtual void OnRemoveComponent(ILESComponent& /*component*/) {}
    virtual void RemoveAllComponents() { componentsHash.clear(); }

    int ComponentsCount() const;

protected:
    struct Member {
        ILESComponent* raw = nullptr;
        engine::ObjectHandle handle{};        // null for plain members
        std::shared_ptr<ILESComponent> keep;  // plain members added with shared ownership
        bool IsAlive() const;
    };
    // Refusals logged here; true when the component may join.
    virtual bool CanAdd(ILESComponent& component);
    void AddMember(ILESComponent& component, std::shared_ptr<ILESComponent> keep);
    // Live members, in the order they joined (a snapshot: callers may change the set meanwhile).
    std::vector<Member> LiveMembers() const;

    std::vector<Member> componentsHash;
};

}  // namespace Quarn::Events::Composite
