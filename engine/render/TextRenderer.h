#pragma once
// A text label placed in the world (floating numbers, captions over units), outside any canvas.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class TextRenderer : public Renderer {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string t) { _text = std::move(t); }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float s) { _fontSize = s; }

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("text", _text);
        v("color", _color);
        v("fontSize", _fontSize);
    }

private:
    std::string _text;
    Color _color = Color::White();
    float _fontSize = 36;
};

}  // namespace engine
