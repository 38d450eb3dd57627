/*
 * Plays the win screen from its template through showing, waiting, pressing and hiding, with the
 * economy swapped for a recorder. The screen's finish event and the economy calls land in one
 * shared list, so comparing that list checks their order as well as their number. The stored
 * FinalRewardTap value decides whether continue is offered, so it has to be set before Activate.
 */
#include "framework/screens/WinScreen.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Objects.h"
#include "engine/platform/Tessik.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/NamedTweener.h"
#include "engine/ui/Graphic.h"
#include "game/ui/RewardButton.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using HyperFramework::UIScreens::WinScreen;
using Strings = std::vector<std::string>;

class WinScreenTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        win = Spawn<WinScreen>("Screens/WinScreen");
        ASSERT_TRUE(win);
        continueBtn = Part<engine::Button>(*win, "Buttons/Continue");
        skipText = Part<engine::Text>(*win, "Buttons/SkipText");
        light = Object(*win, "Title/LightRay");
        ASSERT_TRUE(continueBtn && skipText && light);
        // Listening starts here, before a test activates the screen, so no finish event is missed.
        Listen(*win);
    }
    // A player who has taken a reward before: the continue button is offered.
    void ReturningPlayer(float delay) {
        // The value 1 marks a reward already taken; with no key stored, Activate turns the
        // continue button and its caption off.
        engine::PlayerPrefs::SetInt("FinalRewardTap", 1);
        _winnings.delay = delay;
    }

    engine::Ptr<WinScreen> win;
    engine::Ptr<engine::Button> continueBtn;
    engine::Ptr<engine::Text> skipText;
    engine::Ptr<engine::GameObject> light;
};

TEST_F(WinScreenTest, StartsHiddenAndShowsTheLevelOnEveryTitle) {
    Step();
    EXPECT_FALSE(win->gameObject().activeSelf());
    ReturningPlayer(0);
    win->Activate(Level(12));
    EXPECT_TRUE(win->gameObject().activeSelf());
    EXPECT_EQ(Part<engine::Text>(*win, "Title/Label")->text(), "LEVEL 12");
    EXPECT_EQ(Part<engine::Text>(*win, "Title/Shadow")->text(), "LEVEL 12");
    EXPECT_EQ(engine::NamedTweener::Count(*light), 1);
    // The backdrop reaches 85 % black in 1 s; the smile has grown from nothing.
    EXPECT_FLOAT_EQ(win->GetComponent<engine::Image>()->alpha(), 0.0f);
    Wait(1.1f);
    EXPECT_NEAR(win->GetComponent<engine::Image>()->alpha(), 0.85f, 1e-4);
    EXPECT_NEAR(Object(*win, "Smile")->transform().localScale().x, 1.0f, 0.05f);
}

TEST_F(WinScreenTest, ContinueIsOfferedAfterTheDelayAndCommitsInOrder) {
    ReturningPlayer(0.5f);
    win->Activate(Level(3));
    EXPECT_FALSE(continueBtn->interactable());
    Wait(0.45f);
    EXPECT_FALSE(continueBtn->interactable());
    Wait(0.1f);
    ASSERT_TRUE(continueBtn->interactable());

    // The ad requests are kept in a shared list that may hold earlier entries, so the check is on
    // its growth.
    const auto ads = Tessik::adRequests().size();
    Tap(*continueBtn);
    EXPECT_EQ(_calls,
              (Strings{"Finish 1", "SavePlayerKeys", "ClearLevelCoins", "AddTempToTokens", "OnNextLevel"}));
    ASSERT_EQ(Tessik::adRequests().size(), ads + 1);
    EXPECT_EQ(Tessik::adRequests().back().kind, "interstitial");
    EXPECT_EQ(Tessik::adRequests().back().placement, "next_level");

    // The hide follows 0.15 s later and the light stops spinning.
    Wait(0.1f);
    EXPECT_TRUE(win->gameObject().activeSelf());
    // The two waits stop at about 0.1 s and 0.2 s after the tap, on either side of the 0.15 s hide
    // delay.
    Wait(0.1f);
    EXPECT_FALSE(win->gameObject().activeSelf());
    EXPECT_EQ(engine::NamedTweener::Count(*light), 0);
}

// Three taps are tried while the screen is still visible; only the first may count, since a repeat
// would commit the winnings again.
TEST_F(WinScreenTest, ContinueIsNotPressableFromTheFirstPress) {
    ReturningPlayer(0);
    win->Activate(Level(3));
    Wait(0.1f);
    Tap(*continueBtn);
    Tap(*continueBtn);  // same frame
    EXPECT_FALSE(continueBtn->interactable());
    Wait(0.1f);
    Tap(*continueBtn);  // inside the hide delay
    Wait(0.2f);
    EXPECT_EQ(std::count(_calls.begin(), _calls.end(), "SavePlayerKeys"), 1);
    EXPECT_EQ(std::count(_calls.begin(), _calls.end(), "Finish 1"), 1);
    EXPECT_EQ(std::count(_calls.begin(), _calls.end(), "AddTempToTokens"), 1);
}

TEST_F(WinScreenTest, FirstWinOffersOnlyTheRewardButton) {
    // The test needs a store without the key: its absence is what makes this the first win, and
    // Activate then writes it as 0.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey("FinalRewardTap"));
    win->Activate(Level(1));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("FinalRewardTap"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FinalRewardTap", -1), 0);
    EXPECT_FALSE(continueBtn->enabled());
    EXPECT_FALSE(skipText->enabled());
    Wait(2);
    Tap(*continueBtn);
    EXPECT_TRUE(_calls.empty());
}

TEST_F(WinScreenTest, SkipTextFadesInOneSecondAfterTheDelay) {
    ReturningPlayer(0);
    // Starting from full alpha proves that Activate itself clears the caption.
    skipText->SetAlpha(1);
    win->Activate(Level(1));
    EXPECT_FLOAT_EQ(skipText->alpha(), 0.0f);
    Step();
    EXPECT_TRUE(continueBtn->interactable());  // Delay 0: on the next frame
    Wait(0.95f);
    EXPECT_FLOAT_EQ(skipText->alpha(), 0.0f);
    // The caption was still clear at about 0.97 s and is fully opaque by about 1.8 s, so the fade
    // begins only after roughly a second.
    Wait(0.85f);
    EXPECT_NEAR(skipText->alpha(), 1.0f, 1e-4);
}

TEST_F(WinScreenTest, TwoWinsInARowAttachEachHandlerOncePerShowing) {
    ReturningPlayer(0);
    for (int level = 1; level <= 2; ++level) {
        win->Activate(Level(level));
        Wait(0.1f);
        Tap(*continueBtn);
        // 0.3 s outlasts the hide delay, so the next round activates a hidden screen. Handlers
        // left attached from the first showing would double the second round's entries.
        Wait(0.3f);
        ASSERT_FALSE(win->gameObject().activeSelf());
    }
    EXPECT_EQ(_calls,
              (Strings{"Finish 1", "SavePlayerKeys", "ClearLevelCoins", "AddTempToTokens", "OnNextLevel",
                       "Finish 1", "SavePlayerKeys", "ClearLevelCoins", "AddTempToTokens", "OnNextLevel"}));
}

TEST_F(WinScreenTest, LeavingThroughTheRewardPathDispatchesContinueAndStoresKeysOnly) {
    ReturningPlayer(0);
    win->Activate(Level(1));
    Step();
    win->NextlevelAfterReward();
    // Coins and temporary tokens are left alone on this path, and no next level call is made.
    EXPECT_EQ(_calls, (Strings{"Finish 1", "SavePlayerKeys"}));
    EXPECT_FALSE(continueBtn->interactable());  // the continue cannot commit a second time
    Wait(0.2f);
    EXPECT_FALSE(win->gameObject().activeSelf());
}

TEST_F(WinScreenTest, ADestroyedScreenStopsItsTweensAndRoutines) {
    ReturningPlayer(0.5f);
    win->Activate(Level(1));
    auto reward = Part<Gorvane::UI::RewardButton>(*win, "RewardPanel/RewardButton");
    ASSERT_TRUE(reward);
    engine::PointerEventData tap;
    engine::PlayerPrefs::SetInt("FinalRewardTap", 0);
    reward->OnEnable();  // reads the first-press state again
    reward->OnPointerDown(tap);
    // Taken after the press, so whatever the press itself logs is not counted against the
    // destroyed screen.
    const auto before = _calls;
    Wait(0.2f);
    // At 0.2 s both 0.5 s waits are still running, which is the state the destruction has to cut
    // short.
    engine::Destroy(engine::Ptr<engine::GameObject>(&win->gameObject()));
    Step();
    EXPECT_FALSE(win);
    // The reward's 0.5 s wait, the skip delay, the intro and the light tween all went with it.
    Wait(3);
    EXPECT_EQ(_calls, before);
    EXPECT_EQ(_log.Problems(), 0);
}

// A win screen whose template carries none of its parts (no reward panel, buttons, skip caption,
// light ray or smile) shows and hides without touching what is not there.
class BareWinScreenTest : public ScreensTest {
protected:
    // The constructor runs before SetUp, so the template is on disk before the engine's start-up
    // can ask for DataDir. `_data` is a member and therefore already built when this body runs.
    BareWinScreenTest() {
        std::filesystem::create_directories(_data.path() / "resources");
        std::ofstream(_data.path() / "resources" / "BareWin.json") << R"({
          "name": "BareWin",
          "components": [{ "type": "HyperFramework::UIScreens::WinScreen" }]
        })";
    }
    std::filesystem::path DataDir() const override { return _data.path(); }

    engine::testing::TempDir _data;
};

TEST_F(BareWinScreenTest, ShowsAndHidesWithoutItsParts) {
    auto win = Spawn<WinScreen>("BareWin");
    ASSERT_TRUE(win);
    win->Activate(Level(3));
    EXPECT_TRUE(win->gameObject().activeSelf());
    Wait(2);
    win->Deactivate();
    Wait(0.5f);
    EXPECT_FALSE(win->gameObject().activeSelf());
}

}  // namespace
}  // namespace screens_test
