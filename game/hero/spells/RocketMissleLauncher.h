#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/hero/spells/RocketTypes.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

// A rocket slot on the rocket body part: shows the loaded rocket and announces itself to the rocket
// spell when it starts.
class RocketMissleLauncher final : public engine::Behaviour {
public:
    void Start() override;
    // Shows or hides the loaded rocket.
    void Show(bool show);

    LauncherSideType SideType() const { return _sideType; }
    const engine::Ptr<engine::MeshRenderer>& MeshRenderer() const { return _meshRenderer; }
    const engine::Ptr<engine::MeshFilter>& MeshFilter() const { return _meshFilter; }

    template <class V>
    void Fields(V& v) {
        v("_sideType", _sideType);
        v("_meshRenderer", _meshRenderer);
        v("_meshFilter", _meshFilter);
    }

private:
    LauncherSideType _sideType = LauncherSideType::Right;
    engine::Ptr<engine::MeshRenderer> _meshRenderer;
    engine::Ptr<engine::MeshFilter> _meshFilter;
};

}  // namespace Gorvane::Unit::MainHero
