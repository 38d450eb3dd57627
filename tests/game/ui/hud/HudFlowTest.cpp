// A test level's end as the player sees it: the game scene's HUD over the level, the win screen brought
// up by the level's end, the economy of the run.
#include "engine/platform/Tessik.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/screens/ScreensTypes.h"
#include "framework/screens/WinScreen.h"
#include "game/services/GameEconomy.h"
#include "game/ui/RewardButton.h"
#include "game/ui/Scaler.h"
#include "game/ui/hud/RebornPanel.h"
#include "game/ui/hud/UIProvider.h"
#include "game/ui/win/WinScreenContent.h"
#include "tests/game/hero/HeroFixture.h"

namespace hero_test {
namespace {

using Gorvane::UI::RebornPanel;
using Gorvane::UI::WinScreenContent;
using HyperFramework::UIScreens::WinScreen;

// Puts the HUD template over a hero level and joins in the economy, so a test can follow one run
// from death or victory to the screen that ends it. The tests kill the hero or end the level, let
// time pass with Wait, then read the joystick, the win content and the revive panel, which SetUp
// looks up once.
class HudFlowTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        HyperFramework::UIScreens::RegisterScreensTypes();
        economy = Spawn<Gorvane::GameEconomy>("Services/GameEconomy");
        ASSERT_TRUE(economy);
        hud = Spawn<Gorvane::UI::UIProvider>("UI/Hud/Hud");
        ASSERT_TRUE(hud);
        joystick = hud->transform().Find("Joystick");
        content = Part<WinScreenContent>(*hud, "WinContent");
        panel = Part<RebornPanel>(*hud, "RebornPanel");
        ASSERT_TRUE(joystick && content && panel);
        // The half second after the hero's start gives the revive panel the frames it needs to
        // find the level manager before a test kills the hero.
        InitHero();
        Wait(0.5f);
    }
    // The offer is up once its countdown runs.
    void DieAndWaitForTheOffer() {
        hero->TakeDamage(1e6f);
        // The cap of 200 frames turns an offer that never comes into a failed assertion below
        // instead of an endless loop.
        for (int frame = 0; frame < 200 && panel->CurrentPhase() != RebornPanel::Phase::Offered; ++frame)
            Step();
        ASSERT_EQ(panel->CurrentPhase(), RebornPanel::Phase::Offered);
        Wait(0.4f);
    }
    engine::Ptr<engine::Button> Button(std::string_view path) const { return Part<engine::Button>(*hud, path); }
    // Being active in the hierarchy also takes in the parents, so a puddle under a switched-off
    // content counts as not staged. The puddle ends its growth at 3.5, so a scale above 3.4 means
    // that it has practically finished.
    bool PuddleStaged() const {
        const auto puddle = hud->transform().Find("WinContent/Content/Puddle");
        return puddle->gameObject().activeInHierarchy() && puddle->localScale().x > 3.4f;
    }

    engine::Ptr<Gorvane::GameEconomy> economy;
    engine::Ptr<Gorvane::UI::UIProvider> hud;
    engine::Ptr<engine::Transform> joystick;
    engine::Ptr<WinScreenContent> content;
    engine::Ptr<RebornPanel> panel;
};

TEST_F(HudFlowTest, ADeclinedReviveLosesTheLevelOnThePuddle) {
    EXPECT_TRUE(joystick->gameObject().activeSelf());
    DieAndWaitForTheOffer();
    // Skipping loses the level inside the press itself: the counts and the joystick are checked
    // with no frame between.
    Button("RebornPanel/Panel/SkipButton")->Press();
    EXPECT_EQ(Count("level lost"), 1);
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    // The lose sequence takes about 3.15 s, which WinContentTest follows step by step, so 3.5 s
    // finds the puddle fully grown.
    Wait(3.5f);
    EXPECT_TRUE(PuddleStaged());
    // Ten more seconds outlast what was left of the offer's countdown; one still running after the
    // skip would lose the level a second time.
    Wait(10);
    EXPECT_EQ(Count("level lost"), 1);
    EXPECT_EQ(Count("level lose"), 1);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(HudFlowTest, AWatchedVideoRevivesAndTheNextDeathLosesWithoutAnOffer) {
    // The policy is set before the press, because the press is what asks for the video.
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    DieAndWaitForTheOffer();
    Button("RebornPanel/Panel/RebornButton")->Press();
    Wait(1.5f);
    EXPECT_FALSE(hero->IsDeath());
    EXPECT_TRUE(joystick->gameObject().activeSelf());
    EXPECT_FALSE(PuddleStaged());
    Wait(2.1f);  // past the revived hero's shield
    // The second death goes straight to the loss: the lose event is counted right after the
    // damage, with no wait, and the count of offers stays at one.
    hero->TakeDamage(1e6f);
    EXPECT_EQ(Count("ui player dead"), 1) << "one offer per level";
    EXPECT_EQ(Count("level lose"), 1);
    Wait(3.5f);
    EXPECT_TRUE(PuddleStaged());
    EXPECT_EQ(panel->CurrentPhase(), RebornPanel::Phase::Decided);
}

TEST_F(HudFlowTest, AWonLevelStagesTheHeroAndBringsTheRewardPanelUp) {
    economy->AddLevelCoins(40);
    const auto win = Spawn<WinScreen>("Screens/WinScreen");
    ASSERT_TRUE(win);
    manager->OnLevelEnd();
    // The screen's arguments travel as std::any, which gives a value back only as the exact type
    // put in, so the integer type is spelled out.
    win->Activate({std::any(std::int32_t{1})});  // the level's end brings the win screen
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    const auto rewardPanel = Part<Gorvane::UI::Scaler>(*win, "RewardPanel");
    ASSERT_TRUE(rewardPanel);
    EXPECT_FLOAT_EQ(rewardPanel->transform().localScale().x, 0.0f);
    // Blackout and staging are over by about 1.55 s; the rest of the 1.7 s lets the reward panel
    // grow from 0 to 1.
    Wait(1.7f);
    EXPECT_EQ(hero->transform().parent(), Part<engine::Transform>(*content, "Content/Stage"));
    EXPECT_NEAR(rewardPanel->transform().localScale().x, 1.0f, 1e-4f) << "up once the hero is staged";
    EXPECT_EQ(Part<engine::Text>(*win, "RewardPanel/EarnLabel")->text(), "+40 <sprite=0>");
    // The very first reward is taken plain, and remembered.
    engine::PointerEventData e;
    Part<Gorvane::UI::RewardButton>(*win, "RewardPanel/RewardButton")->OnPointerDown(e);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FinalRewardTap", 0), 1);
    // The level's coins have left the run after the tap, so the same 40 can't be taken twice.
    EXPECT_FLOAT_EQ(economy->GetLevelCoins(), 0.0f);
    Wait(1);
    EXPECT_FALSE(win->gameObject().activeSelf());
    EXPECT_FALSE(PuddleStaged());
}

}  // namespace
}  // namespace hero_test
