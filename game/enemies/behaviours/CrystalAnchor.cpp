/*
 * Builds the ring of far targets for one volley, keeps its carrier turning and counts the volley's
 * bullets back in. Targets are children of the carrier, so turning it swings them, and bullets
 * chasing them curve outwards. The last bullet released sends the carrier back to its crystal.
 */
#include "game/enemies/behaviours/CrystalAnchor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/behaviours/Crystal.h"

namespace Gorvane::Unit::Characters {

void CrystalAnchor::CreateTarget(float angleStep, int index) {
    const auto at = static_cast<std::size_t>(std::max(0, index));
    engine::Ptr<engine::Transform> kept = at < _targets.size() ? _targets[at] : nullptr;
    if (!kept) {
        const engine::Ptr<engine::GameObject> go = engine::GameObject::Create("Target");
        kept = engine::Ptr<engine::Transform>(&go->transform());
        kept->SetParent(engine::Ptr<engine::Transform>(&transform()), false);
        if (at < _targets.size())
            _targets[at] = kept;
        else
            _targets.push_back(kept);
    }
    engine::Transform& t = *kept;
    // The target is put back at the centre and turned before GetPosition reads it; a kept target
    // would otherwise move another 200 units out from its old place.
    t.SetLocalPosition(engine::Vector3(0, kTargetHeight, 0));
    t.SetLocalEulerAngles(engine::Vector3(0, angleStep * static_cast<float>(index), 0));
    t.SetPosition(GetPosition(t));
}

void CrystalAnchor::StartRotate() {
    // The endless turn of an earlier volley must end first, or two turns would add up.
    engine::KillTweens(transform());
    // Without a force it does not turn, and the bullets fly out straight.
    if (!(_force > 0)) return;
    // A force of 2 gives 10 / 2 = 5 seconds a turn.
    engine::TweenRotate(transform(), engine::Vector3(0, 360, 0), kTurnTimeAtForceOne / _force,
                        engine::RotateMode::AddWorld)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void CrystalAnchor::Rotate(float force) {
    _force = force;
    StartRotate();
}

engine::Vector3 CrystalAnchor::GetPosition(const engine::Transform& target) {
    return target.position() + target.forward() * kTargetDistance;
}

void CrystalAnchor::ReleaseBullet() {
    if (_bullets > 0) --_bullets;
    if (_bullets > 0) return;
    if (_crystal)
        _crystal->ReturnCarrier(this);
    else
        engine::Destroy(engine::Ptr<engine::GameObject>(&gameObject()));
}

}  // namespace Gorvane::Unit::Characters
