/*
 * Makes the toolkit's effect-side classes known to the engine's component registry, pairing each
 * C++ type with the string that names it there. One function does the work in a straight run of
 * calls: pools, current curve animation, older animation generations, camera, audio and scenes,
 * then the event reactions. It holds no state of its own, so calling it repeatedly relies on the
 * registry accepting the same pair again. The last entry goes through a separate call because it
 * is a state behaviour, not a component.
 */
#include "toolkit/ToolkitEffectsTypes.h"

#include "engine/anim/AnimatorController.h"
#include "engine/scene/ComponentRegistry.h"
#include "toolkit/animation/AnimationV1.h"
#include "toolkit/animation/CoroutineAnimation.h"
#include "toolkit/animation/CoroutineAnimationExtentions.h"
#include "toolkit/animation/CoroutineAnimationsUpdater.h"
#include "toolkit/animation/LegasyCoroutineAnimation.h"
#include "toolkit/audio/AudioManager2D.h"
#include "toolkit/effects/LES_MaterialProperty.h"
#include "toolkit/effects/LES_ParticlesPoolSpawner.h"
#include "toolkit/effects/LES_TriggerRelay.h"
#include "toolkit/math/CameraConstantWidth.h"
#include "toolkit/pools/PoolsMaster.h"
#include "toolkit/pools/RawFXPool.h"
#include "toolkit/reactions/LES_AnimationStateEvent.h"
#include "toolkit/reactions/LES_Animator.h"
#include "toolkit/reactions/LES_CoroutineAnimation.h"
#include "toolkit/reactions/LES_GObjActivator.h"
#include "toolkit/reactions/LES_Sounds2D.h"
#include "toolkit/scenes/ScenesManager.h"

namespace Quarn {

// Registers only toolkit types; the engine's own scene types are not registered here, unlike in
// RegisterToolkitTypes. A class added to this group needs its own line, as nothing is discovered
// automatically.
void RegisterToolkitEffectsTypes() {
    using engine::RegisterComponent;
    RegisterComponent<Pool::PoolsMaster>("Quarn::Pool::PoolsMaster");
    RegisterComponent<Pool::RawFXPool>("Quarn::Pool::RawFXPool");

    RegisterComponent<Animation::CoroutineAnimation>("Quarn::Animation::CoroutineAnimation");
    RegisterComponent<Animation::CoroutineAnimationsUpdater>("Quarn::Animation::CoroutineAnimationsUpdater");
    // The string is a literal, not derived from the type, so renaming the C++ class leaves the
    // registered name unchanged unless the literal is edited too.
    RegisterComponent<Animation::CoroutineImageAnimationExtention>(
        "Quarn::Animation::CoroutineImageAnimationExtention");
    RegisterComponent<Animation::CoroutineSpriteAnimationExtention>(
        "Quarn::Animation::CoroutineSpriteAnimationExtention");
    RegisterComponent<Animation::CoroutineTextAnimationExtention>(
        "Quarn::Animation::CoroutineTextAnimationExtention");

    // Full namespaces in the strings matter here: this class and the one in Animation are both
    // called CoroutineAnimation, and only the qualifier keeps the two entries apart.
    RegisterComponent<Animation::Legasy::CoroutineAnimation>("Quarn::Animation::Legasy::CoroutineAnimation");
    // These share class names with the Animation extensions but implement AnimationV1's own
    // interface, so the dynamic_cast in CoAnimationExtentions::CollectAndInit does not match them.
    RegisterComponent<AnimationV1::CoroutineImageAnimationExtention>(
        "Quarn::AnimationV1::CoroutineImageAnimationExtention");
    RegisterComponent<AnimationV1::CoroutineSpriteAnimationExtention>(
        "Quarn::AnimationV1::CoroutineSpriteAnimationExtention");

    RegisterComponent<CameraComponent::CameraConstantWidth>("Quarn::CameraComponent::CameraConstantWidth");
    RegisterComponent<Audio::AudioManager2D>("Quarn::Audio::AudioManager2D");
    RegisterComponent<Scenes::ScenesManager>("Quarn::Scenes::ScenesManager");

    namespace C = Events::Components;
    // The alias shortens only the C++ side; the strings still spell out the whole path.
    RegisterComponent<C::LES_Sounds2D>("Quarn::Events::Components::LES_Sounds2D");
    RegisterComponent<C::LES_Animator>("Quarn::Events::Components::LES_Animator");
    RegisterComponent<C::LES_CoroutineAnimation>("Quarn::Events::Components::LES_CoroutineAnimation");
    RegisterComponent<C::LES_GObjActivator>("Quarn::Events::Components::LES_GObjActivator");
    RegisterComponent<C::LES_MaterialProperty>("Quarn::Events::Components::LES_MaterialProperty");
    RegisterComponent<C::LES_ParticlesPoolSpawner>("Quarn::Events::Components::LES_ParticlesPoolSpawner");
    // Shares its class name with the entry above; the V2 part of the string distinguishes them.
    RegisterComponent<C::V2::LES_ParticlesPoolSpawner>(
        "Quarn::Events::Components::V2::LES_ParticlesPoolSpawner");
    RegisterComponent<C::Physics::LES_TriggerActor>("Quarn::Events::Components::Physics::LES_TriggerActor");
    RegisterComponent<C::Physics::LES_TriggerSender>("Quarn::Events::Components::Physics::LES_TriggerSender");
    // Controller data names it in a state's behaviours and may carry its fields.
    engine::RegisterStateBehaviour<C::LES_AnimationStateEvent>(
        "Quarn::Events::Components::LES_AnimationStateEvent");
}

}  // namespace Quarn
