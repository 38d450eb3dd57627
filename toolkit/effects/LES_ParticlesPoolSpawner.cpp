/*
 * Both spawners answer a raised value by taking one pooled particle effect per container entry and
 * placing it at the container's spawn point, or at the spawner's own transform when none is set.
 * An entry without a prefab is logged and skipped, so the rest still spawn. The first spawner
 * changes parent and scale only for attached effects, while the V2 one sets the scale of each
 * effect it spawns.
 */
#include "toolkit/effects/LES_ParticlesPoolSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "toolkit/pools/RawFXPool.h"

namespace Quarn::Events::Components {

namespace {
void WarnNoTemplate(const engine::GameObject& go) {
    engine::Debug::LogWarning("Object {0}. The particle cannot be created because the prefab is null.",
                              go.name());
}
}  // namespace

void LES_ParticlesPoolSpawner::OnLocalEventRecieved(ModelFXEventContainer& container) {
    for (const auto& fx : container.particles) {
        if (!fx.particle) {
            WarnNoTemplate(gameObject());
            continue;
        }
        engine::Transform& point = container.spawnTransform ? *container.spawnTransform : transform();
        engine::Ptr<engine::Transform> spawned =
            Pool::RawFXPool::Instance()->UniversalSpawnParticle(fx.particle, point.position());
        if (!spawned || !fx.spawnAsChild) continue;
        spawned->SetParent(engine::Ptr<engine::Transform>(&point), true);
        spawned->SetLocalPosition(engine::Vec3::zero);
        // Attaching with the world pose kept rewrites the local scale. Putting the template's own
        // back makes the effect follow the point: template scale 2 under a point scaled 3 shows at
        // 6.
        if (!fx.useLocalScale) spawned->SetLocalScale(fx.particle->transform().localScale());
        // Detaching after the scaling bakes the point's scale into the effect, which then no
        // longer follows the point.
        if (fx.moveToWorld) spawned->SetParent(nullptr, true);
    }
}

namespace V2 {

void LES_ParticlesPoolSpawner::OnLocalEventRecieved(ModelFXEventContainer& container) {
    engine::Transform& point = container.spawnTransform ? *container.spawnTransform : transform();
    const engine::Vector3 position = point.position();
    for (const auto& fx : container.particles) {
        if (!fx.particle) {
            WarnNoTemplate(gameObject());
            continue;
        }
        engine::Ptr<engine::Transform> spawned =
            Pool::RawFXPool::Instance()->UniversalSpawnParticle(fx.particle, position);
        if (!spawned) continue;
        const engine::Vector3 scale = fx.overrideScale ? fx.fxScale : fx.particle->transform().localScale();
        if (fx.scaleMode == ModelFXEventContainer::ScaleMode::Container) {
            if (fx.spawnAsChild) {
                spawned->SetParent(engine::Ptr<engine::Transform>(&point), true);
                spawned->SetLocalScale(scale);  // grows with the spawn point
            } else {
                // There is no parent to multiply by, so the point's world scale is applied by
                // hand: 2 at a point scaled 3 gives 6, the same size as when attached.
                spawned->SetLocalScale(scale * point.lossyScale());
            }
        } else {
            spawned->SetLocalScale(scale);
            // Scaling comes before attaching so that the world size stays at the chosen scale.
            // With 2 under a point scaled 3, the local scale becomes 2/3.
            if (fx.spawnAsChild) spawned->SetParent(engine::Ptr<engine::Transform>(&point), true);
        }
    }
}

}  // namespace V2
}  // namespace Quarn::Events::Components
