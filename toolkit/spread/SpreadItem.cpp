#include "toolkit/spread/SpreadItem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"

namespace Quarn::ItemsSpread {

engine::Ptr<engine::GameObject> SpreadItem::ParticleContainer::Spawn(const engine::Vector3& position,
                                                                      float scaleMult) const {
    if (!template_) return {};
    auto fx = engine::Instantiate(template_, position, engine::kIdentity);
    if (fx) fx->transform().SetLocalScale(scale * scaleMult);
    return fx;
}

void SpreadItem::OnCreatedByPool() {
    MyTransform = engine::Ptr<engine::Transform>(transform());
    initTemplateScale = transform().localScale();
}

void SpreadItem::OnTakenFromPool() {
    t = 0;
    forceDoneInNextUpdate = false;
    rotateDir = engine::Random::insideUnitSphere();
}

void SpreadItem::OnReturnedToPool() { endTransform = nullptr; }

void SpreadItem::RestoreScale() { transform().SetLocalScale(initTemplateScale); }

engine::Ptr<SpreadItem> SpreadItemSource::Take(const engine::Ptr<SpreadItem>& template_) {
    if (!template_) return {};
    const engine::ObjectHandle key = template_.handle();
    // Items destroyed by others while parked are dropped on the way.
    std::erase_if(_free, [](const Free& f) { return f.item == nullptr; });
    engine::Ptr<SpreadItem> item;
    for (auto it = _free.begin(); it != _free.end(); ++it) {
        if (it->template_ == key) {
            item = it->item;
            _free.erase(it);
            break;
        }
    }
    if (!item) {
        item = engine::Instantiate(template_);
        if (!item) return {};
        item->OnCreatedByPool();
    }
    item->poolTemplate = key;
    item->gameObject().SetActive(true);
    item->OnTakenFromPool();
    return item;
}

void SpreadItemSource::Return(const engine::Ptr<SpreadItem>& item) {
    if (!item) return;
    item->OnReturnedToPool();
    item->gameObject().SetActive(false);
    _free.push_back({item->poolTemplate, item});
}

}  // namespace Quarn::ItemsSpread
