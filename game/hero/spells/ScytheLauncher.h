#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

// A scythe slot on a scythe body part: shows the scythe at rest and announces itself to the scythe
// spell when it starts.
class ScytheLauncher final : public engine::Behaviour {
public:
    void Start() override;
    void Show(bool show);

    const engine::Ptr<engine::MeshRenderer>& MeshRenderer() const { return _meshRenderer; }
    const engine::Ptr<engine::MeshFilter>& MeshFilter() const { return _meshFilter; }

    template <class V>
    void Fields(V& v) {
        v("_meshRenderer", _meshRenderer);
        v("_meshFilter", _meshFilter);
    }

private:
    engine::Ptr<engine::MeshRenderer> _meshRenderer;
    engine::Ptr<engine::MeshFilter> _meshFilter;
};

}  // namespace Gorvane::Unit::MainHero
