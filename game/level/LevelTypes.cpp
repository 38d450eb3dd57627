#include "game/level/LevelTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/level/AmountFx.h"
#include "game/level/AmountFxManager.h"
#include "game/level/PlusOneFx.h"
#include "game/level/PlusOneManager.h"

namespace Gorvane {

void RegisterLevelTypes() {
    engine::RegisterComponent<AmountFx>("AmountFx");
    engine::RegisterComponent<AmountFxManager>("AmountFxManager");
    engine::RegisterComponent<PlusOneFx>("PlusOneFx");
    engine::RegisterComponent<PlusOneManager>("PlusOneManager");
}

}  // namespace Gorvane
