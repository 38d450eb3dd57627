/*
 * Registers the lobby's four tutorial components with the engine's component registry, each under
 * its fully qualified class name. It keeps no state of its own.
 */
#include "game/lobby/tutorials/TutorialTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeLobbyManager.h"
#include "game/lobby/PlayerItemCell.h"
#include "game/lobby/tutorials/DynamicTutorial.h"
#include "game/lobby/tutorials/GridsTutorial.h"
#include "game/lobby/tutorials/HandTutorial.h"
#include "game/lobby/tutorials/Tutorial.h"

namespace Gorvane {

void RegisterTutorialTypes() {
    using namespace Merge;
    // The string is typed by hand and nothing here ties it to the template argument, so renaming a
    // class or namespace means checking both.
    engine::RegisterComponent<HandTutorial>("Gorvane::Merge::HandTutorial");
    engine::RegisterComponent<Tutorial>("Gorvane::Merge::Tutorial");
    engine::RegisterComponent<DynamicTutorial>("Gorvane::Merge::DynamicTutorial");
    engine::RegisterComponent<GridsTutorial>("Gorvane::Merge::GridsTutorial");
}

}  // namespace Gorvane
