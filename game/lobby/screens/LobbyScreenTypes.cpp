/*
 * Registers the lobby's screen components and their helper types with the engine, each under a
 * text name.
 */
#include "game/lobby/screens/LobbyScreenTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/hero/PlayerHero.h"
#include "game/lobby/GridToken.h"
#include "game/lobby/screens/MergeLevelScreen.h"
#include "game/lobby/screens/MergeManager.h"
#include "game/lobby/screens/MergeScreenInfo.h"
#include "game/lobby/screens/NewGridScreen.h"
#include "game/lobby/screens/SpecialProgressionInfo.h"

namespace Gorvane {

void RegisterLobbyScreenTypes() {
    using namespace Merge;
    // The name is passed separately from the type, so renaming a class does not change its string;
    // whatever looks a component up by name depends on the string staying the same.
    engine::RegisterComponent<MergeManager>("Gorvane::Merge::MergeManager");
    engine::RegisterComponent<MergeScreenInfo>("Gorvane::Merge::MergeScreenInfo");
    engine::RegisterComponent<SpecialProgressionInfo>("Gorvane::Merge::SpecialProgressionInfo");
    engine::RegisterComponent<MergeLevelScreen>("Gorvane::Merge::MergeLevelScreen");
    engine::RegisterComponent<NewGridScreen>("Gorvane::Merge::NewGridScreen");
}

}  // namespace Gorvane
