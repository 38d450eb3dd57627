/*
 * Takes one floating amount text through its cycle: Show sets it up and starts the rise, the end
 * of the rise starts the fade, and the end of the fade frees it for reuse.
 */
#include "game/level/AmountFx.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/common/ValueParser.h"
#include "game/level/FloatingTextMotion.h"

namespace {

std::string AmountText(float value, int spriteIndex) {
    const std::string icon = " <sprite=" + std::to_string(spriteIndex) + ">";
    // Zero or less gives the icon alone, so (0, 0) yields " <sprite=0>"; a positive value gets a
    // plus and its number in front.
    return value > 0 ? "+" + ValueParser::Parse(value, false) + icon : icon;
}

}  // namespace

void AmountFx::Show(float value, int spriteIndex, int difficultyIndex) {
    if (!_text) {
        engine::Debug::LogWarning("AmountFx: '{0}' has no text to show", gameObject().name());
        return;
    }
    if (difficultyIndex == 0)
        _text->SetColor(engine::Color::White());
    else if (difficultyIndex == 1 || difficultyIndex == 2)
        _text->SetColor(engine::Color::Yellow());
    _text->SetText(AmountText(value, spriteIndex));
    _isShow = true;
    const engine::Ptr<AmountFx> self(this);
    FloatingTextMotion::Rise(*_text, [self] {
        if (self) self->Hide();
    });
}

void AmountFx::Hide() {
    if (!_text) {
        // With no text there is no fade to clear the flag, so it is cleared here.
        _isShow = false;
        return;
    }
    const engine::Ptr<AmountFx> self(this);
    FloatingTextMotion::FadeOut(*_text, [self] {
        if (self) self->_isShow = false;
    });
}
