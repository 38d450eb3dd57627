#include "game/level/environment/Roof.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Level::Environment {

namespace {
bool CarriesHero(const engine::Ptr<engine::Collider>& other) {
    return other && other->GetComponent<Unit::MainHero::PlayerHero>();
}
}  // namespace

void Roof::OnEnable() {
    ResetStartColor();
}

engine::Ptr<engine::Material> Roof::Material() const {
    return _meshRenderer && _meshRenderer->sharedMaterial() ? _meshRenderer->material() : nullptr;
}

void Roof::ResetStartColor() {
    if (const auto material = Material()) _startColor = material->GetColor(RoofFade::kColorProperty);
}

void Roof::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (CarriesHero(other)) Fade(0);
}

void Roof::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (CarriesHero(other)) Fade(1);
}

void Roof::Fade(float end) {
    if (end == 1 && _meshRenderer) _meshRenderer->SetEnabled(true);
    const engine::Ptr<engine::Renderer> renderer = _meshRenderer;
    // The renderer goes off only once fully faded; a fade back started meanwhile stops this one.
    _fade.Start(*this, Material(), _startColor, end, _fadeTime, [renderer, end] {
        if (end == 0 && renderer) renderer->SetEnabled(false);
    });
}

}  // namespace Gorvane::Level::Environment
