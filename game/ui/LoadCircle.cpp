/*
 * Turns the circle while rotation is on.
 */
#include "game/ui/LoadCircle.h"

#include "engine/core/Transform.h"

void LoadCircle::Update() {
    if (!_rotate || !_circle) return;
    _circle->SetLocalEulerAngles(engine::Vector3(0, 0, _rotateZ));
    // Advanced after use, so the kept angle is the next one shown.
    _rotateZ += _step;
}
