/*
 * Sets a transform's world scale by solving for the local scale that yields it. Without a parent
 * the two are the same; otherwise each axis becomes target * local / world. With a parent scale of
 * 3 and a local scale of 2, world is 6, so a target of 12 gives 12 * 2 / 6 = 4.
 */
#include "toolkit/math/TransformEx.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Quarn::Extentions {

namespace {
std::string Format(const engine::Vector3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}
bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void TransformEx::SetWorldScale(engine::Transform& transform, const engine::Vector3& targetScale) {
    if (!transform.parent()) {
        transform.SetLocalScale(targetScale);
        return;
    }
    engine::Vector3 local = transform.localScale();
    // A zero local scale makes the world scale zero too, and 0 / 0 tells nothing about the parent.
    // Writing one before lossyScale is read makes that reading show the parents' scale alone.
    if (glm::dot(local, local) < 1e-10f) {
        local = engine::Vec3::one;
        transform.SetLocalScale(local);
        engine::Debug::LogWarning("Local scale is Vector3.zero. Auto set to Vector3.one");
    }
    const engine::Vector3 world = transform.lossyScale();
    const engine::Vector3 next{targetScale.x * local.x / world.x, targetScale.y * local.y / world.y,
                               targetScale.z * local.z / world.z};
    // A zero world axis divides to an infinity as surely as to a NaN: refuse both.
    if (!Finite(next)) {
        engine::Debug::LogWarning("Cant set WorldScale! Target scale: {0}, currLossyScale: {1}",
                                  Format(targetScale), Format(world));
        return;
    }
    transform.SetLocalScale(next);
}

// Uses the same ratio for x and y; the local z is read first so that both branches can write it
// back.
void TransformEx::SetWorldScale(engine::Transform& transform, const engine::Vector2& targetScale) {
    const engine::Vector3 local = transform.localScale();
    if (!transform.parent()) {
        transform.SetLocalScale({targetScale.x, targetScale.y, local.z});
        return;
    }
    const engine::Vector3 world = transform.lossyScale();
    transform.SetLocalScale({targetScale.x * local.x / world.x, targetScale.y * local.y / world.y, local.z});
}

}  // namespace Quarn::Extentions
