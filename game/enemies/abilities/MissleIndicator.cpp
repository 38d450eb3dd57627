/*
 * Moves a marker to a point and scales it up and down with tweens. The usual order is SetPoint,
 * Show, Hide; the busy flag is raised by the first two and dropped only when the shrink completes.
 */
#include "game/enemies/abilities/MissleIndicator.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Gorvane::Unit::Characters::Spell {

void MissleIndicator::Init(engine::Ptr<engine::Transform> parent) {
    _parent = parent;
    transform().SetParent(parent, true);
}

void MissleIndicator::SetPoint(const engine::Vector3& point) {
    _busy = true;
    transform().SetParent(nullptr, true);
    transform().SetPosition(point);
}

void MissleIndicator::Show(float time, float scaleRatio) {
    _busy = true;
    // A shrink still running would compete with the growth for the same scale.
    engine::KillTweens(transform());
    const engine::Ptr<MissleIndicator> self(this);
    engine::TweenScale(transform(), scaleRatio, time).OnComplete([self] {
        // Shown means fully grown: the flag stays false while the marker is still growing.
        if (self) self->_isShow = true;
    });
}

void MissleIndicator::Hide(float time) {
    engine::KillTweens(transform());
    const engine::Ptr<MissleIndicator> self(this);
    engine::TweenScale(transform(), 0, time).OnComplete([self] {
        if (!self) return;
        self->_isShow = false;
        self->_busy = false;
    });
}

}  // namespace Gorvane::Unit::Characters::Spell
