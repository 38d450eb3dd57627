#pragma once
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "toolkit/pools/PoolInterfaces.h"
#include "toolkit/pools/PreCreateEntry.h"
#include "toolkit/singleton/SingletonSceneObject.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Quarn::Pool {

class RawFXPool;

// The registry of item pools and the spawn root their waiting instances sit under. Pre-creates its
// editor list when it is made, so play does not pay for those templates.
class PoolsMaster : public Singleton::SingletonSceneObject<PoolsMaster> {
public:
    static inline const std::string RawFXName = "ParticleSystem (Raw)";

    void Awake() override;

    engine::Ptr<engine::Transform> SpawnTransform() const { return _spawnTransform; }

    template <class TItem>
    engine::Ptr<TItem> InstantiateObj(const engine::Ptr<TItem>& reference, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
        return engine::Instantiate(reference, position, rotation, _spawnTransform);
    }

    // The pool of the reference's class; registered here on first need.
    Interfaces::IItemsPool* GetPool(Interfaces::IPoolableItem& reference);
    void RegisterPool(Interfaces::IItemsPool& pool);
    bool HasPool(std::type_index type) const { return pools.contains(type); }
    void DestroyItem(engine::GameObject& item);
    void ReturnAllToPool();

    template <class V>
    void Fields(V& v) {
        v("templates", templates);
    }

    std::vector<Data::PreCreateEntry> templates;

private:
    void PreCreateTemplates();
    void PrespawnPoolledItem(Interfaces::IPoolableItem& reference, int count);
    void PrespawnPoolledRawParticle(const engine::Ptr<engine::ParticleSystem>& effect, int count);

    engine::Ptr<RawFXPool> rawFXPool;
    // Item pools are plain objects that live for the run; the registry only points at them.
    std::unordered_map<std::type_index, Interfaces::IItemsPool*> pools;
    std::vector<std::type_index> _poolOrder;
    engine::Ptr<engine::Transform> _spawnTransform;
};

}  // namespace Quarn::Pool
