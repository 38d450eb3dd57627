/*
 * Ties fixed name strings to C++ classes in the component registry. DebugConsole::Install calls it
 * before loading the log console's prototype, whose data can then refer to these names. The
 * strings are a contract with the data: renaming a class must leave its string alone unless the
 * data changes too.
 */
#include "framework/debug/DebugTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/debug/DatabaseOptTypes.h"
#include "framework/debug/ErrorLog.h"
#include "framework/debug/Option.h"
#include "framework/debug/OptionsCtrl.h"

namespace HyperFramework {

void RegisterDebugTypes() {
    using namespace CustomOptions;
    engine::RegisterComponent<OptionsCtrl>("HyperFramework::CustomOptions::OptionsCtrl");
    engine::RegisterComponent<Option>("HyperFramework::CustomOptions::Option");
    engine::RegisterComponent<Types::OptNum>("HyperFramework::CustomOptions::Types::OptNum");
    engine::RegisterComponent<Types::OptSlider>("HyperFramework::CustomOptions::Types::OptSlider");
    engine::RegisterComponent<Types::OptBool>("HyperFramework::CustomOptions::Types::OptBool");
    engine::RegisterComponent<Types::OptBtns>("HyperFramework::CustomOptions::Types::OptBtns");
    // Registered as an asset, not a component: Option looks up widget templates in this table.
    engine::RegisterAsset<Types::DatabaseOptTypes>("HyperFramework::CustomOptions::Types::DatabaseOptTypes");
    engine::RegisterComponent<ErrorLog>("HyperFramework::ErrorLog");
}

}  // namespace HyperFramework
