#include "game/enemies/people/OtherCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/enemies/people/CharacterProvider.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/level/environment/Roof.h"
#include "game/services/Services.h"

namespace Gorvane::Unit::Characters {

void OtherCharacter::Awake() {
    if (outliner) outliner->SetEnabled(false);
}

void OtherCharacter::OnEnable() {
    Services::OnXRayActivate += {this, &OtherCharacter::ActivateOutline};
}

void OtherCharacter::OnDisable() {
    // A tentacle must not keep reaching for a person that is gone; one that reaches for another
    // person is left alone.
    if (const engine::Ptr<MainHero::Tentacle::Tentacle> tentacle = _tentacle;
        tentacle && tentacle->Target() == engine::Ptr<AEatableCharacter>(this))
        tentacle->ResetTarget();
    Services::OnXRayActivate -= {this, &OtherCharacter::ActivateOutline};
}

void OtherCharacter::Activate(const engine::Ptr<AUnit>& /*unit*/) {
    if (_showHint && _showHintCount == 0) _showHintCount = 1;
}

void OtherCharacter::OutlineEnabled(bool value) {
    if (_activateOutline && outliner) outliner->SetEnabled(value);
}

void OtherCharacter::Death() {
    // The roof turns the outline on as it lets the person go; the eaten person shows none.
    if (const auto roof = _roof) roof->RemoveCharacter(this);
    if (outliner) outliner->SetEnabled(false);
}

engine::Ptr<engine::Transform> OtherCharacter::EatenModel() const {
    if (const auto provider = _characterProvider) {
        if (const auto model = provider->RegularObject()) return engine::Ptr<engine::Transform>(&model->transform());
        return engine::Ptr<engine::Transform>(&provider->transform());
    }
    return engine::Ptr<engine::Transform>(&transform());
}

void OtherCharacter::ActivateOutline(bool value) {
    _activateOutline = value;
    OutlineEnabled(value);
}

void OtherCharacter::SetAncor(const engine::Ptr<engine::Transform>& anchor) {
    transform().SetParent(anchor, true);
}

}  // namespace Gorvane::Unit::Characters
