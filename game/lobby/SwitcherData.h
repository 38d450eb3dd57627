#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "game/lobby/GridType.h"

namespace engine {
class Sprite;
}

namespace Gorvane::Merge {

// The per-grid sprites and colours of the switcher row, the buy button and the grid panels (tuning
// asset).
class SwitcherData : public engine::Object {
public:
    struct GridSwitcherData {
        GridType Type = GridType::Monster;
        engine::Ptr<engine::Sprite> IconSprite;
        engine::Ptr<engine::Sprite> PurchaseButtonPattern;
        engine::Ptr<engine::Sprite> PurchaseButtonDice;
        engine::Color Color = engine::Color::White();

        template <class V>
        void Fields(V& v) {
            v("Type", Type);
            v("IconSprite", IconSprite);
            v("PurchaseButtonPattern", PurchaseButtonPattern);
            v("PurchaseButtonDice", PurchaseButtonDice);
            v("Color", Color);
        }
    };

    const std::vector<GridSwitcherData>& Data() const { return _data; }
    // The first entry of that grid; none.
    const GridSwitcherData* Find(GridType type) const {
        for (const auto& entry : _data)
            if (entry.Type == type) return &entry;
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
    }

private:
    std::vector<GridSwitcherData> _data;
};

}  // namespace Gorvane::Merge
