/*
 * Paints a square texture pixel by pixel and shows it as a sprite on finalImage. Merge and
 * CreateMap each take a blank canvas from NewCanvas, fill it and finish with Show, which applies
 * the pixels and wraps them in a sprite. The component owns both results: the next NewCanvas or
 * OnDestroy destroys them.
 */
#include "game/common/SpriteMerger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace {
constexpr engine::Color kTransparentWhite{1, 1, 1, 0};
}  // namespace

void SpriteMerger::Merge() {
    // The list is not emptied between calls: images A and B merged twice leave four entries,
    // painted A, B, A, B.
    for (const auto& image : images)
        if (image && image->sprite()) sprites.push_back(image->sprite());
    engine::Texture2D& canvas = NewCanvas(kMergeSize);
    for (const auto& sprite : sprites) {
        const engine::Texture2D* source = sprite ? sprite->texture().get() : nullptr;
        if (!source) continue;
        for (int x = 0; x < source->width(); ++x)
            for (int y = 0; y < source->height(); ++y) {
                const engine::Color pixel = source->GetPixel(x, y);
                // A fully transparent pixel keeps the layer below. Any other replaces it without
                // blending, so a half-transparent pixel hides what lies under it.
                if (pixel.a != 0) canvas.SetPixel(x, y, pixel);
            }
    }
    Show({0.5f, 0.5f});
}

void SpriteMerger::CreateMap() {
    engine::Texture2D& canvas = NewCanvas(kMapSize);
    for (const auto& object : plane) {
        if (!object) continue;
        const engine::Transform& t = object->transform();
        // The far edge is position plus scale, rounded up: 3.2 and 4 give 7.2, then 8, so columns
        // 0 to 7 are painted.
        const float right = std::ceil(t.position().x + t.localScale().x);
        const float top = std::ceil(t.position().z + t.localScale().z);
        // Held to the canvas before the cast, so a far-off plane cannot overflow the int.
        const int width = static_cast<int>(std::clamp(right, 0.0f, static_cast<float>(kMapSize)));
        const int height = static_cast<int>(std::clamp(top, 0.0f, static_cast<float>(kMapSize)));
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                canvas.SetPixel(x, y, engine::Color::White());
    }
    Show({0, 0});
}

void SpriteMerger::OnDestroy() {
    engine::Destroy(_finalSprite);
    engine::Destroy(_canvas);
}

engine::Texture2D& SpriteMerger::NewCanvas(int size) {
    engine::Destroy(_finalSprite);
    engine::Destroy(_canvas);
    _canvas = engine::Texture2D::Create(size, size, "FinalTexture");
    _canvas->SetPixels(std::vector<engine::Color>(static_cast<std::size_t>(size * size), kTransparentWhite));
    return *_canvas;
}

void SpriteMerger::Show(const engine::Vector2& pivot) {
    _canvas->Apply();
    const auto size = static_cast<float>(_canvas->width());
    _finalSprite = engine::Sprite::Create(_canvas, engine::Rect(0, 0, size, size), pivot);
    _finalSprite->SetName("FinalSprite");
    if (finalImage) finalImage->SetSprite(_finalSprite);
}
