/*
 * Boots the game from its first scene with the debug package on and checks that console commands
 * reach both the package's entries and the option groups set up by the running game. The listing
 * is taken while the options panel is hidden; after that, invoke and back open and close it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/DebugPanel.h"
#include "engine/scene/SceneManager.h"
#include "framework/debug/DebugCommands.h"
#include "framework/debug/OptionsCtrl.h"
#include "framework/debug/UIOptions.h"
#include "game/services/TessikApp.h"
#include "tests/framework/debug/DebugFixture.h"

namespace debug_test {
namespace {

using HyperFramework::CustomOptions::DebugCommands;
using HyperFramework::CustomOptions::UIOptions;

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The game as the app boots it with the debug package enabled: the console reaches the package's
// entries and the sequencer's option groups.
TEST_F(DebugTest, TheRunningGameOffersItsPanelAndOptionGroupsToTheConsole) {
    engine::DebugPanel::Instance().SetEnabled(true);
    TessikApp::init();
    engine::SceneManager::LoadScene(0);
    // Steps for at most 600 frames and stops as soon as a controller is registered. The assert
    // that follows tells a timeout from success.
    for (int i = 0; i < 600 && !UIOptions::Instance().Controller(); ++i)
        Step();
    ASSERT_TRUE(UIOptions::Instance().Controller()) << "the sequencer never made the options panel";
    Step(120);

    const std::vector<std::string> hidden = DebugCommands::List();
    EXPECT_TRUE(Has(hidden, "  Default / CUSTOM OPTIONS"));
    EXPECT_TRUE(Has(hidden, "custom options (hidden):"));
    EXPECT_TRUE(Has(hidden, "  SAVED DATA / [DELETE]"));
    // The maximum depends on the game's levels, so only the text before it is compared.
    EXPECT_TRUE(std::any_of(hidden.begin(), hidden.end(), [](const std::string& l) {
        return l.starts_with("  Unique levels / Indexes (max: ");
    }));

    DebugCommands::Run("invoke Default / CUSTOM OPTIONS");
    EXPECT_TRUE(UIOptions::Instance().Controller()->gameObject().activeInHierarchy());
    EXPECT_FALSE(engine::DebugPanel::Instance().isPanelVisible());
    DebugCommands::Run("back");
    EXPECT_FALSE(UIOptions::Instance().Controller()->gameObject().activeInHierarchy());
    EXPECT_TRUE(engine::DebugPanel::Instance().isPanelVisible());
    // The facade outlives the test and must not keep this panel.
    UIOptions::Instance().SetController(nullptr);
}

}  // namespace
}  // namespace debug_test
