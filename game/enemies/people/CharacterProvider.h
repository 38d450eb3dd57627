#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Gorvane::Unit::Characters {

// A person's model: what a tentacle docks on and eats, with its animator.
class CharacterProvider : public engine::Behaviour {
public:
    void Init() {}

    const engine::Ptr<engine::GameObject>& RegularObject() const { return _regularObject; }
    const engine::Ptr<engine::Animator>& Animator() const { return _animator; }

    template <class V>
    void Fields(V& v) {
        v("_regularObject", _regularObject);
        v("_animator", _animator);
    }

private:
    engine::Ptr<engine::GameObject> _regularObject;
    engine::Ptr<engine::Animator> _animator;
};

}  // namespace Gorvane::Unit::Characters
