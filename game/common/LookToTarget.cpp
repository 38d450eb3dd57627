/*
 * Shares one rotation between a turn tween and an upright correction. SetTaeget and StopLook clear
 * _look, so Update leaves a running turn alone, and kill the earlier tween, so two turns do not
 * compete.
 */
#include "game/common/LookToTarget.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void LookToTarget::Update() {
    if (!_look) return;
    const engine::Vector3 euler = transform().eulerAngles();
    // Keeps the yaw only: a target above or below tilts the model during the turn, and this
    // removes the pitch and roll.
    transform().SetEulerAngles({0, euler.y, 0});
}

void LookToTarget::SetTaeget(engine::Ptr<engine::Transform> target) {
    if (!target) {
        engine::Debug::LogWarning("LookToTarget: '{0}' was given no target to look at", gameObject().name());
        return;
    }
    _look = false;
    _target = target;
    _turn.Kill();
    engine::Transform& self = transform();
    const engine::Vector3 toward = target->position() - self.position();
    // Standing on the target gives no direction: keep the current facing.
    const engine::Quaternion end =
        glm::length(toward) > 1e-5f ? engine::LookRotation(toward, engine::Vec3::up) : self.rotation();
    // The callback may run after the component is gone, so it tests this pointer first.
    const engine::Ptr<LookToTarget> owner(this);
    _turn = engine::TweenRotateQuaternion(self, end, kTurnDuration)
                .SetEase(engine::Ease::Linear)
                .OnComplete([owner] {
                    if (owner) owner->_look = true;
                });
}

void LookToTarget::StopLook() {
    _turn.Kill();
    _look = false;
    // Identity in local space is the parent's own facing. Nothing sets _look afterwards, so the
    // correction stays off.
    _turn = engine::TweenLocalRotateQuaternion(transform(), engine::kIdentity, kTurnDuration)
                .SetEase(engine::Ease::Linear);
}
