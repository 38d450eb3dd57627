#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeId.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. The object owns it; everyone else holds a Ptr.
class Component : public Object {
public:
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Defined here, not beside GameObject: a caller that never sees GameObject whole fails to compile
    // instead of linking only where another file happened to emit the copy.
    template <class T, class G = GameObject>
    Ptr<T> GetComponent() const { return static_cast<const G*>(_gameObject)->template GetComponent<T>(); }
    template <class T, class G = GameObject>
    Ptr<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<const G*>(_gameObject)->template GetComponentInChildren<T>(includeInactive);
    }
    template <class T, class G = GameObject>
    Ptr<T> GetComponentInParent(bool includeInactive = false) const {
        return static_cast<const G*>(_gameObject)->template GetComponentInParent<T>(includeInactive);
    }
    template <class T, class G = GameObject>
    std::vector<Ptr<T>> GetComponents() const {
        return static_cast<const G*>(_gameObject)->template GetComponents<T>();
    }
    template <class T, class G = GameObject>
    std::vector<Ptr<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return static_cast<const G*>(_gameObject)->template GetComponentsInChildren<T>(includeInactive);
    }

    // Which lifecycle hooks this component's class overrides (see HookMask.h).
    std::uint32_t hookMask() const { return _hooks; }
    // The id of this component's own class (TypeId.h).
    TypeId typeId() const { return _typeId; }
    bool awoken() const { return _awoken; }
    bool isBehaviour() const { return _isBehaviour; }

protected:
    Component() : Object(detail::ObjectKind::Component) {}
    // Once for each component of a tree read from data or cloned, when the tree is put under its
    // parent or into its scene and before anything of it wakes, parents first: engine components that
    // place themselves against their parent (UI rectangles) do it here. Game code uses Awake.
    virtual void OnTreeAttached() {}

private:
    friend class World;
    friend class GameObject;
    friend class Behaviour;
    GameObject* _gameObject = nullptr;
    std::uint32_t _hooks = 0;
    TypeId _typeId = 0;
    bool _awoken = false;
    bool _isBehaviour = false;  // set by Behaviour, so the world needs no cast to tell
};

}  // namespace engine
