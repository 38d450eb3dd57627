/*
 * Loads the options panel's templates and its type table by resource path and checks that the four
 * option kinds have a table entry with a template set, with no problem logged on the way.
 */
#include <string>

#include "engine/scene/Resources.h"
#include "framework/debug/DatabaseOptTypes.h"
#include "tests/framework/debug/DebugFixture.h"

namespace debug_test {
namespace {

using HyperFramework::CustomOptions::Types::DatabaseOptTypes;
using HyperFramework::CustomOptions::Types::OptionType;

TEST_F(DebugTest, TemplatesLoadCleanAndTheTypeTableHasEveryKind) {
    for (const char* path : {"Debug/OptionsPanel", "Debug/OptionGroup", "Debug/OptNum", "Debug/OptSlider",
                             "Debug/OptBool", "Debug/OptBtns", "Debug/ErrorLog"})
        EXPECT_TRUE(engine::Resources::Load<engine::GameObject>(path)) << path;
    auto table = engine::Resources::Load<DatabaseOptTypes>("Debug/DatabaseOptTypes");
    ASSERT_TRUE(table);
    // The kinds are listed by hand, so a new one is covered only after it is added here.
    for (OptionType kind :
         {OptionType::Numeric, OptionType::Slider, OptionType::Bool, OptionType::ButtonGroup}) {
        const auto* entry = table->Find(kind);
        ASSERT_NE(entry, nullptr) << static_cast<int>(kind);
        EXPECT_TRUE(entry->Option) << static_cast<int>(kind);
    }
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace debug_test
