/*
 * Nests its data in three levels: the asset holds a list of entries, an entry holds a shop icon
 * and a list of skins, and a skin holds a renderer and a flag. Each level has its own Fields, so a
 * visitor can descend from the list to a single skin.
 */
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace engine {
class SkinnedMeshRenderer;
class Sprite;
}  // namespace engine

namespace Gorvane::Upgrade {

// Tuning asset: the tentacle skin sets, one per upgrade index.
class UpgradeData : public engine::Object {
public:
    struct TentaclesData {
        engine::Ptr<engine::SkinnedMeshRenderer> TentaclesSkin;
        bool IsSub = false;

        template <class V>
        void Fields(V& v) {
            v("TentaclesSkin", TentaclesSkin);
            v("IsSub", IsSub);
        }
    };

    struct Data {
        std::vector<TentaclesData> TentaclesDatas;
        engine::Ptr<engine::Sprite> IconShop;

        template <class V>
        void Fields(V& v) {
            v("TentaclesDatas", TentaclesDatas);
            v("IconShop", IconShop);
        }
    };

    // The list may be empty, so an index has to be checked against its size before use.
    const std::vector<Data>& DataSkins() const { return _data; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
    }

private:
    std::vector<Data> _data;
};

}  // namespace Gorvane::Upgrade
