#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "toolkit/pools/PoolInterfaces.h"
#include "toolkit/singleton/SingletonSceneObject.h"

namespace Quarn::Pool {

// Pools plain particle effects and takes each back by itself once it has stopped playing. A free
// effect is simply an inactive one.
class RawFXPool : public Singleton::SingletonSceneObject<RawFXPool>, public Interfaces::IDebuggablePool {
public:
    RawFXPool();

    engine::Ptr<engine::Transform> UniversalSpawnParticle(const engine::Ptr<engine::ParticleSystem>& particle,
                                                          const engine::Vector3& position);
    engine::Ptr<engine::Transform> UniversalSpawnParticle(const engine::Ptr<engine::ParticleSystem>& particle,
                                                          const engine::Vector3& position,
                                                          const engine::Quaternion& rotation);
    engine::Ptr<engine::Transform> SpawnParticle(const engine::Ptr<engine::ParticleSystem>& particle,
                                                 const engine::Vector3& position,
                                                 const engine::Quaternion& rotation);
    // The position-only raw spawn: the identity rotation.
    engine::Ptr<engine::Transform> SpawnParticle(const engine::Ptr<engine::ParticleSystem>& particle,
                                                 const engine::Vector3& position);
    void PrespawnParticles(const engine::Ptr<engine::ParticleSystem>& particle, int count);
    void ReturnAllToPool();
    Data::PoolDebugInfo GetDebugInfo() const override;

    void LateUpdate() override;
    // Registers now, before its own creation hook runs: a registry on the same object needs it
    // at its own creation, whatever the order of the two on the object.
    void RegisterEarly() { RegisterInstance(); }

    int ActiveCount() const { return static_cast<int>(activeParticles.size()); }
    int ListIndex() const { return listIndex; }

    template <class V>
    void Fields(V& v) {
        v("maxChecksPerFrame", maxChecksPerFrame);
    }

    int maxChecksPerFrame = 10;

private:
    std::vector<engine::Ptr<engine::ParticleSystem>>& ListOf(const engine::ParticleSystem& particle);
    static void DropDestroyed(std::vector<engine::Ptr<engine::ParticleSystem>>& list);

    int listIndex = 0;
    std::vector<engine::Ptr<engine::ParticleSystem>> activeParticles;
    std::unordered_map<int, std::vector<engine::Ptr<engine::ParticleSystem>>> itemsPool;
};

}  // namespace Quarn::Pool
