/*
 * Connects the screen and manager classes to the names under which the component registry knows
 * them. The class headers are included in full because each registration is a template
 * instantiated on the class itself.
 */
#include "framework/screens/ScreensTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/managers/FxManager.h"
#include "framework/managers/SoundManager.h"
#include "framework/screens/LoadingScreen.h"
#include "framework/screens/LoseScreen.h"
#include "framework/screens/NoInternetConnectionScreen.h"
#include "framework/screens/TargetMessage.h"
#include "framework/screens/WinScreen.h"
#include "game/ui/RewardButton.h"  // complete for the win screen's fields
#include "game/ui/Scaler.h"

namespace HyperFramework::UIScreens {

void RegisterScreensTypes() {
    // The string is independent of the C++ name: renaming the class leaves data files working as
    // long as this text stays the same.
    engine::RegisterComponent<WinScreen>("HyperFramework::UIScreens::WinScreen");
    engine::RegisterComponent<LoseScreen>("HyperFramework::UIScreens::LoseScreen");
    engine::RegisterComponent<LoadingScreen>("HyperFramework::UIScreens::LoadingScreen");
    engine::RegisterComponent<TargetMessage>("HyperFramework::UIScreens::TargetMessage");
    engine::RegisterComponent<NoInternetConnectionScreen>(
        "HyperFramework::UIScreens::NoInternetConnectionScreen");
    // The managers live in another namespace but are registered here, so RegisterAllTypes picks
    // them up through this one call.
    engine::RegisterComponent<Managers::FxManager>("HyperFramework::Managers::FxManager");
    engine::RegisterComponent<Managers::SoundManager>("HyperFramework::Managers::SoundManager");
}

}  // namespace HyperFramework::UIScreens
