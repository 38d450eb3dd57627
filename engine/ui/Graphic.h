#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/scene/Reflect.h"

namespace engine {

class Canvas;
class RectTransform;
class Sprite;
class SpriteAsset;
class Texture;

// Something a canvas draws: a colour and a rectangle. Raycast targets are what pointers hit.
class Graphic : public Behaviour {
public:
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool r) { _raycastTarget = r; }
    // The alpha a player sees: the colour's times every canvas group above.
    float VisibleAlpha() const;
    Ptr<RectTransform> rectTransform() const;
    // The canvas this graphic draws on (nearest above), or empty.
    Ptr<Canvas> canvas() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("color", _color);
        v("raycastTarget", _raycastTarget);
    }

protected:
    Graphic() = default;

private:
    friend class UiSystem;
    int _hitIndex = -1;  // its place in the UI system's hit test, while enabled
    Color _color = Color::White();
    bool _raycastTarget = true;
    mutable ObjectHandle _rectTransform{};  // found once; hit tests ask for it on every graphic
};

ENGINE_ENUM(ImageType, int, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3)
ENGINE_ENUM(FillMethod, int, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4)

class Image : public Graphic {
public:
    Ptr<Sprite> sprite() const { return _sprite; }
    void SetSprite(Ptr<Sprite> s) { _sprite = s; }
    ImageType type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float f) { _fillAmount = Mathf::Clamp01(f); }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool c) { _fillClockwise = c; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool p) { _preserveAspect = p; }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", _sprite);
        v("type", _type);
        v("fillMethod", _fillMethod);
        v("fillAmount", _fillAmount);
        v("fillOrigin", _fillOrigin);
        v("fillClockwise", _fillClockwise);
        v("preserveAspect", _preserveAspect);
    }

private:
    Ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

// A texture drawn as is, through a normalised texture rectangle.
class RawImage : public Graphic {
public:
    Ptr<Texture> texture() const { return _texture; }
    void SetTexture(Ptr<Texture> t) { _texture = t; }
    const Rect& uvRect() const { return _uvRect; }
    void SetUvRect(const Rect& r) { _uvRect = r; }

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("texture", _texture);
        v("uvRect", _uvValue);
        _uvRect = Rect(_uvValue.x, _uvValue.y, _uvValue.z, _uvValue.w);
    }

private:
    Ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
    Vector4 _uvValue{0, 0, 1, 1};
};

// A text label. Rich text tags are kept in `text()`; `parsedText()` is what shows with tags removed
// and each inline sprite tag "<sprite=N>" as one placeholder character, listed in `spriteIndices()`.
class Text : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string t);
    const std::string& parsedText() const { return _parsed; }
    const std::vector<int>& spriteIndices() const { return _sprites; }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float s) { _fontSize = s; }
    bool richText() const { return _richText; }
    void SetRichText(bool r);
    // The sprites its inline sprite tags show (SpriteAsset.h).
    Ptr<SpriteAsset> spriteAsset() const { return _spriteAsset; }
    void SetSpriteAsset(Ptr<SpriteAsset> a) { _spriteAsset = a; }
    // The placeholder that stands for an inline sprite in parsedText().
    static constexpr char kSpriteGlyph = '\x1a';

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", _text);
        v("fontSize", _fontSize);
        v("richText", _richText);
        v("spriteAsset", _spriteAsset);
        Parse();
    }

private:
    void Parse();

    std::string _text;
    std::string _parsed;
    std::vector<int> _sprites;
    float _fontSize = 36;
    bool _richText = true;
    Ptr<SpriteAsset> _spriteAsset;
};

}  // namespace engine
