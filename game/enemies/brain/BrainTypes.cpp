/*
 * Makes the brain boss's ability, its soldier and the soldier's clip receiver known to the engine
 * by name, and ties the clip event Punch to its handler.
 */
#include "game/enemies/brain/BrainTypes.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/ControlLine.h"
#include "game/enemies/brain/BrainController.h"
#include "game/enemies/brain/BrainSwat.h"
#include "game/enemies/brain/BrainSwatProvider.h"
#include "game/enemies/people/CharacterProvider.h"
#include "game/enemies/people/EmojiCharacter.h"

namespace Gorvane {

void RegisterBrainTypes() {
    using namespace Unit::Characters::Spell;
    // The names are plain strings, so renaming a class or a namespace does not change them.
    engine::RegisterComponent<BrainController>("Gorvane::Unit::Characters::Spell::BrainController");
    engine::RegisterComponent<Character::BrainSwat>("Gorvane::Unit::Characters::Spell::Character::BrainSwat");
    engine::RegisterComponent<Character::BrainSwatProvider>(
        "Gorvane::Unit::Characters::Spell::Character::BrainSwatProvider");
    // The event goes to the provider, which passes it on to BrainSwat::Shot.
    engine::AnimationEvents::Bind<Character::BrainSwatProvider>("Punch", &Character::BrainSwatProvider::Punch);
}

}  // namespace Gorvane
