#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Marks level geometry for the navigation mesh: the box and mesh colliders on this object (and on
// its children) are walked on and walked around. Enabling or disabling one rebuilds the mesh
// before the agents move next.
class NavMeshSource final : public Behaviour {
public:
    bool includeChildren() const { return _includeChildren; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("includeChildren", _includeChildren);
    }

private:
    bool _includeChildren = true;
};

}  // namespace engine
