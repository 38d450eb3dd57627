#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/render/Rect.h"

namespace engine {

// Base of images a material or UI element can show.
class Texture : public Object {
public:
    int width() const { return _width; }
    int height() const { return _height; }

protected:
    Texture() = default;
    int _width = 0;
    int _height = 0;
};

// A texture with readable and writable pixels. Out-of-range reads clamp to the edge.
class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height, std::string name = "Texture2D");
    static Ptr<Texture2D> Create(int width, int height, std::string name = "Texture2D");

    Color GetPixel(int x, int y) const;
    // Writes outside the texture are ignored.
    void SetPixel(int x, int y, const Color& c);
    // Bilinear sample at normalised coordinates.
    Color GetPixelBilinear(float u, float v) const;
    const std::vector<Color>& GetPixels() const { return _pixels; }
    void SetPixels(const std::vector<Color>& pixels);
    void Resize(int width, int height);
    // Marks the pixels as uploaded; counts uploads so tests can tell a change reached the screen.
    void Apply() { ++_applyCount; }
    int applyCount() const { return _applyCount; }

    template <class V>
    void Fields(V& v) {
        v("width", _width);
        v("height", _height);
        if (static_cast<int>(_pixels.size()) != _width * _height) Resize(_width, _height);
    }

private:
    std::vector<Color> _pixels;
    int _applyCount = 0;
};

// A rectangle of a texture, as UI images and sprite renderers show it.
class Sprite : public Object {
public:
    Sprite() = default;
    Sprite(Ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100);
    static Ptr<Sprite> Create(Ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = 100);

    Ptr<Texture2D> texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    const Vector2& pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }

    template <class V>
    void Fields(V& v) {
        v("texture", _texture);
        v("rect", _rectValue);
        v("pivot", _pivot);
        v("pixelsPerUnit", _pixelsPerUnit);
        _rect = Rect(_rectValue.x, _rectValue.y, _rectValue.z, _rectValue.w);
    }

private:
    Ptr<Texture2D> _texture;
    Rect _rect;
    Vector4 _rectValue{0, 0, 0, 0};
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100;
};

}  // namespace engine
