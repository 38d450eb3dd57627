/*
 * The parts of a game object that need the running world: creation, search by name, activation and
 * attaching components. Each goes through World::Current(), while the object itself keeps the
 * lists of its components and their class ids. The scene is read by climbing to the root.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/World.h"

namespace engine {

Ptr<GameObject> GameObject::Create(std::string name) {
    World* w = World::Current();
    assert(w && "GameObject::Create needs a running engine");
    if (!w) return {};
    return Ptr<GameObject>(w->CreateGameObject(std::move(name), w->activeScene()));
}

Ptr<GameObject> GameObject::Find(std::string_view name) {
    Ptr<GameObject> found;
    if (World* w = World::Current()) {
        w->ForEachGameObject([&](GameObject& go) {
            // The walk is not cut short after a match; the first test just keeps later objects
            // from replacing it.
            if (!found && go.activeInHierarchy() && go.name() == name) found = Ptr<GameObject>(go);
        });
    }
    return found;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    World* w = World::Current();
    assert(w);
    w->SetActive(*this, active);
}

SceneHandle GameObject::scene() const {
    const Transform* t = _transform;
    while (t->parentRaw())
        t = t->parentRaw();
    return t->gameObject()._scene;
}

Component& GameObject::AddComponentInstance(std::unique_ptr<Component> c, std::uint32_t hookMask, TypeId type,
                                            ObjectHandle* handle) {
    assert(typeid(*c) == detail::TypeOfId(type) && "a component added under another class's id");
    Component& ref = *c;
    ref._gameObject = this;
    ref._hooks = hookMask;
    ref._typeId = type;
    _components.push_back(std::move(c));
    _types.push_back(type);
    _hookMask |= hookMask;
    World* w = World::Current();
    assert(w);
    // Comes last because the component's Awake may destroy it, so owner, mask and both lists must
    // be complete by then.
    w->OnComponentAdded(ref, handle);
    return ref;
}

}  // namespace engine
