#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace Gorvane::Tools {

// A marker seen in the editor and hidden in play; the object stays active (spawners use it as a
// spawn point).
class DisableRenderOnStart : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_meshRenderer", _meshRenderer);
    }

private:
    engine::Ptr<engine::Renderer> _meshRenderer;
};

}  // namespace Gorvane::Tools
