/*
 * Checks what LoseScreen reports when the player leaves it and that it hides at once. Listen()
 * records the screen's events as strings in _calls, and each test compares the whole list, so an
 * extra, missing or reordered event fails. The shipped template covers retrying and the reward
 * path; a small template written by the second fixture adds a continue button.
 */
#include "framework/screens/LoseScreen.h"

#include <filesystem>
#include <fstream>

#include "engine/ui/Graphic.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using HyperFramework::UIScreens::LoseScreen;
using Strings = std::vector<std::string>;

class LoseScreenTest : public ScreensTest {};

TEST_F(LoseScreenTest, TryAgainReportsZeroAndHidesAtOnce) {
    auto lose = Spawn<LoseScreen>("Screens/LoseScreen");
    ASSERT_TRUE(lose);
    Listen(*lose);
    lose->Activate(Level(12));
    EXPECT_EQ(Part<engine::Text>(*lose, "Title/Label")->text(), "LEVEL 12");
    Step();
    Tap(*Part<engine::Button>(*lose, "Buttons/TryAgain"));
    EXPECT_EQ(_calls, (Strings{"Finish 0"}));
    EXPECT_FALSE(lose->gameObject().activeSelf());
}

// Calls the method directly instead of tapping a button. The finish event has to come before the
// request to save the keys.
TEST_F(LoseScreenTest, LeavingThroughTheRewardPathReportsZero) {
    auto lose = Spawn<LoseScreen>("Screens/LoseScreen");
    Listen(*lose);
    lose->Activate(Level(2));
    lose->NextlevelAfterReward();
    EXPECT_EQ(_calls, (Strings{"Finish 0", "SavePlayerKeys"}));
    EXPECT_FALSE(lose->gameObject().activeSelf());
}

// A lose screen whose template places a continue button: leaving it never commits the lost level.
class LoseScreenWithContinueTest : public ScreensTest {
protected:
    // Holds just the two parts the test needs. It is written in the constructor, so the file
    // exists before SetUp() runs.
    LoseScreenWithContinueTest() {
        std::filesystem::create_directories(_data.path() / "resources");
        std::ofstream(_data.path() / "resources" / "Lose.json") << R"({
          "name": "Lose",
          "components": [{ "type": "HyperFramework::UIScreens::LoseScreen", "fields": {
              "_smile_rect": "@Lose/Smile:RectTransform", "_continue_btn": "@Lose/Continue:Button" } }],
          "children": [
            { "name": "Smile", "components": [{ "type": "RectTransform" }] },
            { "name": "Continue", "components": [{ "type": "Button" }] }
          ]
        })";
    }
    std::filesystem::path DataDir() const override { return _data.path(); }

    engine::testing::TempDir _data;
};

TEST_F(LoseScreenWithContinueTest, ContinueDoesNotCommitTheWinnings) {
    auto lose = Spawn<LoseScreen>("Lose");
    ASSERT_TRUE(lose);
    Listen(*lose);
    lose->Activate(Level(4));  // no title labels: skipped
    Step();
    Tap(*Part<engine::Button>(*lose, "Continue"));
    // Continuing reports 1 where retrying reports 0. The list has no other entry, so a save
    // request like the one on the reward path would fail here.
    EXPECT_EQ(_calls, (Strings{"Finish 1"}));
    EXPECT_FALSE(lose->gameObject().activeSelf());
}

}  // namespace
}  // namespace screens_test
