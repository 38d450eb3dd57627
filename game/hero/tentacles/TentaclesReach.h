#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle {

class AEatableCharacter;
class TentaclesManager;

// Keeps the tentacles' queue of people in step with who stands within their reach: every physics
// step it hands the manager the live eatable people around the hero, nearest first, so free
// tentacles go for them and drop the ones that died, fled or were taken by another tentacle.
class TentaclesReach final : public engine::Behaviour {
public:
    static constexpr std::size_t kMaxColliders = 32;

    void FixedUpdate() override;
    void OnDisable() override;

    float Reach() const { return _reach; }
    // The people handed over at the last step, nearest first.
    const std::vector<engine::Ptr<AEatableCharacter>>& InReach() const { return _inReach; }

    template <class V>
    void Fields(V& v) {
        v("_tentaclesManager", _tentaclesManager);
        v("_reach", _reach);
        v("_peopleLayers", _peopleLayers);
    }

private:
    void Gather();

    engine::Ptr<TentaclesManager> _tentaclesManager;
    float _reach = 5;
    engine::LayerMask _peopleLayers{engine::Physics::kDefaultRaycastLayers};

    std::array<engine::Ptr<engine::Collider>, kMaxColliders> _found{};
    std::vector<engine::Ptr<AEatableCharacter>> _inReach;
    std::vector<std::pair<float, engine::Ptr<AEatableCharacter>>> _byDistance;  // sort scratch
    std::vector<engine::Ptr<AEatableCharacter>> _fed;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
