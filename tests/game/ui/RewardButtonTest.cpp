/*
 * Plays the reward panel of the win screen from its reset to the payout, for a first press, a
 * watched video, a failed one and none at all. The fixture stores the tap state and the level
 * coins, spawns the screen and activates it. Payouts are not read from a balance: the screen's
 * calls are recorded as strings in _calls, and the tests compare their content and order. Timing
 * matters throughout, since the button serves one press at a time and the next step follows after
 * a delay.
 */
#include "game/ui/RewardButton.h"

#include <algorithm>

#include "engine/platform/Tessik.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "framework/screens/WinScreen.h"
#include "game/ui/Scaler.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using Gorvane::UI::RewardButton;
using Gorvane::UI::Scaler;
using HyperFramework::UIScreens::WinScreen;
using Strings = std::vector<std::string>;

// The reward panel as the win screen shows it.
class RewardButtonTest : public ScreensTest {
protected:
    // The order counts: the tap state and the coins are stored before Activate, which prepares the
    // panel from them, and the listeners are attached before it so that no call is missed. A
    // tapState of 0 stands for a player who never pressed the button, 1 for a returning one.
    void Show(int tapState, float levelCoins) {
        engine::PlayerPrefs::SetInt("FinalRewardTap", tapState);
        _winnings.levelCoins = levelCoins;
        win = Spawn<WinScreen>("Screens/WinScreen");
        ASSERT_TRUE(win);
        Listen(*win);
        win->Activate(Level(5));
        scaler = Part<Scaler>(*win, "RewardPanel");
        button = Part<RewardButton>(*win, "RewardPanel/RewardButton");
        ASSERT_TRUE(scaler && button);
        Step();
    }
    void Press() {
        engine::PointerEventData e;
        // Calls the handler directly, without a hit test, so a press works even while the panel is
        // still scaled to zero.
        button->OnPointerDown(e);
    }
    // The panel as its show leaves it: full size, every image and label opaque.
    void ShowPanel() {
        // A new win leaves the panel at scale 0 with alpha 0. Setting the end state by hand spares
        // the tests the show animation and gives them something visible that could wrongly
        // disappear.
        scaler->transform().SetLocalScale(engine::Vector3(1, 1, 1));
        for (const char* image : {"RewardPanel/Back", "RewardPanel/CoinIcon"})
            Part<engine::Image>(*win, image)->SetAlpha(1);
        for (const char* text : {"RewardPanel/Caption", "RewardPanel/EarnLabel"})
            Part<engine::Text>(*win, text)->SetAlpha(1);
    }
    std::string EarnLabel() const { return Part<engine::Text>(*win, "RewardPanel/EarnLabel")->text(); }
    std::string ButtonLabel() const {
        return Part<engine::Text>(*win, "RewardPanel/RewardButton/FinalEarn")->text();
    }

    engine::Ptr<WinScreen> win;
    engine::Ptr<Scaler> scaler;
    engine::Ptr<RewardButton> button;
};

TEST_F(RewardButtonTest, InitResetsThePanelForANewWin) {
    // Counted before the screen opens, to tell the panel's own report from events tracked earlier.
    const auto tracked = Tessik::trackedEvents().size();
    Show(1, 1234);
    EXPECT_EQ(EarnLabel(), "+1234 <sprite=0>");
    // The button offers the doubled amount, 2 x 1234.
    EXPECT_EQ(ButtonLabel(), "+2468 <sprite=0>");
    EXPECT_EQ(scaler->transform().localScale(), engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(Part<engine::Image>(*win, "RewardPanel/Back")->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Part<engine::Text>(*win, "RewardPanel/Caption")->alpha(), 0.0f);
    ASSERT_GT(Tessik::trackedEvents().size(), tracked);
    EXPECT_EQ(Tessik::trackedEvents().back().name, "trackRewardedOffer");
    EXPECT_NE(Tessik::trackedEvents().back().args.find("multyply_coins"), std::string::npos);
    // The video look on a returning player's button.
    EXPECT_TRUE(Object(*win, "RewardPanel/RewardButton/FinalEarn")->activeSelf());
    EXPECT_FALSE(Object(*win, "RewardPanel/RewardButton/ButtonText")->activeSelf());
}

TEST_F(RewardButtonTest, TheFirstPressEverTakesThePlainRewardOnce) {
    Show(0, 100);
    // The opposite of the returning player's look: the doubled amount is hidden because this press
    // pays the plain reward.
    EXPECT_FALSE(Object(*win, "RewardPanel/RewardButton/FinalEarn")->activeSelf());
    const auto ads = Tessik::adRequests().size();
    Press();
    // Written during the press itself, so the next win already offers the video.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FinalRewardTap", 0), 1);
    EXPECT_EQ(_calls, (Strings{"OnNextLevel", "ClearLevelCoins", "AddTempToTokens"}));
    Press();  // a second tap while the first is served commits nothing more
    // The finishing calls come about 0.5 s after the press: not yet at 0.45 s, there at 0.55 s.
    // The screen is inactive by 0.75 s.
    Wait(0.45f);
    EXPECT_EQ(_calls.size(), 3u);
    Wait(0.1f);
    EXPECT_EQ(_calls,
              (Strings{"OnNextLevel", "ClearLevelCoins", "AddTempToTokens", "Finish 1", "SavePlayerKeys"}));
    EXPECT_EQ(Tessik::adRequests().size(), ads);  // no video, nothing doubled
    Wait(0.2f);
    EXPECT_FALSE(win->gameObject().activeSelf());
}

TEST_F(RewardButtonTest, AWatchedVideoPaysTheLevelCoinsOnceMore) {
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    Show(1, 1234);
    Press();
    // Nothing is committed while the outcome is open, not even the step to the next level.
    EXPECT_TRUE(_calls.empty());  // the video is showing
    Press();                      // a tap during the video is ignored
    Wait(1.2f);
    EXPECT_EQ(_calls,
              (Strings{"OnNextLevel", "AddCoins 1234 false true", "ClearLevelCoins", "AddTempToTokens"}));
    // The level coins are paid a second time, so the label goes from 1234 to 1234 + 1234 = 2468.
    EXPECT_EQ(EarnLabel(), "+2468 <sprite=0>");
    // Marks the end of the payout calls, so that _calls[paid] below is the first call of the next
    // step.
    const auto paid = _calls.size();
    Wait(1.7f);  // the next step comes 2 s after the video
    EXPECT_EQ(_calls.size(), paid);
    Wait(0.4f);
    EXPECT_EQ(_calls.back(), "SavePlayerKeys");
    EXPECT_EQ(_calls[paid], "Finish 1");
}

// Without a video (none available, or one that failed) the offer stays on screen to be tried again,
// and the no-adverts notice flashes.
TEST_F(RewardButtonTest, NoVideoKeepsTheOfferOnScreenAndFlashesTheNotice) {
    for (const TessikAdPolicy policy : {TessikAdPolicy::NotAvailable, TessikAdPolicy::Fail}) {
        SCOPED_TRACE(static_cast<int>(policy));
        // Gives the second policy a fresh screen within one test. The framework has already run
        // SetUp and will run TearDown at the end, so tearing down first keeps the pairs balanced.
        TearDown();
        SetUp();
        Tessik::SetAdPolicy(policy);
        Show(1, 50);
        ShowPanel();
        const auto notice = Part<engine::Image>(*win, "RewardPanel/NoAds");
        ASSERT_TRUE(notice);
        EXPECT_FLOAT_EQ(notice->alpha(), 0.0f);
        // The second attempt shows that the first left the button and the offer usable.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto offers = Tessik::trackedEvents().size();
            Press();
            // Stops as soon as the button is free, at once if there is no video to wait for, and
            // after 300 frames at the latest, so a stuck button fails the check below instead of
            // hanging.
            for (int frame = 0; frame < 300 && button->IsServing(); ++frame)
                Step();  // a failed video answers when it ends
            EXPECT_TRUE(_calls.empty());
            EXPECT_FALSE(button->IsServing()) << "the button can be tried again";
            EXPECT_EQ(scaler->transform().localScale(), engine::Vector3(1, 1, 1));
            EXPECT_FLOAT_EQ(Part<engine::Image>(*win, "RewardPanel/Back")->alpha(), 1.0f);
            EXPECT_FLOAT_EQ(Part<engine::Text>(*win, "RewardPanel/Caption")->alpha(), 1.0f);
            EXPECT_EQ(EarnLabel(), "+50 <sprite=0>");
            EXPECT_EQ(ButtonLabel(), "+100 <sprite=0>");
            EXPECT_GT(Tessik::trackedEvents().size(), offers) << "the renewed offer is reported";
            // The notice comes up in 0.5 s, stays 0.35 s and is gone 0.25 s later.
            Wait(0.5f);
            EXPECT_NEAR(notice->alpha(), 1.0f, 1e-4f);
            Wait(0.3f);
            EXPECT_NEAR(notice->alpha(), 1.0f, 1e-4f);
            // Adds up to 0.5 + 0.3 + 0.35 = 1.15 s, just past the notice's 1.1 s, so the next
            // attempt starts with it hidden.
            Wait(0.35f);
            EXPECT_NEAR(notice->alpha(), 0.0f, 1e-4f);
        }
    }
}

TEST_F(RewardButtonTest, AFailedVideoPaysNothing) {
    Tessik::SetAdPolicy(TessikAdPolicy::Fail);
    Show(1, 50);
    Press();
    Wait(1.5f);
    EXPECT_TRUE(_calls.empty());
    EXPECT_TRUE(Object(*win, "RewardPanel/NoAds")->activeSelf());
    EXPECT_FALSE(button->IsServing());
}

TEST_F(RewardButtonTest, ZeroLevelCoinsShowAndPayZero) {
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    Show(1, 0);
    EXPECT_EQ(EarnLabel(), "+0 <sprite=0>");
    EXPECT_EQ(ButtonLabel(), "+0 <sprite=0>");
    Press();
    Wait(1.2f);
    // A zero amount still goes through the normal payout call instead of being skipped.
    EXPECT_NE(std::find(_calls.begin(), _calls.end(), "AddCoins 0 false true"), _calls.end());
}

TEST_F(RewardButtonTest, TheCellUnderTheArrowOnlyRelabelsTheButton) {
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    Show(1, 100);
    // The cell's factor changes the button's text to 5 x 100 = 500, but the payout stays at the
    // level's 100 coins and the label ends at 200.
    scaler->UpdateValue(5);
    EXPECT_EQ(ButtonLabel(), "+500 <sprite=0>");
    Press();
    Wait(1.2f);
    EXPECT_NE(std::find(_calls.begin(), _calls.end(), "AddCoins 100 false true"), _calls.end());
    EXPECT_EQ(EarnLabel(), "+200 <sprite=0>");
}

TEST_F(RewardButtonTest, LargeAmountsReadWithTheirMagnitudeSuffix) {
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    Show(1, 6000);
    EXPECT_EQ(EarnLabel(), "+6000 <sprite=0>");
    // 6000 is still written in full, while the doubled 12000 is shortened to 12K and five times
    // 6000 to 30K. After the payout the earn label follows the same format.
    EXPECT_EQ(ButtonLabel(), "+12K <sprite=0>");
    scaler->UpdateValue(5);
    EXPECT_EQ(ButtonLabel(), "+30K <sprite=0>");
    Press();
    Wait(1.2f);
    EXPECT_EQ(EarnLabel(), "+12K <sprite=0>");
}

}  // namespace
}  // namespace screens_test
