/*
 * Ties the lobby's C++ types to the string names under which the engine and the event toolkit know
 * them. One function makes the calls in sequence: components first, then assets, then the hub
 * event enum, and last the save types through their own function. It keeps no state of its own, so
 * the registered entries are its whole effect.
 */
#include "game/lobby/LobbyTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/body/UnitPart.h"
#include "game/hero/spells/AAdditionalSpell.h"
#include "game/lobby/BackgroundTextureAnimator.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/BodyItemsData.h"
#include "game/lobby/BodyItemsDataPool.h"
#include "game/lobby/Cell.h"
#include "game/lobby/CellIndicator.h"
#include "game/lobby/CellUiIndicator.h"
#include "game/lobby/Fader.h"
#include "game/lobby/GidsSwitcher.h"
#include "game/lobby/GridLockPanel.h"
#include "game/lobby/GridProgressBar.h"
#include "game/lobby/GridToken.h"
#include "game/lobby/GridUpgradePanel.h"
#include "game/lobby/GridsData.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemIndicator.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/ItemsCurrencyData.h"
#include "game/lobby/ItemsManager.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/LobbyButton.h"
#include "game/lobby/LockCellMessage.h"
#include "game/lobby/LockItem.h"
#include "game/lobby/MergeCamera.h"
#include "game/lobby/MergeEnumEvents.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/lobby/MergeLobbyController.h"
#include "game/lobby/MergeLobbyManager.h"
#include "game/lobby/MergeSaves.h"
#include "game/lobby/PlayerItemCell.h"
#include "game/lobby/PlayerItemsManager.h"
#include "game/lobby/PresentItem.h"
#include "game/lobby/RewardItem.h"
#include "game/lobby/RewardItemsManager.h"
#include "game/lobby/RewardPopUp.h"
#include "game/lobby/SwitchManager.h"
#include "game/lobby/SwitcherData.h"
#include "game/lobby/TentaclesPurchaseButton.h"
#include "game/lobby/UIDice.h"
#include "game/lobby/screens/MergeLevelScreen.h"
#include "game/ui/NoAds.h"
#include "toolkit/animation/CoroutineAnimation.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESEnumTypes.h"

namespace Gorvane {

// The using directive shortens the type names only. The strings are spelled out in full and are
// not derived from the types, so renaming or moving a class leaves its registered name unchanged
// until the string is edited too.
void RegisterLobbyTypes() {
    using namespace Merge;
    // This name has no Merge part, unlike the other component and asset names below, so a new
    // entry should not be modelled on it.
    engine::RegisterComponent<MergeLobbyController>("Gorvane::MergeLobbyController");
    engine::RegisterComponent<MergeLobbyManager>("Gorvane::Merge::MergeLobbyManager");
    engine::RegisterComponent<BodyItem>("Gorvane::Merge::BodyItem");
    engine::RegisterComponent<GridToken>("Gorvane::Merge::GridToken");
    engine::RegisterComponent<ItemsPool>("Gorvane::Merge::ItemsPool");
    engine::RegisterComponent<ItemIndicator>("Gorvane::Merge::ItemIndicator");
    engine::RegisterComponent<ItemModelContainer>("Gorvane::Merge::ItemModelContainer");
    engine::RegisterComponent<Cell>("Gorvane::Merge::Cell");
    engine::RegisterComponent<CellIndicator>("Gorvane::Merge::CellIndicator");
    // LockItem and Cell refer to each other at run time: the lock keeps a pointer to its cell, and
    // opening the lock calls back into that cell.
    engine::RegisterComponent<LockItem>("Gorvane::Merge::LockItem");
    engine::RegisterComponent<CellUiIndicator>("Gorvane::Merge::CellUiIndicator");
    // No header is included under this type's own name; its declaration arrives through one of the
    // other includes. The same holds for SwitcherNotification below.
    engine::RegisterComponent<MergeUiWorld>("Gorvane::Merge::MergeUiWorld");
    // The grid's fields point to Cell, registered above, and to MergeGridStateManager and
    // ItemsManager, registered below, so the list is not sorted by dependency.
    engine::RegisterComponent<MergeGrid>("Gorvane::Merge::MergeGrid");
    engine::RegisterComponent<GridsManager>("Gorvane::Merge::GridsManager");
    engine::RegisterComponent<MergeGridStateManager>("Gorvane::Merge::MergeGridStateManager");
    engine::RegisterComponent<PlayerItemCell>("Gorvane::Merge::PlayerItemCell");
    engine::RegisterComponent<PlayerItemsManager>("Gorvane::Merge::PlayerItemsManager");
    // Its fields point to two other lobby components in this list, ItemsPool and
    // PlayerItemsManager.
    engine::RegisterComponent<LobbyButton>("Gorvane::Merge::LobbyButton");
    engine::RegisterComponent<MergeCamera>("Gorvane::Merge::MergeCamera");
    // Comes from the same header as MergeCamera but is a separate component with its own static
    // instance, so both need an entry.
    engine::RegisterComponent<MergeHintCamera>("Gorvane::Merge::MergeHintCamera");
    engine::RegisterComponent<ItemsManager>("Gorvane::Merge::ItemsManager");
    engine::RegisterComponent<TentaclesPurchaseButton>("Gorvane::Merge::TentaclesPurchaseButton");
    engine::RegisterComponent<GridLockPanel>("Gorvane::Merge::GridLockPanel");
    engine::RegisterComponent<GridUpgradePanel>("Gorvane::Merge::GridUpgradePanel");
    engine::RegisterComponent<GidsSwitcher>("Gorvane::Merge::GidsSwitcher");
    engine::RegisterComponent<SwitchManager>("Gorvane::Merge::SwitchManager");
    engine::RegisterComponent<GridProgressBar>("Gorvane::Merge::GridProgressBar");
    engine::RegisterComponent<SwitcherNotification>("Gorvane::Merge::SwitcherNotification");
    engine::RegisterComponent<RewardItemsManager>("Gorvane::Merge::RewardItemsManager");
    engine::RegisterComponent<RewardItem>("Gorvane::Merge::RewardItem");
    engine::RegisterComponent<RewardPopUp>("Gorvane::Merge::RewardPopUp");
    engine::RegisterComponent<PresentItem>("Gorvane::Merge::PresentItem");
    engine::RegisterComponent<BackgroundTextureAnimator>("Gorvane::Merge::BackgroundTextureAnimator");
    engine::RegisterComponent<Fader>("Gorvane::Merge::Fader");
    engine::RegisterComponent<UIDice>("Gorvane::Merge::UIDice");
    // The last of the components. Its fields refer to engine types only, so it depends on no other
    // lobby entry.
    engine::RegisterComponent<LockCellMessage>("Gorvane::Merge::LockCellMessage");
    // From here on the types are registered as assets; the kind is chosen by the function called,
    // not by anything in the name string.
    engine::RegisterAsset<BodyItemsData>("Gorvane::Merge::BodyItemsData");
    engine::RegisterAsset<SwitcherData>("Gorvane::Merge::SwitcherData");
    engine::RegisterAsset<ItemsCurrencyData>("Gorvane::Merge::ItemsCurrencyData");
    engine::RegisterAsset<BodyItemsDataPool>("Gorvane::Merge::BodyItemsDataPool");
    engine::RegisterAsset<GridsData>("Gorvane::Merge::GridsData");
    // Registers the enum whose values 0 to 5 are the local events of items and cells. The string
    // has no namespace, matching the enum's declaration at global scope.
    Quarn::Events::LESEnumTypes::Register<MergeEnumEvents>("MergeEnumEvents");
    // The save types are registered by a function of their own, so a new save record belongs there
    // and not in this list.
    RegisterMergeSaveTypes();
}

}  // namespace Gorvane
