/*
 * Lobs a blob along a tweened arc, shrinks it on landing and parks it under its spawn point. The
 * caller's callback runs as the jump ends, before the shrink and the parking are done.
 */
#include "game/enemies/abilities/ToxinBullet.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"

namespace Gorvane::Unit::Characters::Spell {

void ToxinBullet::Firing(engine::Ptr<engine::Transform> spawnPoint,
                         engine::Ptr<engine::Transform> targetPoint, std::function<void()> callback) {
    engine::Transform& t = transform();
    // A blob thrown again before it was put away starts over from the spawn point.
    engine::KillTweens(t);
    if (spawnPoint) {
        // Parenting puts the blob exactly on the spawn point; detaching with the world pose kept
        // frees its flight from the thrower's movement.
        t.SetParent(spawnPoint, false);
        t.SetLocalPosition(engine::Vec3::zero);
        t.SetParent(nullptr, true);
    }
    if (_fx) _fx->Play();
    SetTrails(true);
    // The position is copied here, so a target that moves later is not followed; without a target
    // the blob jumps on the spot.
    const engine::Vector3 target = targetPoint ? targetPoint->position() : t.position();
    engine::TweenScale(t, 1, kGrowTime);
    const engine::Ptr<ToxinBullet> self(this);
    // The blob is full size halfway through the 0.5 second jump and parked 0.25 seconds after
    // landing.
    engine::TweenJump(t, target, kJumpPower, 1, kJumpTime)
        .OnComplete([self, spawnPoint, callback = std::move(callback)] {
            if (!self) return;
            engine::TweenScale(self->transform(), 0, kShrinkTime).OnComplete([self, spawnPoint] {
                if (self) self->Park(spawnPoint);
            });
            if (callback) callback();
        });
}

// The blob arrives shrunk to zero, which keeps it unseen until Firing grows it again.
void ToxinBullet::Park(const engine::Ptr<engine::Transform>& spawnPoint) {
    if (_fx) _fx->Stop();
    SetTrails(false);
    if (!spawnPoint) {
        // Its thrower is gone: nothing will throw it again.
        gameObject().SetActive(false);
        return;
    }
    transform().SetParent(spawnPoint, false);
    transform().SetLocalPosition(engine::Vec3::zero);
}

void ToxinBullet::SetTrails(bool on) {
    for (const engine::Ptr<engine::TrailRenderer>& trail : _trails)
        if (trail) trail->SetEnabled(on);
}

}  // namespace Gorvane::Unit::Characters::Spell
