#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

namespace engine {

// The sprites a text's inline tags "<sprite=N>" show, by index.
class SpriteAsset : public Object {
public:
    const std::vector<Ptr<Sprite>>& sprites() const { return _sprites; }
    // Empty for an index outside the set.
    Ptr<Sprite> SpriteAt(int index) const {
        if (index < 0 || index >= static_cast<int>(_sprites.size())) return {};
        return _sprites[static_cast<std::size_t>(index)];
    }

    template <class V>
    void Fields(V& v) {
        v("sprites", _sprites);
    }

private:
    std::vector<Ptr<Sprite>> _sprites;
};

}  // namespace engine
