/*
 * Puts PhaserObj into the engine's component registry under its fully qualified name; the string
 * must stay unchanged while data refers to the component by it.
 */
#include "framework/phaser/PhaserTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/phaser/PhaserObj.h"
#include "framework/screens/AScreen.h"
#include "framework/screens/LoadingScreen.h"
#include "framework/screens/NoInternetConnectionScreen.h"
#include "framework/screens/TargetMessage.h"

namespace HyperFramework {

void RegisterPhaserTypes() {
    engine::RegisterComponent<Phaser::PhaserObj>("HyperFramework::Phaser::PhaserObj");
}

}  // namespace HyperFramework
