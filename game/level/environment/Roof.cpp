/*
 * Fades a roof out when the hero's collider enters its trigger and back in when it leaves, and
 * keeps lists of the people and enemies who came in. Fade first sets the outlines and health bars
 * of those listed, then has RoofFade move the material's alpha towards 0 or 1. The fade takes its
 * colour from _startColor, which OnEnable reads from the material beforehand.
 */
#include "game/level/environment/Roof.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/people/OtherCharacter.h"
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
    // The shared material is tested first, so a missing renderer or an empty material gives null,
    // which ResetStartColor and RoofFade both accept.
    return _meshRenderer && _meshRenderer->sharedMaterial() ? _meshRenderer->material() : nullptr;
}

void Roof::ResetStartColor() {
    if (const auto material = Material()) _startColor = material->GetColor(RoofFade::kColorProperty);
}

void Roof::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    // A person already listed is not added again: with one entry each, the single erase in
    // RemoveCharacter is enough to let them go.
    if (const auto person = other->GetComponent<Unit::Characters::OtherCharacter>();
        person && std::find(_characters.begin(), _characters.end(), person) == _characters.end()) {
        person->AddedFadeRoom(this);
        _characters.push_back(person);
    }
    if (CarriesHero(other)) Fade(0);
    if (const auto enemy = other->GetComponent<Unit::Characters::Enemy>();
        enemy && std::find(_enemies.begin(), _enemies.end(), enemy) == _enemies.end()) {
        _enemies.push_back(enemy);
        enemy->HideHealthBar(true);
    }
}

void Roof::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    if (CarriesHero(other)) Fade(1);
    if (const auto person = other->GetComponent<Unit::Characters::OtherCharacter>()) RemoveCharacter(person);
    if (const auto enemy = other->GetComponent<Unit::Characters::Enemy>()) {
        const auto found = std::find(_enemies.begin(), _enemies.end(), enemy);
        // An enemy that is not listed keeps its health bar as it is.
        if (found == _enemies.end()) return;
        _enemies.erase(found);
        enemy->HideHealthBar(false);
    }
}

void Roof::RemoveCharacter(const engine::Ptr<Unit::Characters::OtherCharacter>& character) {
    const auto found = std::find(_characters.begin(), _characters.end(), character);
    if (found == _characters.end()) return;
    _characters.erase(found);
    if (character) character->OutlineEnabled(true);
}

void Roof::Fade(float end) {
    // A finished fade to 0 leaves the renderer off, so it has to come on before the alpha climbs.
    // The exact comparisons with 0 and 1 hold because the trigger methods pass just these two
    // values.
    if (end == 1 && _meshRenderer) _meshRenderer->SetEnabled(true);
    // People under a roof the hero is under show no outline; through an opaque roof they do.
    for (const auto& person : _characters)
        if (person) person->OutlineEnabled(end != 0);
    // Enemies under an opaque roof hide their bars; under a faded one they show them.
    for (const auto& enemy : _enemies)
        if (enemy) enemy->HideHealthBar(end == 1);
    const engine::Ptr<engine::Renderer> renderer = _meshRenderer;
    // The renderer goes off only once fully faded; a fade back started meanwhile stops this one.
    _fade.Start(*this, Material(), _startColor, end, _fadeTime, [renderer, end] {
        if (end == 0 && renderer) renderer->SetEnabled(false);
    });
}

}  // namespace Gorvane::Level::Environment
