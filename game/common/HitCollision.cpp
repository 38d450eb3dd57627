/*
 * Compares the other object's layer with two constants and starts the linked effect on a match;
 * with none linked, a hit does nothing.
 */
#include "game/common/HitCollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

void HitCollision::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    const int layer = other->gameObject().layer();
    if (layer != kObstacleLayer && layer != kFloorLayer) return;
    if (_fx) _fx->Play();
}
