/*
 * Keeps this object's transform on a target, each frame and also at the moment the target is set.
 * Without a target the object rests where the last call left it.
 */
#include "game/hero/tentacles/AimTentacle.h"

#include "engine/core/Transform.h"
#include "game/lobby/MergeCamera.h"

namespace Gorvane::Unit::MainHero::Tentacle {

void AimTentacle::Awake() {
    _startLocalPosition = transform().localPosition();
}

void AimTentacle::Update() {
    Follow();
}

void AimTentacle::SetTargte(engine::Ptr<engine::Transform> target, float yOffset, bool fake) {
    _target = target;
    _yOffset = yOffset;
    _fake = fake;
    if (fake) {
        const engine::Ptr<Merge::MergeCamera> camera = Merge::MergeCamera::Instance();
        // Without a lobby camera the target is null and Follow leaves the aim where it stands.
        _target = camera ? engine::Ptr<engine::Transform>(&camera->transform()) : nullptr;
    }
    // In place at once: the tail may read the aim before this object's next frame.
    Follow();
}

void AimTentacle::ResetTarget() {
    _target = nullptr;
    transform().SetLocalPosition(_startLocalPosition);
}

engine::Ptr<engine::Transform> AimTentacle::ShotTarget() {
    if (_target && !_fake) return _target;
    return engine::Ptr<engine::Transform>(&transform());
}

void AimTentacle::Follow() {
    const engine::Transform* target = _target.get();
    if (!target) return;
    const engine::Vector3 at = target->position();
    // Both offsets are in world axes and do not turn with the target: a camera at (0, 10, 0) puts
    // the fake aim at (-2, 10.5, 0).
    transform().SetPosition(_fake ? at + kFakeOffset : at + engine::Vector3(0, _yOffset, 0));
    transform().SetRotation(target->rotation());
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
