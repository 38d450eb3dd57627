/*
 * Ties the names of the people components to their C++ classes in the engine's component registry,
 * all in one call.
 */
#include "game/enemies/people/PeopleTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/people/CharacterProvider.h"
#include "game/enemies/people/Doctor.h"
#include "game/enemies/people/EmojiCharacter.h"
#include "game/enemies/people/PlayerDetector.h"
#include "game/enemies/people/Swat.h"
#include "game/level/settings/LevelMarkers.h"

namespace Gorvane {

void RegisterPeopleTypes() {
    using namespace Unit::Characters;
    // Nothing checks these strings against the classes at compile time, so renaming a class leaves
    // its string unchanged. OtherCharacter has no entry of its own: its constructor is protected,
    // and it is present through Doctor and Swat.
    engine::RegisterComponent<CharacterProvider>("Gorvane::Unit::Characters::CharacterProvider");
    engine::RegisterComponent<PlayerDetector>("Gorvane::Unit::Characters::PlayerDetector");
    engine::RegisterComponent<EmojiCharacter>("Gorvane::Unit::Characters::EmojiCharacter");
    engine::RegisterComponent<Doctor>("Gorvane::Unit::Characters::Doctor");
    engine::RegisterComponent<Swat>("Gorvane::Unit::Characters::Swat");
}

}  // namespace Gorvane
