/*
 * Loads each listed screen template by its resource name and expects a resolved tree and a log
 * without problems.
 */
#include "engine/scene/DataCheck.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

// Every template these screens ship loads with every reference resolved and valid values.
class ScreensDataTest : public ScreensTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreensDataTest, TheTemplateLoadsCleanly) {
    auto prototype = engine::Resources::Load<engine::GameObject>(GetParam());
    ASSERT_TRUE(prototype) << GetParam();
    // Two separate checks: ValidateTree() inspects the loaded tree, while the log catches problems
    // reported during loading.
    EXPECT_TRUE(engine::ValidateTree(*prototype).empty());
    EXPECT_EQ(_log.Problems(), 0);
}

// Each path becomes a test of its own, so one broken template does not hide another.
INSTANTIATE_TEST_SUITE_P(Templates, ScreensDataTest,
                         ::testing::Values("Screens/WinScreen", "Screens/LoseScreen", "Screens/LoadingScreen",
                                           "Screens/TargetMessage", "Screens/NoInternetConnectionScreen",
                                           "Overlay/SceneTransfer"));

}  // namespace
}  // namespace screens_test
