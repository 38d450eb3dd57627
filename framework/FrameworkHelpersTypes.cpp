/*
 * Ties two component classes and one asset class to fixed names; data files refer to the strings,
 * so a renamed C++ class must still be registered under its old string.
 */
#include "framework/FrameworkHelpersTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/hyperutils/CommandHelper.h"
#include "framework/hyperutils/DistanceAlarmerObj.h"
#include "framework/hyperutils/RigidbodyState.h"

namespace HyperUtils {

void RegisterFrameworkHelpersTypes() {
    engine::RegisterComponent<DistanceAlarmer::DistanceAlarmerObj>(
        "HyperUtils::DistanceAlarmer::DistanceAlarmerObj");
    engine::RegisterComponent<Command::CommandHelper>("HyperUtils::Command::CommandHelper");
    engine::RegisterAsset<RigidbodyState>("HyperUtils::RigidbodyState");
}

}  // namespace HyperUtils
