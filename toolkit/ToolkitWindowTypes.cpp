/*
 * Registers the skin, visual-effect, spread and window components, after the engine's scene,
 * render and UI types. It also ties two animation event names to methods of CharacterVFXComponent,
 * so an event can reach a method through its string.
 */
#include "toolkit/ToolkitWindowTypes.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiTypes.h"
#include "toolkit/skins/CharacterSkinComponent.h"
#include "toolkit/skins/CharacterVFXComponent.h"
#include "toolkit/spread/SpreadItem.h"
#include "toolkit/windows/UIManager.h"
#include "toolkit/windows/UIWindowBase.h"

namespace Quarn {

void RegisterToolkitSkinsAndWindowsTypes() {
    engine::RegisterSceneTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    using Events::Components::CharacterSkinComponent;
    using Events::Components::CharacterVFXComponent;
    engine::RegisterComponent<CharacterSkinComponent>("Quarn::Events::Components::CharacterSkinComponent");
    engine::RegisterComponent<CharacterVFXComponent>("Quarn::Events::Components::CharacterVFXComponent");
    // The event name and the method pointer are separate arguments: renaming the method changes
    // only the pointer, and the string must stay equal to the name the events use.
    engine::AnimationEvents::Bind<CharacterVFXComponent>("_spawnVFX", &CharacterVFXComponent::_spawnVFX);
    engine::AnimationEvents::Bind<CharacterVFXComponent>("OnRunHitVFX", &CharacterVFXComponent::OnRunHitVFX);
    engine::RegisterComponent<ItemsSpread::SpreadItem>("Quarn::ItemsSpread::SpreadItem");
    engine::RegisterComponent<UI::UIWindowBase>("Quarn::UI::UIWindowBase");
    engine::RegisterComponent<UI::UIManager>("Quarn::UI::UIManager");
}

}  // namespace Quarn
