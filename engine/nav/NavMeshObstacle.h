#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// A moving obstacle for agents, switched on and off by game code (doors). It is state only: game
// code tests for it on colliders; agents do not path around it.
class NavMeshObstacle final : public Behaviour {
public:
    const Vector3& center() const { return _center; }
    const Vector3& size() const { return _size; }
    bool carving() const { return _carving; }
    void SetCarving(bool carving) { _carving = carving; }

    template <class V>
    void Fields(V& v) {
        v("center", _center);
        v("size", _size);
        v("carving", _carving);
    }

private:
    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
    bool _carving = false;
};

}  // namespace engine
