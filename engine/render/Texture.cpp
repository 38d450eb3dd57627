/*
 * Stores texture pixels row by row and defines sprites as rectangles of a texture. Resize sets the
 * dimensions and the pixel count together, and the accessors rely on that match when they index y
 * * width + x. Bilinear sampling reads through GetPixel, so its edge clamping applies there too.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Asset.h"

namespace engine {

Texture2D::Texture2D(int width, int height, std::string name) {
    SetName(std::move(name));
    Resize(width, height);
}

Ptr<Texture2D> Texture2D::Create(int width, int height, std::string name) {
    return AssetStore::Create<Texture2D>(width, height, std::move(name));
}

// Discards the old contents: every pixel becomes white. Negative sizes become 0, leaving no
// pixels.
void Texture2D::Resize(int width, int height) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color::White());
}

Color Texture2D::GetPixel(int x, int y) const {
    // Must precede the clamps, whose upper bound would be -1 for a zero dimension, below the lower
    // bound.
    if (_pixels.empty()) return Color::Clear();
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] = c;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (_pixels.empty() || !std::isfinite(u) || !std::isfinite(v)) return Color::Clear();
    // Held just past the edges before the cast: a far-off uv must not overflow the int.
    const float fx = std::clamp(u * static_cast<float>(_width) - 0.5f, -1.0f, static_cast<float>(_width));
    const float fy = std::clamp(v * static_cast<float>(_height) - 0.5f, -1.0f, static_cast<float>(_height));
    // The half-pixel shift above puts samples on pixel centres. At width 4, u = 0.5 gives fx =
    // 1.5, an even mix of columns 1 and 2; u = 0 gives -0.5, where columns -1 and 0 both read
    // column 0.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const Color a = LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color b = LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return LerpUnclamped(a, b, ty);
}

// A list of another length is ignored, which keeps the pixel count equal to width times height.
void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != _pixels.size()) return;
    _pixels = pixels;
}

// The rectangle is stored twice: _rect serves callers, while Fields visits _rectValue and rebuilds
// _rect from it, so both must start equal. The sprite takes its texture's name when there is one.
Sprite::Sprite(Ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit)
    : _texture(texture),
      _rect(rect),
      _rectValue(rect.x, rect.y, rect.width, rect.height),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit) {
    if (Texture2D* t = texture.get()) SetName(t->name());
}

Ptr<Sprite> Sprite::Create(Ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                           float pixelsPerUnit) {
    return AssetStore::Create<Sprite>(texture, rect, pivot, pixelsPerUnit);
}

}  // namespace engine
