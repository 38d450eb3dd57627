#pragma once
// Clones of templates and live objects. The whole tree is copied: components by their registered
// fields (references into the copied tree point at the copies), active flags, layers, tags and local
// transforms. The copy joins the active scene (or its parent's) and wakes as one tree: every object
// is active before the first Awake runs.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"

namespace engine {

Ptr<GameObject> Instantiate(const Ptr<GameObject>& original);
// With a parent: local position, rotation and scale as in the original, unless instantiateInWorldSpace.
Ptr<GameObject> Instantiate(const Ptr<GameObject>& original, const Ptr<Transform>& parent,
                            bool instantiateInWorldSpace = false);
// At a world position and rotation, optionally under a parent.
Ptr<GameObject> Instantiate(const Ptr<GameObject>& original, const Vector3& position,
                            const Quaternion& rotation, const Ptr<Transform>& parent = nullptr);

// A copy built now and woken later, as a pool keeps what it hands out mid-fight: the tree is made
// outside every scene and stays asleep (no Awake, found by no query) until WakeCopy places it and wakes
// it as Instantiate would have at that moment. A copy never woken goes with Destroy like any object.
Ptr<GameObject> BuildCopy(const Ptr<GameObject>& original);
// False (with a warning) when the copy is gone or was woken before.
bool WakeCopy(const Ptr<GameObject>& copy, const Vector3& position, const Quaternion& rotation,
              const Ptr<Transform>& parent = nullptr);

// A copy of a template's tree built into a data file that is being read: outside every scene and not
// woken, under `parent` (or a root); the file's loader attaches and wakes it with the rest.
GameObject& CloneUnwoken(const GameObject& original, Transform* parent);

namespace detail {
Component* BuildComponentCopy(const Component* original);
// The clone of `original`'s object tree and the copy of `original` itself inside it.
Component* InstantiateComponent(const Component* original, const Ptr<Transform>& parent, bool worldSpace,
                                const Vector3* position, const Quaternion* rotation);
}  // namespace detail

// The copy of a component's tree built ahead; wake it with WakeCopy(copy->gameObject(), ...).
template <class T>
requires std::is_base_of_v<Component, T> Ptr<T> BuildCopy(const Ptr<T>& original) {
    return Ptr<T>(static_cast<T*>(detail::BuildComponentCopy(original.get())));
}

// Component forms: the component's object tree is cloned; the result is the matching component.
template <class T>
requires std::is_base_of_v<Component, T> Ptr<T> Instantiate(const Ptr<T>& original,
                                                            const Ptr<Transform>& parent = nullptr,
                                                            bool instantiateInWorldSpace = false) {
    return Ptr<T>(static_cast<T*>(
        detail::InstantiateComponent(original.get(), parent, instantiateInWorldSpace, nullptr, nullptr)));
}
template <class T>
requires std::is_base_of_v<Component, T> Ptr<T> Instantiate(const Ptr<T>& original, const Vector3& position,
                                                            const Quaternion& rotation,
                                                            const Ptr<Transform>& parent = nullptr) {
    return Ptr<T>(
        static_cast<T*>(detail::InstantiateComponent(original.get(), parent, true, &position, &rotation)));
}

}  // namespace engine
