/*
 * Plays a floating text in two chained motions: Show raises it, the end of the rise calls Hide,
 * and the end of the fade clears the showing flag.
 */
#include "game/level/PlusOneFx.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/level/FloatingTextMotion.h"

void PlusOneFx::OnEnable() {
    _startPosition = transform().localPosition();
}

void PlusOneFx::Show() {
    if (!_text) {
        engine::Debug::LogWarning("PlusOneFx: '{0}' has no text to show", gameObject().name());
        return;
    }
    _isShow = true;
    const engine::Ptr<PlusOneFx> self(this);
    FloatingTextMotion::Rise(*_text, [self] {
        // The captured pointer is tested because this runs later, when the motion ends.
        if (self) self->Hide();
    });
}

void PlusOneFx::Hide() {
    if (!_text) {
        _isShow = false;
        return;
    }
    const engine::Ptr<PlusOneFx> self(this);
    FloatingTextMotion::FadeOut(*_text, [self] {
        if (self) self->_isShow = false;
    });
}
