/*
 * Throws every piece when the object is enabled and gives each its own delayed coroutine for the
 * constant force.
 */
#include "game/hero/tentacles/DeathTentacles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"

namespace Gorvane::Unit::MainHero::Tentacle {

void DeathTentacles::OnEnable() {
    for (const engine::Ptr<engine::Rigidbody>& piece : _rigidbodies) {
        if (!piece) continue;
        piece->AddRelativeForce(engine::Vector3(0, 1, 0) * kLeap, engine::ForceMode::VelocityChange);
        // One random value serves all three axes, so the pieces differ in speed and sense of spin
        // but share the same local axis.
        const float spin = engine::Random::Range(-kMaxSpin, kMaxSpin);
        piece->AddRelativeTorque(engine::Vector3(1, 1, 1) * spin, engine::ForceMode::VelocityChange);
        StartCoroutine(EnableForce(piece));
    }
}

engine::Routine DeathTentacles::EnableForce(engine::Ptr<engine::Rigidbody> piece) {
    co_await engine::WaitForSeconds(kForceDelay);
    // The piece may have been destroyed during the wait.
    if (!piece) co_return;
    if (const engine::Ptr<engine::ConstantForce> force = piece->GetComponent<engine::ConstantForce>())
        force->SetEnabled(true);
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
