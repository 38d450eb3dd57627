/*
 * Enters Bouncer and ButtonShine in the engine's component registry under fixed strings; each
 * string is written out separately from the class name, so renaming a class leaves the registered
 * name as it was.
 */
#include "game/ui/effects/UiEffectsTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/ui/effects/Bouncer.h"
#include "game/ui/effects/ButtonShine.h"

namespace Gorvane::UI {

void RegisterUiEffectsTypes() {
    engine::RegisterComponent<Bouncer>("Gorvane::UI::Bouncer");
    engine::RegisterComponent<ButtonShine>("Gorvane::UI::ButtonShine");
}

}  // namespace Gorvane::UI
