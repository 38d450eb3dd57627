/*
 * Takes the image's rectangle on enabling, then shifts x every frame by elapsed time times speed:
 * 0.5 s at 0.1 adds 0.05.
 */
#include "game/lobby/BackgroundTextureAnimator.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace Gorvane::Merge {

void BackgroundTextureAnimator::OnEnable() {
    if (_rawImage) _uvRect = _rawImage->uvRect();
}

void BackgroundTextureAnimator::Update() {
    if (!_rawImage) return;
    _uvRect.x += engine::Time::deltaTime() * _scrollSpeed;
    _rawImage->SetUvRect(_uvRect);
}

}  // namespace Gorvane::Merge
