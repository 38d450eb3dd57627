/*
 * Recycles plain particle effects, keeping one list of clones per template in itemsPool and a flat
 * list, activeParticles, of the effects handed out. A spawn reuses the first inactive clone of its
 * template or makes a new one, then adds it to activeParticles. LateUpdate walks that list a few
 * entries per frame and deactivates the effects that have stopped, which makes them available to
 * the next spawn. Templates that carry a poolable component are sent to their class's pool instead
 * when they come in through UniversalSpawnParticle.
 */
#include "toolkit/pools/RawFXPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "toolkit/pools/PoolsMaster.h"

namespace Quarn::Pool {

namespace {
// Covers both an empty pointer and an effect whose object is no longer alive; either can turn up
// in the lists, because effects can be destroyed from outside the pool.
bool IsGone(const engine::Ptr<engine::ParticleSystem>& p) {
    const engine::ParticleSystem* fx = p.get();
    return !fx || !fx->gameObject().IsAlive();
}
}  // namespace

RawFXPool::RawFXPool() {
    activeParticles.reserve(512);
}

engine::Ptr<engine::Transform> RawFXPool::UniversalSpawnParticle(
    const engine::Ptr<engine::ParticleSystem>& particle, const engine::Vector3& position) {
    return UniversalSpawnParticle(particle, position, engine::kIdentity);
}

engine::Ptr<engine::Transform> RawFXPool::UniversalSpawnParticle(
    const engine::Ptr<engine::ParticleSystem>& particle, const engine::Vector3& position,
    const engine::Quaternion& rotation) {
    if (!particle) return {};
    // An effect template that is a poolable item goes through its class's pool.
    for (const auto& c : particle->gameObject().components()) {
        // The first poolable component decides. If its pool yields nothing the result is empty;
        // there is no fallback to the raw pool.
        if (auto* poolable = dynamic_cast<Interfaces::IPoolableItem*>(c.get())) {
            Interfaces::IItemsPool* pool = PoolsMaster::Instance()->GetPool(*poolable);
            Interfaces::IPoolableItem* item = pool ? pool->GetItem(*poolable, position, rotation) : nullptr;
            return item ? item->Transform() : engine::Ptr<engine::Transform>{};
        }
    }
    return SpawnParticle(particle, position, rotation);
}

engine::Ptr<engine::Transform> RawFXPool::SpawnParticle(const engine::Ptr<engine::ParticleSystem>& particle,
                                                        const engine::Vector3& position) {
    return SpawnParticle(particle, position, engine::kIdentity);
}

// Lists are keyed by the template's instance id, so two templates never share clones. The returned
// reference stays valid when other templates are added, as unordered_map does not move its
// elements on a rehash.
std::vector<engine::Ptr<engine::ParticleSystem>>& RawFXPool::ListOf(const engine::ParticleSystem& particle) {
    auto [it, added] = itemsPool.try_emplace(particle.GetInstanceID());
    if (added) it->second.reserve(16);
    return it->second;
}

void RawFXPool::DropDestroyed(std::vector<engine::Ptr<engine::ParticleSystem>>& list) {
    std::erase_if(list, IsGone);
}

engine::Ptr<engine::Transform> RawFXPool::SpawnParticle(const engine::Ptr<engine::ParticleSystem>& particle,
                                                        const engine::Vector3& position,
                                                        const engine::Quaternion& rotation) {
    if (!particle) return {};
    auto& list = ListOf(*particle);
    engine::Ptr<engine::ParticleSystem> found;
    // Dead entries met on the way are erased without advancing i, because the next entry slides
    // into the same slot. The search stops at the first inactive effect, so dead entries behind it
    // stay until a later pass.
    for (std::size_t i = 0; i < list.size();) {
        if (IsGone(list[i])) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!list[i]->gameObject().activeSelf()) {
            found = list[i];
            break;
        }
        ++i;
    }
    if (!found) {
        engine::Ptr<engine::ParticleSystem> made =
            engine::Instantiate(particle, position, rotation, engine::Ptr<engine::Transform>(&transform()));
        if (!made) return {};
        made->gameObject().SetActive(true);  // a template kept inactive gives inactive clones
        list.push_back(made);
        found = made;
    } else {
        // A reused effect still has the pose of its last use, so position and rotation are set
        // again here; a new clone gets them from Instantiate.
        found->gameObject().SetActive(true);
        found->transform().SetPosition(position);
        found->transform().SetRotation(rotation);
    }
    if (!found->main().playOnAwake) found->Play();
    activeParticles.push_back(found);
    return engine::Ptr<engine::Transform>(&found->transform());
}

// Adds count clones on top of those already there: two calls with 5 leave 10. They are not put in
// activeParticles, since they have not been handed out.
void RawFXPool::PrespawnParticles(const engine::Ptr<engine::ParticleSystem>& particle, int count) {
    if (!particle) return;
    auto& list = ListOf(*particle);
    for (int i = 0; i < count; ++i) {
        engine::Ptr<engine::ParticleSystem> made =
            engine::Instantiate(particle, engine::Ptr<engine::Transform>(&transform()), false);
        if (!made) return;
        // Inactive is what marks an effect as free, so without this SpawnParticle would pass over
        // the clone.
        made->gameObject().SetActive(false);
        list.push_back(made);
    }
}

// Spreads the check for finished effects over frames, with listIndex remembering where to go on.
// With 25 effects playing and 10 checks per frame, a full round takes three frames.
void RawFXPool::LateUpdate() {
    int n = static_cast<int>(activeParticles.size());
    if (n == 0) return;
    const int checks = std::min(maxChecksPerFrame, n);
    // The list is indexed with this value below, so it has to lie within 0 to n - 1.
    listIndex = std::clamp(listIndex, 0, n - 1);
    if (checks < 1) return;
    for (int done = 0; done < checks; ++done) {
        engine::ParticleSystem* fx = activeParticles[static_cast<std::size_t>(listIndex)].get();
        const bool gone = !fx || !fx->gameObject().IsAlive();
        if (gone || !fx->isPlaying()) {
            if (!gone) {
                fx->gameObject().SetActive(false);
                // The spawn gave its caller this transform, so it may have been moved under
                // another parent; it comes back under the pool here.
                fx->transform().SetParent(engine::Ptr<engine::Transform>(&transform()), true);
            }
            activeParticles.erase(activeParticles.begin() + listIndex);
            --n;
        }
        // The number of checks was fixed before any removal, so the list can run empty midway;
        // leaving here also avoids a modulo by zero. With n = 5 and listIndex = 1, a removal gives
        // n = 4 and listIndex = 2, and the entry now at 1 waits.
        if (n < 1) return;
        // Advances after a removal too: the entry that moved into the gap waits for a later pass.
        listIndex = (listIndex + 1) % n;
    }
}

void RawFXPool::ReturnAllToPool() {
    StopAllCoroutines();
    for (auto& [id, list] : itemsPool) {
        // The loop below dereferences each entry, so dead ones have to go first.
        DropDestroyed(list);
        for (auto& fx : list)
            fx->gameObject().SetActive(false);
    }
}

Data::PoolDebugInfo RawFXPool::GetDebugInfo() const {
    Data::PoolDebugInfo info;
    info.className = PoolsMaster::RawFXName;
    // Counts by whether an effect is playing, not by whether its object is active, and skips empty
    // pointers.
    for (const auto& [id, list] : itemsPool)
        for (const auto& p : list)
            if (const engine::ParticleSystem* fx = p.get())
                (fx->isPlaying() ? info.active : info.inactive) += 1;
    return info;
}

}  // namespace Quarn::Pool
