/*
 * Registers the toolkit's basic component types and its event enumerations by name. The public
 * function first has the engine register its scene types, then adds the aggregator, connector and
 * transform locker, and finally hands over to a file-local helper for the enumerations.
 */
#include "toolkit/ToolkitTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "toolkit/editor/TransformLockerComponent.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESConnector.h"
#include "toolkit/events/LESEnumTypes.h"
#include "toolkit/events/LESEventEnums.h"

namespace Quarn {

namespace {
void RegisterEventEnums() {
    using Events::LES_EventAttribute;
    using Events::LESEnumTypes;
    namespace Gen = Generated::Enums;
    // TestEnum is registered under a bare name, while the enumerations below carry their full
    // namespace; the literal must be kept as it is for lookups by that name.
    LESEnumTypes::Register<TestEnum>("TestEnum", {"Default", "MERGE", false});
    LESEnumTypes::Register<Gen::MergeUI>("Quarn::Generated::Enums::MergeUI", {"Default", "UiMerge", true});
    LESEnumTypes::Register<Gen::GeneratedEnum_5250000911746785754>(
        "Quarn::Generated::Enums::GeneratedEnum_5250000911746785754", {"Default", "MergeLobbyUI", true});
    LESEnumTypes::Register<Gen::UI_Feedbacks_Button>("Quarn::Generated::Enums::UI_Feedbacks_Button",
                                                     {"UI/Feedbacks", "Button", true});
}
}  // namespace

// Keeps no "already done" flag, so repeat calls run every registration again.
void RegisterToolkitTypes() {
    engine::RegisterSceneTypes();
    engine::RegisterComponent<Events::LESAggregator>("Quarn::Events::LESAggregator");
    engine::RegisterComponent<Events::LESConnector>("Quarn::Events::LESConnector");
    engine::RegisterComponent<Editor::TransformLockerComponent>("Quarn::Editor::TransformLockerComponent");
    RegisterEventEnums();
}

}  // namespace Quarn
