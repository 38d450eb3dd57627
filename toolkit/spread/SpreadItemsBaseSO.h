#pragma once
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "toolkit/spread/SpreadItem.h"
#include "toolkit/utils/ArrayUtils.h"

namespace Quarn::ItemsSpread {

// Item templates per currency, a tuning asset.
template <class TEnumCurrency>
class SpreadItemsBaseSO : public engine::Object {
public:
    struct CurrencyToTemplates {
        TEnumCurrency resourceType{};
        std::vector<engine::Ptr<SpreadItem>> spreadItems;

        template <class V>
        void Fields(V& v) {
            v("resourceType", resourceType);
            v("spreadItems", spreadItems);
        }
    };

    // Once; the first entry of a currency wins.
    void Init() {
        if (isInited) return;
        isInited = true;
        for (const auto& entry : cTypeToTemplates)
            _map.try_emplace(entry.resourceType, &entry.spreadItems);
    }

    // A random template of the currency, or nothing when it has none.
    engine::Ptr<SpreadItem> GetItemTemplate(TEnumCurrency currency) const {
        const auto it = _map.find(currency);
        if (it == _map.end() || it->second->empty()) return {};
        return Utils::ArrayUtils::GetOneRandom(*it->second);
    }

    std::vector<CurrencyToTemplates> cTypeToTemplates;
    bool isInited = false;

    template <class V>
    void Fields(V& v) {
        v("cTypeToTemplates", cTypeToTemplates);
    }

private:
    std::map<TEnumCurrency, const std::vector<engine::Ptr<SpreadItem>>*> _map;
};

}  // namespace Quarn::ItemsSpread
