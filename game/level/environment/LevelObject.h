#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Gorvane::Level::Environment {

// A list of a level piece's colliders.
class LevelObject : public engine::Behaviour {
public:
    const std::vector<engine::Ptr<engine::Collider>>& Colliders() const { return _colliders; }

    template <class V>
    void Fields(V& v) {
        v("_colliders", _colliders);
    }

private:
    std::vector<engine::Ptr<engine::Collider>> _colliders;
};

}  // namespace Gorvane::Level::Environment
