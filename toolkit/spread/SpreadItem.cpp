/*
 * Implements the item's pool hooks, its path effects and the default source, which takes from and
 * returns to the shared items pool.
 */
#include "toolkit/spread/SpreadItem.h"

#include "engine/core/Random.h"
#include "toolkit/pools/RawFXPool.h"

namespace Quarn::ItemsSpread {

engine::Ptr<engine::Transform> SpreadItem::ParticleContainer::Spawn(const engine::Vector3& position,
                                                                    float scaleMult) const {
    if (!template_) return {};
    auto fx = Pool::RawFXPool::Instance()->UniversalSpawnParticle(template_, position);
    // Both factors apply: a container scale of 2 with scaleMult 0.5 gives 1.
    if (fx) fx->SetLocalScale(scale * scaleMult);
    return fx;
}

void SpreadItem::OnCreatedByPool() {
    MyTransform = engine::Ptr<engine::Transform>(transform());
    initTemplateScale = transform().localScale();
}

void SpreadItem::OnTakenFromPool() {
    // A reused item still has t at 1 or more, and MoveItems would end it at once.
    t = 0;
    forceDoneInNextUpdate = false;
    // Not normalised, so its length also affects the spin.
    rotateDir = engine::Random::insideUnitSphere();
}

void SpreadItem::OnBackInPool() {
    // A pooled item keeps no pointer to its last target.
    endTransform = nullptr;
}

void SpreadItem::RestoreScale() {
    transform().SetLocalScale(initTemplateScale);
}

engine::Ptr<SpreadItem> SpreadItemSource::Take(const engine::Ptr<SpreadItem>& template_) {
    if (!template_) return {};
    return Pool::ItemsPool<SpreadItem>::Instance().GetItem(template_);
}

void SpreadItemSource::Return(const engine::Ptr<SpreadItem>& item) {
    if (item) item->ReturnToPool();
}

}  // namespace Quarn::ItemsSpread
