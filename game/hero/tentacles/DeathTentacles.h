#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Rigidbody;
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle {

// The severed tentacles flung from the hero's body when it loses: each piece leaps up spinning, and
// half a second later its own constant force takes over.
class DeathTentacles final : public engine::Behaviour {
public:
    static constexpr float kLeap = 17;
    static constexpr float kMaxSpin = 300;
    static constexpr float kForceDelay = 0.5f;

    void OnEnable() override;

    const std::vector<engine::Ptr<engine::Rigidbody>>& Pieces() const { return _rigidbodies; }

    template <class V>
    void Fields(V& v) {
        v("_rigidbodies", _rigidbodies);
    }

private:
    engine::Routine EnableForce(engine::Ptr<engine::Rigidbody> piece);

    std::vector<engine::Ptr<engine::Rigidbody>> _rigidbodies;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
