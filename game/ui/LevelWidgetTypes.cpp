/*
 * Binds the level and lobby widget classes to the string names they are registered under with the
 * engine. The name is the key, so a changed one no longer matches whatever refers to the type by
 * the old one.
 */
#include "game/ui/LevelWidgetTypes.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/ui/BossHealthBar.h"
#include "game/ui/IndicatorData.h"
#include "game/ui/Interstitial.h"
#include "game/ui/LevelIndicator.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/LoadCircle.h"
#include "game/ui/TentaclesUiRadius.h"
#include "game/ui/TextTutor.h"
#include "game/ui/UIFade.h"
#include "game/ui/WaveIndicator.h"

namespace Gorvane::UI {

void RegisterLevelWidgetTypes() {
    engine::RegisterComponent<UIFade>("UIFade");
    engine::RegisterComponent<LoadCircle>("LoadCircle");
    engine::RegisterComponent<TentaclesUiRadius>("TentaclesUiRadius");
    // Only the two concrete slot types are registered, not their base LevelIndicator.
    engine::RegisterComponent<DefaultIndicator>("DefaultIndicator");
    engine::RegisterComponent<CurrentIndicator>("CurrentIndicator");
    // An engine::Object rather than a Behaviour, hence registered as an asset.
    engine::RegisterAsset<IndicatorData>("IndicatorData");
    engine::RegisterComponent<LevelProgressBar>("LevelProgressBar");
    engine::RegisterComponent<TextTutor>("TextTutor");
    engine::RegisterComponent<Interstitial>("Interstitial");
    // These two names carry the namespace, unlike the bare ones above.
    engine::RegisterComponent<WaveIndicator>("Gorvane::UI::WaveIndicator");
    engine::RegisterComponent<BossHealthBar>("Gorvane::UI::BossHealthBar");
}

}  // namespace Gorvane::UI
