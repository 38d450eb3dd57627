/*
 * Makes the shared helper components known to the engine under their names, then ties three
 * animation event names to the dispatcher methods that handle them.
 */
#include "game/common/CommonTypes.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/common/AnimClipEventDispatcher.h"
#include "game/common/HitCollision.h"
#include "game/common/LookToTarget.h"
#include "game/common/PlayerRotater.h"
#include "game/common/RendererLayer.h"
#include "game/common/SpriteMerger.h"

namespace Gorvane {

void RegisterCommonTypes() {
    // The name is a string of its own, not derived from the type, so renaming a class does not
    // change what it is registered under.
    engine::RegisterComponent<LookToTarget>("LookToTarget");
    engine::RegisterComponent<PlayerRotater>("PlayerRotater");
    engine::RegisterComponent<HitCollision>("HitCollision");
    engine::RegisterComponent<AnimClipEventDispatcher>("AnimClipEventDispatcher");
    engine::RegisterComponent<SpriteMerger>("SpriteMerger");
    engine::RegisterComponent<RendererLayer>("RendererLayer");
    // The compiler does not check an event name against its method. If a method is renamed, the
    // string has to stay as the clips spell it.
    engine::AnimationEvents::Bind<AnimClipEventDispatcher>("OnEventIntType",
                                                           &AnimClipEventDispatcher::OnEventIntType);
    engine::AnimationEvents::Bind<AnimClipEventDispatcher>("OnClipStart",
                                                           &AnimClipEventDispatcher::OnClipStart);
    engine::AnimationEvents::Bind<AnimClipEventDispatcher>("OnClipEnd", &AnimClipEventDispatcher::OnClipEnd);
}

}  // namespace Gorvane
