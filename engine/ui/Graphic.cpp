/*
 * Registers graphics with the UI system while they are enabled, and works out the alpha, rectangle
 * and canvas they depend on. Image can take its size from its sprite. Text keeps the source string
 * and derives from it the shown characters and the list of sprite indices, so both setters end in
 * Parse when there is something to redo.
 */
#include "engine/ui/Graphic.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
    UiSystem::Instance().AddGraphic(*this);
}

void Graphic::OnDisable() {
    // With no current world there is nothing to be removed from.
    if (World* w = World::Current()) w->GetSystem<UiSystem>().RemoveGraphic(*this);
}

float Graphic::VisibleAlpha() const {
    return _color.a * GroupStateOf(gameObject()).alpha;
}

Ptr<RectTransform> Graphic::rectTransform() const {
    // The stored handle is resolved on each call, so one that no longer resolves leads to a fresh
    // lookup below.
    if (Object* o = _rectTransform.IsNull() ? nullptr : detail::Resolve(_rectTransform))
        return Ptr<RectTransform>(static_cast<RectTransform*>(o));
    Ptr<RectTransform> rt = GetComponent<RectTransform>();
    _rectTransform = rt ? rt.handle() : ObjectHandle{};
    return rt;
}

Ptr<Canvas> Graphic::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

void Image::SetNativeSize() {
    if (!_sprite) {
        Debug::LogWarning("Image on '{0}' has no sprite to size to", gameObject().name());
        return;
    }
    if (auto rt = rectTransform()) rt->SetSizeDelta(_sprite->rect().size());
}

void Text::SetText(std::string t) {
    if (t == _text) return;
    _text = std::move(t);
    Parse();
}

void Text::SetRichText(bool r) {
    _richText = r;
    Parse();
}

void Text::Parse() {
    // Both results are rebuilt from nothing, so repeated parsing does not pile up sprites.
    _parsed.clear();
    _sprites.clear();
    if (!_richText) {
        _parsed = _text;
        return;
    }
    for (std::size_t i = 0; i < _text.size();) {
        if (_text[i] == '<') {
            const std::size_t close = _text.find('>', i);
            // An opening bracket with no closing one after it is kept as an ordinary character.
            if (close != std::string::npos) {
                const std::string_view tag(_text.data() + i + 1, close - i - 1);
                constexpr std::string_view kSprite = "sprite=";
                if (tag.substr(0, kSprite.size()) == kSprite) {
                    std::string_view num = tag.substr(kSprite.size());
                    if (!num.empty() && num.front() == '"') num.remove_prefix(1);
                    // The second emptiness check matters when the value was a single quote mark,
                    // already removed above.
                    if (!num.empty() && num.back() == '"') num.remove_suffix(1);
                    // The copy gives atoi the terminated string it needs; a value without leading
                    // digits yields index 0. Each index pairs with one placeholder, in the same
                    // order.
                    _sprites.push_back(std::atoi(std::string(num).c_str()));
                    _parsed.push_back(kSpriteGlyph);
                }
                // Other tags (colour, size, bold) shape the look only.
                i = close + 1;
                continue;
            }
        }
        _parsed.push_back(_text[i++]);
    }
}

}  // namespace engine
