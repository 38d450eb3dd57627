/*
 * Brings up the win screen's reward panel with chosen coins and loot, and checks what it shows,
 * what it pays and how the player leaves it. Show prepares the saved flag and the winnings and
 * activates the screen, WinItems and WinTokens add loot, and Raise sends the event that makes the
 * panel appear and collect that loot. The order matters: loot has to be in `_winnings` before
 * Raise. Payments and exits are read from `_calls`, the recorded list of calls, so both a missing
 * call and a repeated one can be seen.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/platform/Tessik.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/screens/WinScreen.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/GridToken.h"
#include "game/ui/RewardButton.h"
#include "game/ui/Scaler.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/win/ArrowScaler.h"
#include "game/ui/win/BodyItemsIcons.h"
#include "game/ui/win/BossReward.h"
#include "game/ui/win/ContinueButton.h"
#include "game/ui/win/TokenIcon.h"
#include "tests/framework/screens/ScreensFixture.h"
#include "tests/support/SetField.h"

namespace screens_test {
namespace {

using Gorvane::UI::ArrowScaler;
using Gorvane::UI::BossReward;
using Gorvane::UI::ContinueButton;
using Gorvane::UI::RewardButton;
using Gorvane::UI::Scaler;
using Gorvane::UI::UIEventServices;
using Gorvane::Merge::GridType;
using HyperFramework::UIScreens::WinScreen;
using Strings = std::vector<std::string>;

// The win screen's reward panel from the repository's data, brought up as the win content does.
class WinPanelTest : public ScreensTest {
protected:
    // A tapState of 1 says that the first plain reward has already been taken, so the reward
    // button goes through the video. The flag and the coins are in place before the screen is
    // spawned, and Listen comes before Activate so that nothing the activation sends is lost.
    void Show(int tapState, float levelCoins) {
        engine::PlayerPrefs::SetInt("FinalRewardTap", tapState);
        _winnings.levelCoins = levelCoins;
        win = Spawn<WinScreen>("Screens/WinScreen");
        ASSERT_TRUE(win);
        Listen(*win);
        win->Activate(Level(3));
        scaler = Part<Scaler>(*win, "RewardPanel");
        button = Part<RewardButton>(*win, "RewardPanel/RewardButton");
        strip = Part<BossReward>(*win, "RewardPanel/BossReward");
        ASSERT_TRUE(scaler && button && strip);
        Step();
    }
    // The win content has staged the hero: the panel comes up.
    void Raise() { UIEventServices::CallOnShowWinScreenUI(); }
    // Calls the pointer-down handler itself, since the reward button acts on touch and not on
    // release.
    void Press() {
        engine::PointerEventData e;
        button->OnPointerDown(e);
    }
    // Adds one object for each type given, so a type named three times is won three times. The
    // objects stay inactive: they only carry a type for the strip to group.
    void WinItems(std::initializer_list<EnemyType> types) {
        for (const EnemyType type : types) {
            auto go = engine::GameObject::Create("Item");
            go->SetActive(false);
            auto item = go->AddComponent<Gorvane::Merge::BodyItem>();
            // The field is found by its name as a string, so the result is checked; a renamed
            // field would otherwise leave the item with its default type.
            EXPECT_TRUE(engine::testing::SetField(*item, "_type", type));
            _winnings.bodyItems.push_back(item);
        }
    }
    void WinTokens(std::initializer_list<GridType> types) {
        for (const GridType type : types) {
            auto go = engine::GameObject::Create("Token");
            go->SetActive(false);
            auto token = go->AddComponent<Gorvane::Merge::GridToken>();
            EXPECT_TRUE(engine::testing::SetField(*token, "_type", type));
            _winnings.gridTokens.push_back(token);
        }
    }
    std::string Caption() const { return Part<engine::Text>(*strip, "Caption")->text(); }
    float CaptionAlpha() const { return Part<engine::Text>(*strip, "Caption")->alpha(); }
    // What each shown icon's counter reads, by kind.
    std::map<std::string, std::string> Counters() const {
        // The map is sorted by kind, so a comparison doesn't depend on the order of the icons. Two
        // icons of one kind would share an entry, with the later counter kept.
        std::map<std::string, std::string> shown;
        for (const auto& icon : strip->Icons())
            shown[std::string(EnemyTypeName(icon->Type()))] = Part<engine::Text>(*icon, "Counter")->text();
        for (const auto& icon : strip->TokenIcons())
            shown[std::string(Gorvane::Merge::GridTypeName(icon->Type()))] =
                Part<engine::Text>(*icon, "Counter")->text();
        return shown;
    }
    // Counts the inactive children too, which is what shows whether old icons are used again or
    // new ones pile up.
    int IconObjects() const { return strip->transform().Find("Icons")->childCount(); }
    std::string ButtonLabel() const {
        return Part<engine::Text>(*win, "RewardPanel/RewardButton/FinalEarn")->text();
    }
    std::string EarnLabel() const { return Part<engine::Text>(*win, "RewardPanel/EarnLabel")->text(); }
    // Matches the whole text of a recorded call, arguments included.
    bool Called(const std::string& call) const {
        return std::find(_calls.begin(), _calls.end(), call) != _calls.end();
    }

    engine::Ptr<WinScreen> win;
    engine::Ptr<Scaler> scaler;
    engine::Ptr<RewardButton> button;
    engine::Ptr<BossReward> strip;
};

TEST_F(WinPanelTest, ThePanelGrowsThenFadesInWithTheLevelsLootGroupedByKind) {
    Show(1, 100);
    WinItems({EnemyType::Bat, EnemyType::Minigun, EnemyType::Bat, EnemyType::Bat});
    WinTokens({GridType::Plants, GridType::Plants});
    Raise();
    EXPECT_FLOAT_EQ(CaptionAlpha(), 0.0f) << "the strip starts hidden";
    // The panel has grown by 0.1 s, and its back and label have faded in by 0.5 s.
    Wait(0.1f);
    EXPECT_NEAR(scaler->transform().localScale().x, 1.0f, 1e-4f);
    Wait(0.4f);
    EXPECT_NEAR(Part<engine::Image>(*win, "RewardPanel/Back")->alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(Part<engine::Text>(*win, "RewardPanel/EarnLabel")->alpha(), 1.0f, 1e-4f);
    // The loot was taken from the economy: nothing is left there to show twice.
    EXPECT_TRUE(_winnings.bodyItems.empty());
    EXPECT_TRUE(_winnings.gridTokens.empty());
    // With both items and tokens won, the items decide the caption.
    EXPECT_EQ(Caption(), "BOSS REWARD");
    Wait(1.5f);
    // A single one shows no count; the icons have popped in (the strip was shown twice) and stand at 1.
    EXPECT_EQ(Counters(), (std::map<std::string, std::string>{{"Bat", "x3"}, {"Minigun", ""}, {"Plants", "x2"}}));
    EXPECT_NEAR(CaptionAlpha(), 1.0f, 1e-4f);
    for (const auto& icon : strip->Icons())
        EXPECT_NEAR(icon->transform().localScale().x, 1.0f, 1e-4f);
    for (const auto& icon : strip->TokenIcons())
        EXPECT_NEAR(icon->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(WinPanelTest, TheStripCaptionFollowsWhatWasWon) {
    struct Row {
        const char* what;
        bool items, tokens;
        const char* caption;
        float alpha;
    };
    // The first row matters most: with nothing won the caption has its text but stays invisible,
    // so both the text and the alpha are checked.
    const Row rows[] = {
        {"nothing won", false, false, "SPECIAL REWARD", 0},
        {"tokens only", false, true, "SPECIAL REWARD", 1},
        {"items only", true, false, "BOSS REWARD", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets a fresh world by running the pair by hand. The test framework's own SetUp
        // serves the tear-down of the first row, and its own TearDown closes the last one.
        TearDown();
        SetUp();
        Show(1, 10);
        if (row.items) WinItems({EnemyType::Skull});
        if (row.tokens) WinTokens({GridType::Necromancy});
        Raise();
        Wait(1.2f);
        EXPECT_EQ(Caption(), row.caption);
        EXPECT_NEAR(CaptionAlpha(), row.alpha, 1e-4f);
        // Each kind of loot was won once, so each flag stands for one icon, and items and tokens
        // don't share one.
        EXPECT_EQ(strip->Icons().size() + strip->TokenIcons().size(), (row.items ? 1u : 0u) + (row.tokens ? 1u : 0u));
    }
}

// The panel lives as long as the run: every win's strip starts empty, and the icons of an earlier win are
// used again rather than piling up under the anchor.
TEST_F(WinPanelTest, ANewWinStartsAFreshStripFromTheLastWinsIcons) {
    Show(1, 10);
    // Three items of two kinds need two icons, which is the number that must not grow with the
    // next win.
    WinItems({EnemyType::Bat, EnemyType::Bat, EnemyType::Skull});
    Raise();
    Wait(1.2f);
    ASSERT_EQ(IconObjects(), 2);
    // The first Raise emptied the winnings, so the second win consists of this one item, and no
    // Bat may be left on the strip.
    WinItems({EnemyType::Skull});
    Raise();
    Wait(1.2f);
    EXPECT_EQ(Counters(), (std::map<std::string, std::string>{{"Skull", ""}}));
    EXPECT_EQ(IconObjects(), 2);
    int active = 0;
    // Both icon objects are still under the anchor, but only the one in use is switched on.
    for (int i = 0; i < IconObjects(); ++i)
        active += strip->transform().Find("Icons")->GetChild(i)->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
}

TEST_F(WinPanelTest, TheArrowOverTheCellsRelabelsTheButtonButTheVideoPaysTwiceTheCoins) {
    // Set before the press, which asks for the video; with this policy the video is watched to its
    // end.
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    Show(1, 100);
    const auto arrow = Part<ArrowScaler>(*win, "RewardPanel/Multiplier/Arrow");
    ASSERT_TRUE(arrow);
    Raise();
    // The arrow sweeps to and fro: every cell it meets relabels the button with its multiple.
    std::set<std::string> labels;
    // These 150 frames are long enough for the arrow to meet both the 5 and the 3 cell; the set
    // collects every label seen on the way.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        labels.insert(ButtonLabel());
        // A value of 0 means that the arrow is over no cell, so the label is only compared when
        // there is a multiple: 5 over 100 coins must read +500.
        if (arrow->GetCurrentValue() != 0) {
            EXPECT_EQ(ButtonLabel(), fmt::format("+{} <sprite=0>", 100 * arrow->GetCurrentValue()));
        }
    }
    EXPECT_EQ(labels.count("+500 <sprite=0>"), 1u);
    EXPECT_EQ(labels.count("+300 <sprite=0>"), 1u);
    // Waits for the best cell on purpose: with 500 on the button, a payment by the label would
    // differ clearly from the 100 expected. The cap keeps a stuck arrow from hanging the test.
    for (int frame = 0; frame < 240 && arrow->GetCurrentValue() != 5; ++frame)
        Step();
    ASSERT_EQ(arrow->GetCurrentValue(), 5);
    EXPECT_EQ(ButtonLabel(), "+500 <sprite=0>");
    Press();
    for (int frame = 0; frame < 180 && !Called("AddCoins 100 false true"); ++frame)
        Step();
    // Whatever the cell, the watched video pays the level's coins once more: the level earns twice its coins.
    EXPECT_TRUE(Called("AddCoins 100 false true"));
    // Searching backwards from position 0 can match only at the start, so this counts the calls
    // that begin with AddCoins, whatever their amount. Exactly one rules out a second payment of
    // any size.
    EXPECT_EQ(std::count_if(_calls.begin(), _calls.end(), [](const std::string& c) { return c.rfind("AddCoins", 0) == 0; }),
              1);
    // The 100 earned in the level plus the 100 paid for the video.
    EXPECT_EQ(EarnLabel(), "+200 <sprite=0>");
}

TEST_F(WinPanelTest, TheCoinFlightBanksAtOnceAndAnnouncesTheBalanceWhenTheCoinsArrive) {
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    Show(1, 1234);
    Raise();
    Wait(0.5f);
    // Counts how often the balances are asked to slide in. It is subscribed once the panel is up,
    // so it covers what the press sets off.
    int rewardBalances = 0;
    const engine::Delegate<void()> counter([&rewardBalances] { ++rewardBalances; });
    UIEventServices::OnShowRewardBalance += counter;
    Press();
    // Stops on the frame the payment is recorded, which is also the start of the coin flight, so
    // the waits below are measured from there.
    for (int frame = 0; frame < 180 && !Called("AddCoins 1234 false true"); ++frame)
        Step();
    ASSERT_TRUE(Called("AddCoins 1234 false true")) << "saved, not announced";
    EXPECT_EQ(rewardBalances, 1) << "the balances slide in for the flight";
    // The coins are already saved, but the shown balance must not jump ahead of the coins that are
    // still flying.
    EXPECT_EQ(_winnings.bankUpdates, 0);
    const auto coin = Part<engine::Image>(*win, "RewardPanel/DnaImages/Coin0");
    const auto point = Object(*win, "RewardPanel/DnaImages/BalancePoint");
    ASSERT_TRUE(coin && point);
    EXPECT_TRUE(coin->gameObject().activeSelf());
    Wait(0.95f);
    EXPECT_NEAR(coin->transform().localScale().x, 1.0f, 0.05f) << "burst out";
    // The burst spreads a coin at most 200 units to either side; the small extra is for rounding.
    EXPECT_LE(std::abs(coin->transform().localPosition().x), 200.0f + 1e-3f);
    // This makes 1.65 s, still before the announcement at 1.75 s; the next wait goes to 1.8 s,
    // just past it.
    Wait(0.7f);
    EXPECT_EQ(_winnings.bankUpdates, 0);
    Wait(0.15f);
    EXPECT_EQ(_winnings.bankUpdates, 1) << "announced 1.75 s after the flight starts";
    Wait(0.3f);
    // At 2.1 s the coin has reached the balance point and shrunk to nothing there.
    EXPECT_NEAR(glm::length(coin->transform().position() - point->transform().position()), 0.0f, 1e-2f);
    EXPECT_NEAR(coin->transform().localScale().x, 0.0f, 1e-4f);
    UIEventServices::OnShowRewardBalance -= counter;
}

// The plain continue leaves through the win screen, whose level launch loads the lobby: clicked twice, it
// still commits the level and leaves once.
TEST_F(WinPanelTest, ThePlainContinueLeavesOnceThroughTheScreen) {
    Show(1, 100);
    const auto slot = Object(*win, "RewardPanel/ContinueButton");
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->activeSelf()) << "the win screen's own continue is the way on";
    // The slot is off in the template, so the test switches it on and gives it a frame before
    // tapping.
    slot->SetActive(true);
    const auto continueButton = slot->GetComponent<ContinueButton>();
    const auto press = slot->GetComponent<engine::Button>();
    ASSERT_TRUE(continueButton && press);
    Step();
    Tap(*press);
    Tap(*press);
    // After two taps on the button, this call reaches the component directly, so its own guard
    // against a second click is tried as well as the button's interactable state.
    continueButton->OnClick();
    // The whole list is compared, which fixes the order and shows that the later clicks added
    // nothing: the coins and tokens are settled first, then the screen finishes and saves.
    EXPECT_EQ(_calls, (Strings{"ClearLevelCoins", "AddTempToTokens", "Finish 1", "SavePlayerKeys"}));
    EXPECT_FALSE(press->interactable());
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(WinPanelTest, AContinueWithoutAWinScreenSaysSoAndDoesNotCrash) {
    auto go = engine::GameObject::Create("Continue");
    const auto continueButton = go->AddComponent<ContinueButton>();
    // With no screen above it the button still settles the coins and tokens, once for two clicks,
    // then logs the problem instead of finishing the level.
    continueButton->OnClick();
    continueButton->OnClick();
    EXPECT_EQ(_calls, (Strings{"ClearLevelCoins", "AddTempToTokens"}));
    EXPECT_TRUE(_log.Contains("no win screen"));
}

}  // namespace
}  // namespace screens_test
