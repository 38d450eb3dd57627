/*
 * Reuses instances of templates, keeping for each template id one list of the instances made from
 * it. The GetItem overloads lead to the five-argument form, which takes the first waiting instance
 * or makes a new one, then places, parents and activates it. An instance stays in its list while
 * it is out; its own IsInPool flag tells the two states apart. The way back starts at the item:
 * PoolableComponent::ReturnToPool sets the flag, deactivates the object and has the pool park it
 * under the registry's transform.
 */
#pragma once
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "toolkit/ShortTypeName.h"
#include "toolkit/pools/PoolInterfaces.h"
#include "toolkit/pools/PoolableComponent.h"
#include "toolkit/pools/PoolsMaster.h"
#include "toolkit/singleton/FullTypeName.h"
#include "toolkit/singleton/SingletonClass.h"

namespace Quarn::Pool {

// Hands out and takes back instances of any number of templates of one item class. There is no
// upper limit: when every instance of a template is out, one more is made. The registry is read at
// use time, so a pool outlives the scene registry it first met.
template <class TItem>
class ItemsPool final : public Singleton::SingletonClass<ItemsPool<TItem>>,
                        public Interfaces::IItemsPool,
                        public Interfaces::IDebuggablePool {
public:
    static inline const engine::Vector3 V3Zero{0, 0, 0};
    static inline const engine::Quaternion QIdentity{1, 0, 0, 0};
    // A starting capacity only; both containers grow past it.
    static constexpr int ARRAY_SIZE = 32;

    // An element of items can turn null once its object is destroyed, so the loops below test for
    // that.
    struct TemplateEntry {
        engine::Ptr<TItem> reference;
        std::vector<engine::Ptr<TItem>> items;  // every instance, in creation order, out or waiting
    };

    // Calling Master here makes the pool known to the registry as soon as it exists.
    ItemsPool() {
        referencesListByAddedOrder.reserve(ARRAY_SIZE);
        templatesPool.reserve(ARRAY_SIZE);
        Master();
    }

    std::type_index ClassType() const override { return typeid(TItem); }
    const std::string& ClassFullName() const override { return Singleton::FullTypeName<TItem>(); }

    engine::Ptr<TItem> GetItem(const engine::Vector3& position, const engine::Quaternion& rotation) {
        return GetItem(0, position, rotation);
    }
    // The index counts templates in the order the pool first met them, not instances. An index out
    // of range gives an empty Ptr and a warning.
    engine::Ptr<TItem> GetItem(int addOrderIndex, const engine::Vector3& position,
                               const engine::Quaternion& rotation) {
        const int n = static_cast<int>(referencesListByAddedOrder.size());
        if (addOrderIndex >= 0 && addOrderIndex < n)
            return GetItem(referencesListByAddedOrder[static_cast<std::size_t>(addOrderIndex)], position,
                           rotation);
        const std::string& name = detail::ShortTypeName<TItem>();
        if (n > 0)
            engine::Debug::LogWarning(
                "Can't create instante of {0}, with {1} index, because inner list count less or higher  then "
                "{2}.",
                name, addOrderIndex, addOrderIndex);
        else
            engine::Debug::LogWarning(
                "Can't create instante of {0}, because pool dont have prefabs with {0} class type.", name);
        return {};
    }
    engine::Ptr<TItem> GetItem(const engine::Ptr<TItem>& reference) {
        return GetItem(reference, V3Zero, QIdentity, nullptr, true);
    }
    engine::Ptr<TItem> GetItem(const engine::Ptr<TItem>& reference, const engine::Vector3& position,
                               const engine::Quaternion& rotation) {
        return GetItem(reference, position, rotation, nullptr, true);
    }
    // The item is placed at the origin before it is parented; the flag is handed on to SetParent.
    engine::Ptr<TItem> GetItem(const engine::Ptr<TItem>& reference,
                               const engine::Ptr<engine::Transform>& parent, bool instantiateInWorldSpace) {
        return GetItem(reference, V3Zero, QIdentity, parent, instantiateInWorldSpace);
    }
    engine::Ptr<TItem> GetItem(const engine::Ptr<TItem>& reference, const engine::Vector3& position,
                               const engine::Quaternion& rotation,
                               const engine::Ptr<engine::Transform>& parent, bool instantiateInWorldSpace);

    // The way in for callers that do not know TItem: the cast decides whether the reference
    // belongs to this pool, and one of another class gives null.
    Interfaces::IPoolableItem* GetItem(Interfaces::IPoolableItem& reference, const engine::Vector3& position,
                                       const engine::Quaternion& rotation) override {
        if (auto* item = dynamic_cast<TItem*>(&reference))
            return GetItem(engine::Ptr<TItem>(item), position, rotation).get();
        engine::Debug::LogWarning("Can't cteate {0} in {1} pool.", Singleton::FullTypeName(typeid(reference)),
                                  Singleton::FullTypeName<TItem>());
        return nullptr;
    }

    void PreCreateItems(const engine::Ptr<TItem>& reference, int count);
    // A reference of another class is ignored without a warning.
    void PreCreateItems(Interfaces::IPoolableItem& pooledItem, int count) override {
        if (auto* item = dynamic_cast<TItem*>(&pooledItem)) PreCreateItems(engine::Ptr<TItem>(item), count);
    }

    engine::Ptr<TItem> GetTemplateRefByID(int id) const {
        if (id < 0) {
            engine::Debug::LogWarning("Prefab ID can't be less than zero.");
            return {};
        }
        if (auto it = templatesPool.find(id); it != templatesPool.end()) return it->second.reference;
        engine::Debug::LogWarning("Prefab by {0}ID not founded in ItemsPool<{1}>", id,
                                  detail::ShortTypeName<TItem>());
        return {};
    }

    // Destroys the instances that are out as well as those waiting. The entry and its place in the
    // add order stay, so indices passed to GetItem keep their meaning and the template can be used
    // again.
    void DestroyByTemplateRef(const engine::Ptr<TItem>& reference) {
        if (!reference) return;
        auto it = templatesPool.find(GetTemplateID(*reference));
        if (it == templatesPool.end()) return;
        for (auto& item : it->second.items)
            if (item) Master()->DestroyItem(item->gameObject());
        it->second.items.clear();
    }
    void DestroyAll() {
        // DestroyByTemplateRef empties lists but adds or removes no map entries, so this iteration
        // stays valid.
        for (auto& [id, entry] : templatesPool)
            DestroyByTemplateRef(entry.reference);
    }

    void ReturnAllToPool() override {
        for (auto& [id, entry] : templatesPool) {
            auto& items = entry.items;
            // i moves on only when nothing was erased. The size is read on each turn, since
            // ReturnToPool runs a callback that may lengthen this list.
            for (std::size_t i = 0; i < items.size();) {
                TItem* item = items[i].get();
                if (!item) {
                    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                // Skipping the waiting items keeps OnDeactivated from running for them again.
                if (!item->IsInPool()) item->ReturnToPool();
                ++i;
            }
        }
    }

    Data::PoolDebugInfo GetDebugInfo() const override {
        Data::PoolDebugInfo info;
        info.className = detail::ShortTypeName<TItem>();
        // The conditional selects which counter goes up; destroyed instances count in neither.
        for (const auto& [id, entry] : templatesPool)
            for (const auto& p : entry.items)
                if (const TItem* item = p.get()) (item->IsInPool() ? info.inactive : info.active) += 1;
        return info;
    }

    const std::vector<engine::Ptr<TItem>>& ReferencesListByAddedOrder() const {
        return referencesListByAddedOrder;
    }
    // The instances of a template (empty for one the pool has not met).
    const std::vector<engine::Ptr<TItem>>& ItemsOf(const engine::Ptr<TItem>& reference) const {
        // Static, so the returned reference stays valid after the call.
        static const std::vector<engine::Ptr<TItem>> none;
        if (!reference) return none;
        auto it = templatesPool.find(GetTemplateID(*reference));
        return it == templatesPool.end() ? none : it->second.items;
    }

    // Gives the key of templatesPool; InstantiateReference passes the same id to the Create of
    // each instance it makes.
    static int GetTemplateID(TItem& item) { return item.TemplateID(); }

private:
    // Lets PoolableComponent::ReturnToPool reach the private ReturnToPool below.
    friend class PoolableComponent<TItem>;

    // The registry alive now, told about this pool if it has not met it yet.
    engine::Ptr<PoolsMaster> Master() {
        // The pool reaches the registry through this method alone, so a registry that has replaced
        // an earlier one learns of the pool at the first use.
        engine::Ptr<PoolsMaster> master = PoolsMaster::Instance();
        if (!master->HasPool(typeid(TItem))) master->RegisterPool(*this);
        return master;
    }

    // Stores only the first reference seen for an id; later ones with that id change nothing. The
    // returned entry stays in place when more templates are added, since unordered_map does not
    // move its elements.
    TemplateEntry& TrySaveReference(const engine::Ptr<TItem>& reference, int id) {
        auto [it, added] = templatesPool.try_emplace(id);
        if (added) {
            it->second.reference = reference;
            it->second.items.reserve(64);
            referencesListByAddedOrder.push_back(reference);
        }
        return it->second;
    }

    // Makes one inactive instance and files it under its template. TrySaveReference must have run
    // for the id, or operator[] would add an entry that has no reference and is absent from the
    // add order. When instantiation fails, nothing is stored.
    engine::Ptr<TItem> InstantiateReference(const engine::Ptr<TItem>& reference,
                                            const engine::Vector3& position,
                                            const engine::Quaternion& rotation) {
        const int id = GetTemplateID(*reference);
        engine::Ptr<TItem> made = Master()->InstantiateObj(reference, position, rotation);
        if (!made) return {};
        made->Create(id);
        made->gameObject().SetActive(false);
        templatesPool[id].items.push_back(made);
        return made;
    }

    void ReturnToPool(PoolableComponent<TItem>& item) {
        // An item whose game object is gone cannot be parked, so the component is destroyed
        // instead.
        if (!item.gameObject().IsAlive()) {
            item.Destroy();
            return;
        }
        item.transform().SetParent(Master()->SpawnTransform(), true);
    }

    std::vector<engine::Ptr<TItem>> referencesListByAddedOrder;
    std::unordered_map<int, TemplateEntry> templatesPool;
};

// Searches in creation order and stops at the first waiting instance. With a list of one that is
// out, one destroyed and one waiting, index 0 is passed over, index 1 is erased, and the waiting
// one, now at index 1, is handed out.
template <class TItem>
engine::Ptr<TItem> ItemsPool<TItem>::GetItem(const engine::Ptr<TItem>& reference,
                                             const engine::Vector3& position,
                                             const engine::Quaternion& rotation,
                                             const engine::Ptr<engine::Transform>& parent,
                                             bool instantiateInWorldSpace) {
    if (!reference) {
        engine::Debug::LogWarning("Pool {0} can't instantiate prefab from null object reference.",
                                  Singleton::FullTypeName<TItem>());
        return {};
    }
    const int id = GetTemplateID(*reference);
    TemplateEntry& entry = TrySaveReference(reference, id);
    engine::Ptr<TItem> found;
    // Entries destroyed while waiting (their scene went) are dropped here rather than handed out.
    for (std::size_t i = 0; i < entry.items.size();) {
        TItem* item = entry.items[i].get();
        if (!item || !item->gameObject().IsAlive()) {
            entry.items.erase(entry.items.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (item->IsInPool()) {
            found = entry.items[i];
            break;
        }
        ++i;
    }
    if (!found) {
        // The stored reference comes first; the caller's stands in when the stored one is gone.
        found = InstantiateReference(entry.reference ? entry.reference : reference, position, rotation);
        if (!found) return {};
    } else {
        found->transform().SetPosition(position);
        found->transform().SetRotation(rotation);
    }
    // Done before Activate, so whatever activation sets off finds the item under its new parent
    // and already placed.
    found->transform().SetParent(parent, instantiateInWorldSpace);
    found->Activate();
    return found;
}

// Adds count instances to those already there: 3 and then 3 more make 6. They stay inactive until
// GetItem takes them. A count of zero or less makes none but still records the template.
template <class TItem>
void ItemsPool<TItem>::PreCreateItems(const engine::Ptr<TItem>& reference, int count) {
    if (!reference) {
        engine::Debug::LogWarning("Pool - You can't PreCreateItems of null object");
        return;
    }
    TrySaveReference(reference, GetTemplateID(*reference));
    for (int i = 0; i < count; ++i)
        InstantiateReference(reference, V3Zero, QIdentity);
}

// The order is visible to user code: the callback runs with the item already flagged and inactive
// but not yet parked, while OnDeactivated runs last, after parking.
template <class TItem>
void PoolableComponent<TItem>::ReturnToPool() {
    _isInPool = true;
    gameObject().SetActive(false);
    if (OnReturnedToPool) {
        // Moved out and cleared before the call, so the callback fires once per assignment, and a
        // new one assigned from inside it is not wiped.
        auto callback = std::move(OnReturnedToPool);
        OnReturnedToPool = nullptr;
        callback();
    }
    ItemsPool<TItem>::Instance().ReturnToPool(*this);
    OnDeactivated();
}

// Defined after ItemsPool because returning the pool as its IItemsPool base needs the complete
// class.
template <class TItem>
Interfaces::IItemsPool& PoolableComponent<TItem>::ClassPool() const {
    return ItemsPool<TItem>::Instance();
}

}  // namespace Quarn::Pool
