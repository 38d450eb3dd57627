#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Material;
class MeshRenderer;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle {

// The bulb near a tentacle's end that holds a seized model; its material's "_Fill" shows how full it
// is (0 empty, 1 full).
class TentacleCore final : public engine::Behaviour {
public:
    static constexpr const char* kFill = "_Fill";

    // Own copy of the material, empty, and the place it comes back to.
    void Init(engine::Ptr<engine::Material> materialTemplate);
    // Fills (end above 0: from 0) or empties (end 0: from 1) over `time`, then calls `done`. A new
    // ramp replaces the running one, whose `done` then never runs.
    void ChangeMaterialValue(float end, float time, std::function<void()> done = {});
    void SetCustomParent(engine::Ptr<engine::Transform> parent);
    void SetCustomScale(float x, float y, float z, float divider);
    void ResetTarnsform();
    // Ends any ramp and empties the core.
    void HardReset();

    void OnDestroy() override;

    const engine::Ptr<engine::Transform>& MeatAncor() const { return _meatAnchor; }
    float Fill() const;
    bool IsChanging() const { return _ramp.IsRunning(); }
    const engine::Ptr<engine::Material>& CoreMaterial() const { return _tentacleCoreMaterial; }

    template <class V>
    void Fields(V& v) {
        v("_meatAnchor", _meatAnchor);
        v("_meshRenderer", _meshRenderer);
    }

private:
    engine::Routine Ramp(float start, float end, float time, std::function<void()> done);
    void SetFill(float value) const;

    engine::Ptr<engine::Transform> _meatAnchor;
    engine::Ptr<engine::MeshRenderer> _meshRenderer;
    engine::Ptr<engine::Material> _tentacleCoreMaterial;
    engine::Ptr<engine::Transform> _startParent;
    engine::Vector3 _startScale{1, 1, 1};
    engine::RoutineHandle _ramp{};
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
