/*
 * Binds the in-level HUD classes to the text names by which data files refer to them. It is one
 * flat list of registrations with no state of its own. Each class is passed as a template
 * argument, which is why its header is included above.
 */
#include "game/ui/hud/HudTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/level/LevelManager.h"
#include "game/ui/hud/ArenaButton.h"
#include "game/ui/hud/BalanceBar.h"
#include "game/ui/hud/Bar.h"
#include "game/ui/hud/BigAbilityIcon.h"
#include "game/ui/hud/BossCaption.h"
#include "game/ui/hud/DamageFrame.h"
#include "game/ui/hud/EnemyCompass.h"
#include "game/ui/hud/EnemyPointer.h"
#include "game/ui/hud/HandTutor.h"
#include "game/ui/hud/IconsData.h"
#include "game/ui/hud/MetaButton.h"
#include "game/ui/hud/MonsterIcon.h"
#include "game/ui/NoAds.h"
#include "game/ui/hud/ProgressBar.h"
#include "game/ui/hud/RebornPanel.h"
#include "game/ui/hud/UIProvider.h"
#include "game/ui/hud/Tutor.h"
#include "game/ui/hud/UpgradeTutorMessage.h"

namespace Gorvane::UI {

// Each name is a literal written apart from its type, so renaming or moving a class does not
// change it. The literal has to go on matching the data files, and a new HUD type needs its own
// entry here.
void RegisterHudTypes() {
    // Root and level-start tutorial.
    engine::RegisterComponent<UIProvider>("Gorvane::UI::UIProvider");
    engine::RegisterComponent<HandTutor>("Gorvane::UI::HandTutor");
    engine::RegisterComponent<Tutor>("Gorvane::UI::Tutor");
    engine::RegisterComponent<UpgradeTutorMessage>("Gorvane::UI::UpgradeTutorMessage");
    // Revive offer.
    engine::RegisterComponent<RebornPanel>("Gorvane::UI::RebornPanel");
    // Pointer to the next room.
    engine::RegisterComponent<Compass::EnemyCompass>("Gorvane::UI::Compass::EnemyCompass");
    // The compass types live in a nested namespace, and their registered names carry that extra
    // Compass part too.
    engine::RegisterComponent<Compass::EnemyPointer>("Gorvane::UI::Compass::EnemyPointer");
    // Bars and frames.
    engine::RegisterComponent<BalanceBar>("Gorvane::UI::BalanceBar");
    engine::RegisterComponent<Bar>("Gorvane::UI::Bar");
    engine::RegisterComponent<BossCaption>("Gorvane::UI::BossCaption");
    engine::RegisterComponent<ProgressBar>("Gorvane::UI::ProgressBar");
    engine::RegisterComponent<DamageFrame>("Gorvane::UI::DamageFrame");
    // Buttons and icons.
    engine::RegisterComponent<MetaButton>("Gorvane::UI::MetaButton");
    engine::RegisterComponent<ArenaButton>("Gorvane::UI::ArenaButton");
    engine::RegisterComponent<MonsterIcon>("Gorvane::UI::MonsterIcon");
    engine::RegisterComponent<BigAbilityIcon>("Gorvane::UI::BigAbilityIcon");
    // IconsData derives from engine::Object rather than from a behaviour, so it is registered as
    // an asset and not as a component.
    engine::RegisterAsset<IconsData>("Gorvane::UI::IconsData");
}

}  // namespace Gorvane::UI
