/*
 * Turns enter and exit events into alpha fades of one material. On enable the roof takes its start
 * colour and passes itself to its triggers. Switch lets only a change of state through, and
 * _isHide is set as the fade starts, not when it ends, so an exit during the hiding fade already
 * turns it round.
 */
#include "game/level/environment/AlphaRoof.h"

#include "engine/render/Renderer.h"
#include "game/level/environment/TriggerAlphaRoof.h"

namespace Gorvane::Level::Environment {

void AlphaRoof::OnEnable() {
    if (_meshRenderer && _meshRenderer->sharedMaterial())
        _meshRenderer->material()->SetColor(RoofFade::kColorProperty, _startColor);
    for (const auto& trigger : _triggersAlpha)
        if (trigger) trigger->Init(engine::Ptr<AlphaRoof>(this));
}

void AlphaRoof::Switch(TriggerType type) {
    // Repeated enters or exits start no second fade.
    if (type == TriggerType::Enter && !_isHide)
        FadeRoof();
    else if (type == TriggerType::Exit && _isHide)
        ShowRoof();
}

void AlphaRoof::FadeRoof() {
    _isHide = true;
    Fade(0);
}

void AlphaRoof::ShowRoof() {
    _isHide = false;
    Fade(1);
}

void AlphaRoof::Fade(float to) {
    const bool withMaterial = _meshRenderer && _meshRenderer->sharedMaterial();
    // With no renderer or material the fade is still started, with a null material.
    _fade.Start(*this, withMaterial ? _meshRenderer->material() : nullptr, _startColor, to, _fadeTime);
}

}  // namespace Gorvane::Level::Environment
