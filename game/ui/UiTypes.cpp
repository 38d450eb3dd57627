#include "game/ui/UiTypes.h"

#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/ui/LevelWidgetTypes.h"
#include "game/ui/LoadCircle.h"
#include "game/ui/Loading.h"
#include "game/ui/NoAds.h"
#include "game/ui/RewardButton.h"
#include "game/ui/Scaler.h"
#include "game/ui/effects/UiEffectsTypes.h"
#include "game/ui/hud/HudTypes.h"
#include "game/ui/win/BossReward.h"  // complete for the panel's fields
#include "game/ui/win/DnaImagePool.h"
#include "game/ui/win/WinPanelTypes.h"

namespace Gorvane {

void RegisterUiTypes() {
    engine::RegisterComponent<UI::Loading>("Gorvane::UI::Loading");
    engine::RegisterComponent<UI::NoAds>("Gorvane::UI::NoAds");
    engine::RegisterComponent<UI::RewardButton>("Gorvane::UI::RewardButton");
    engine::RegisterComponent<UI::Scaler>("Gorvane::UI::Scaler");
    UI::RegisterLevelWidgetTypes();
    UI::RegisterHudTypes();
    UI::RegisterWinPanelTypes();
    UI::RegisterUiEffectsTypes();
}

}  // namespace Gorvane
