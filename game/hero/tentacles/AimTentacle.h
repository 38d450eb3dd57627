#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle {

// The point a tentacle's end reaches for: it rides on its target, raised by a height offset, or, in the
// lobby preview, beside the lobby camera.
class AimTentacle final : public engine::Behaviour {
public:
    // Where a fake aim sits from the lobby camera.
    static constexpr engine::Vector3 kFakeOffset{-2, 0.5f, 0};

    void Awake() override;
    void Update() override;

    // Follows `target` raised by `yOffset`; `fake`: the lobby camera instead of the target.
    void SetTargte(engine::Ptr<engine::Transform> target, float yOffset, bool fake);
    // Follows nothing and goes back to where it was made.
    void ResetTarget();

    const engine::Ptr<engine::Transform>& Target() const { return _target; }
    float YOffset() const { return _yOffset; }
    bool Fake() const { return _fake; }
    // Where a shot from this tentacle flies: the followed target itself (the aim rides above it to lift
    // the tentacle), or the aim point when it follows the lobby camera or nothing.
    engine::Ptr<engine::Transform> ShotTarget();

private:
    void Follow();

    engine::Vector3 _startLocalPosition{0, 0, 0};
    engine::Ptr<engine::Transform> _target;
    float _yOffset = 0;
    bool _fake = false;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
