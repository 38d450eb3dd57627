#pragma once
// Whether two of Bullet's primitive shapes meet, in closed form. Triggers only need that answer;
// Bullet's own narrowphase would build and keep a contact manifold for every trigger pair.
#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

// Spheres, boxes and capsules; anything else goes through Bullet's narrowphase.
bool OverlapTestable(const btCollisionShape& shape);

enum class Meeting { Apart, Overlapping, Grazing };

// The shapes as Bullet models them: a sphere or capsule is a point or segment grown by its radius; a
// box is its core grown by its margin against a round shape, and its full sharp box against another
// box. Grazing: within a rounding error of touching, where only Bullet's own arithmetic can say what
// Bullet would find (a ball resting exactly on a floor).
Meeting ShapesOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                      const btTransform& tb);

}  // namespace engine::physics_detail
