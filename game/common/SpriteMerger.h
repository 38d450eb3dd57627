#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Texture2D;
}  // namespace engine

// Paints images or floor plans into one texture shown on an image.
class SpriteMerger : public engine::Behaviour {
public:
    static constexpr int kMergeSize = 100;
    static constexpr int kMapSize = 200;

    // Adds the sprites of `images` to those merged so far and lays them over each other, in order.
    void Merge();
    // Paints each plane's extent, from the map's corner, opaque white.
    void CreateMap();

    void OnDestroy() override;

    const std::vector<engine::Ptr<engine::Sprite>>& Sprites() const { return sprites; }

    template <class V>
    void Fields(V& v) {
        v("plane", plane);
        v("finalImage", finalImage);
        v("images", images);
    }

private:
    // A fresh transparent canvas; the previous one this component made is released.
    engine::Texture2D& NewCanvas(int size);
    void Show(const engine::Vector2& pivot);

    std::vector<engine::Ptr<engine::GameObject>> plane;
    engine::Ptr<engine::Image> finalImage;
    std::vector<engine::Ptr<engine::Image>> images;
    std::vector<engine::Ptr<engine::Sprite>> sprites;
    engine::Ptr<engine::Texture2D> _canvas;
    engine::Ptr<engine::Sprite> _finalSprite;
};
