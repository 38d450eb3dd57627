/*
 * Ties each win panel component class to a string name in the engine's component registry, in one
 * function that covers both the reward panel's parts and the result content.
 */
#include "game/ui/win/WinPanelTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/hero/PlayerHero.h"
#include "game/ui/Scaler.h"
#include "game/ui/win/ArrowScaler.h"
#include "game/ui/win/BodyItemsIcons.h"
#include "game/ui/win/BossReward.h"
#include "game/ui/win/CellScaler.h"
#include "game/ui/win/ContinueButton.h"
#include "game/ui/win/DnaImagePool.h"
#include "game/ui/win/ShineStar.h"
#include "game/ui/win/TokenIcon.h"
#include "game/ui/win/WinScreenContent.h"

namespace Gorvane::UI {

// The strings are the names used in data files, so they must stay as they are when a class is
// renamed or moved, or existing data would no longer match.
void RegisterWinPanelTypes() {
    // Reward panel.
    engine::RegisterComponent<ArrowScaler>("Gorvane::UI::ArrowScaler");
    engine::RegisterComponent<CellScaler>("Gorvane::UI::CellScaler");
    engine::RegisterComponent<DnaImagePool>("Gorvane::UI::DnaImagePool");
    engine::RegisterComponent<ContinueButton>("Gorvane::UI::ContinueButton");
    engine::RegisterComponent<BossReward>("Gorvane::UI::BossReward");
    // The two icon kinds are registered one by one; their shared base, RewardCountIcon, gets no
    // name of its own.
    engine::RegisterComponent<BodyItemsIcons>("Gorvane::UI::BodyItemsIcons");
    engine::RegisterComponent<TokenIcon>("Gorvane::UI::TokenIcon");
    // Result content.
    engine::RegisterComponent<WinScreenContent>("Gorvane::UI::WinScreenContent");
    engine::RegisterComponent<ShineStar>("Gorvane::UI::ShineStar");
}

}  // namespace Gorvane::UI
