/*
 * Routes templates to the pool that serves them and keeps the per-class item pools reachable from
 * one place. On creation it sets the spawn root, finds the raw effect pool, then pre-creates each
 * usable template through one of two paths: poolable items by class, plain particle systems
 * through the raw pool. Class pools enter the map on first request, and pools and _poolOrder must
 * change together.
 */
#include "toolkit/pools/PoolsMaster.h"

#include "engine/core/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "toolkit/pools/RawFXPool.h"
#include "toolkit/singleton/FullTypeName.h"

namespace Quarn::Pool {

void PoolsMaster::Awake() {
    // A duplicate is on its way out: it must not fill the surviving pools with instances nobody
    // hands out.
    if (!RegisterInstance()) return;
    // Set before pre-creation, because InstantiateObj parents its new instances to this transform.
    _spawnTransform = engine::Ptr<engine::Transform>(&transform());
    if (auto own = GetComponent<RawFXPool>(); own && !RawFXPool::HasInstance()) own->RegisterEarly();
    rawFXPool = RawFXPool::Instance();
    PreCreateTemplates();
}

void PoolsMaster::PreCreateTemplates() {
    for (const Data::PreCreateEntry& entry : templates) {
        if (!entry.templateObject || entry.count < 1) continue;
        engine::GameObject& go = *entry.templateObject;
        Interfaces::IPoolableItem* poolable = nullptr;
        // A poolable component wins over a particle system on the same object, so such an effect
        // is pre-created in its class's pool, the same choice UniversalSpawnParticle makes when
        // spawning.
        for (const auto& c : go.components())
            if ((poolable = dynamic_cast<Interfaces::IPoolableItem*>(c.get()))) break;
        if (poolable) {
            PrespawnPoolledItem(*poolable, entry.count);
        } else if (auto effect = go.GetComponent<engine::ParticleSystem>()) {
            PrespawnPoolledRawParticle(effect, entry.count);
        }
    }
}

void PoolsMaster::PrespawnPoolledItem(Interfaces::IPoolableItem& reference, int count) {
    if (Interfaces::IItemsPool* pool = GetPool(reference))
        pool->PreCreateItems(reference, count);
    else
        engine::Debug::LogWarning("Can't create generic pool for {0}",
                                  Singleton::FullTypeName(typeid(reference)));
}

void PoolsMaster::PrespawnPoolledRawParticle(const engine::Ptr<engine::ParticleSystem>& effect, int count) {
    if (!rawFXPool) rawFXPool = RawFXPool::Instance();
    rawFXPool->PrespawnParticles(effect, count);
}

Interfaces::IItemsPool* PoolsMaster::GetPool(Interfaces::IPoolableItem& reference) {
    if (auto it = pools.find(reference.ClassType()); it != pools.end()) return it->second;
    // The class's pool lives for the run; a registry made later (a new scene's) adopts it.
    Interfaces::IItemsPool& pool = reference.ClassPool();
    // Checking the pool's own type first keeps RegisterPool from logging its duplicate warning.
    if (!pools.contains(pool.ClassType())) RegisterPool(pool);
    return &pool;
}

// The first pool registered for a type stays; a later one is refused with a warning.
void PoolsMaster::RegisterPool(Interfaces::IItemsPool& pool) {
    if (pools.contains(pool.ClassType())) {
        engine::Debug::LogWarning("Pool {0} already registered in PoolsMaster.", pool.ClassFullName());
        return;
    }
    pools.emplace(pool.ClassType(), &pool);
    _poolOrder.push_back(pool.ClassType());
}

void PoolsMaster::DestroyItem(engine::GameObject& item) {
    engine::Destroy(engine::Ptr<engine::GameObject>(&item));
}

void PoolsMaster::ReturnAllToPool() {
    if (!rawFXPool) rawFXPool = RawFXPool::Instance();
    rawFXPool->ReturnAllToPool();
    // Pools are visited in registration order, since an unordered map's own order is unspecified.
    // at() throws for a type missing from the map, so each entry here needs its pool there.
    for (const std::type_index& type : _poolOrder)
        pools.at(type)->ReturnAllToPool();
}

}  // namespace Quarn::Pool
