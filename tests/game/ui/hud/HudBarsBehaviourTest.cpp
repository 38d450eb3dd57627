/*
 * Checks the bars of the in-game HUD against the events that move and fill them: the two balances,
 * the sliding top bar, the wave, boss and progress fills, and the red-alert style damage frame.
 * Most tests raise an event, wait long enough for the slide or fill to end, and compare positions,
 * labels or fill amounts. The waits are part of the checks, since several of them sample a moment
 * just before or during a movement. A shared fixture spawns the template and finds the balances.
 */
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "foundation/observer/ERespond.h"
#include "game/level/LevelManager.h"
#include "game/services/Services.h"
#include "game/ui/BossHealthBar.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/WaveIndicator.h"
#include "game/ui/hud/BalanceBar.h"
#include "game/ui/hud/Bar.h"
#include "game/ui/hud/DamageFrame.h"
#include "game/ui/hud/ProgressBar.h"
#include "tests/game/hero/UnitFixture.h"

namespace hero_test {
namespace {

using Gorvane::UI::BalanceBar;
using Gorvane::UI::Bar;
using Gorvane::UI::BossHealthBar;
using Gorvane::UI::DamageFrame;
using Gorvane::UI::ProgressBar;
using Gorvane::UI::UIEventServices;
using Gorvane::UI::WaveIndicator;

// The bars template as the game scene places it.
class BarsTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        bars = Spawn<engine::Canvas>("UI/Hud/HudBars");
        ASSERT_TRUE(bars);
        doctors = Part<BalanceBar>(*bars, "Balances/Doctor");
        coins = Part<BalanceBar>(*bars, "Balances/Dna");
        ASSERT_TRUE(doctors && coins);
    }
    // A balance slides along x only as far as these tests look, in local coordinates, so the value
    // compares directly with kShownX and kHiddenX.
    static float X(const engine::Ptr<BalanceBar>& bar) { return bar->transform().localPosition().x; }

    engine::Ptr<engine::Canvas> bars;
    engine::Ptr<BalanceBar> doctors;
    engine::Ptr<BalanceBar> coins;
};

TEST_F(BarsTest, BalancesReadTheEconomyThenFollowItsAnnouncementsOfTheirOwnKind) {
    // Stored before the first frame, because that is when the bars read their starting amounts. A
    // change in the store alone is not what moves them later; the announcement below is.
    engine::PlayerPrefs::SetInt("DoctorsCount", 12);
    engine::PlayerPrefs::SetFloat("DNACount", 25000);
    Step();
    Wait(0.2f);
    EXPECT_EQ(Part<engine::Text>(*bars, "Balances/Doctor/Value")->text(), "12");
    EXPECT_EQ(Part<engine::Text>(*bars, "Balances/Dna/Value")->text(), "25K");
    UIEventServices::CallOnUpdateBalance(13, ResourceType::Doctor);
    // The label changes within the call, while the other balance ignores an announcement that is
    // not of its kind.
    EXPECT_EQ(Part<engine::Text>(*bars, "Balances/Doctor/Value")->text(), "13");
    EXPECT_EQ(Part<engine::Text>(*bars, "Balances/Dna/Value")->text(), "25K");
}

TEST_F(BarsTest, AnEatenDoctorSlidesItsBarInForTwoSecondsOnce) {
    UIEventServices::CallOnStartLevel();
    Wait(0.3f);
    // The start of the level sends this balance out of view by itself; it comes back only when
    // asked for.
    EXPECT_FLOAT_EQ(X(doctors), BalanceBar::kHiddenX);
    EXPECT_FLOAT_EQ(X(coins), BalanceBar::kShownX) << "a static bar stays in play";
    UIEventServices::CallOnShowBalance(ResourceType::Dna);  // not this bar's kind
    UIEventServices::CallOnShowBalance(ResourceType::Doctor);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(X(doctors), BalanceBar::kShownX);
    Wait(1.0f);
    // This comes about 1.3 s after the first request. A restarted stay would keep the bar fully
    // shown at the next check, 2.3 s in, where it is expected to be leaving already.
    UIEventServices::CallOnShowBalance(ResourceType::Doctor);  // a second doctor does not restart the stay
    Wait(1.0f);
    // The hidden position has the larger x, so a bar on its way out lies strictly between the two
    // constants.
    EXPECT_LT(X(doctors), BalanceBar::kHiddenX);
    EXPECT_GT(X(doctors), BalanceBar::kShownX) << "sliding out 2 s after it arrived";
    Wait(0.3f);
    EXPECT_FLOAT_EQ(X(doctors), BalanceBar::kHiddenX);
    EXPECT_FALSE(doctors->IsShown());
}

TEST_F(BarsTest, AfterAWinOnlyTheRewardFlightBringsTheBalancesBack) {
    UIEventServices::CallOnLevelWin({});
    Wait(0.3f);
    EXPECT_FLOAT_EQ(X(doctors), BalanceBar::kHiddenX);
    // A win hides the static balance too, although the start of a level leaves it in place.
    EXPECT_FLOAT_EQ(X(coins), BalanceBar::kHiddenX);
    UIEventServices::CallOnShowBalance(ResourceType::Doctor);
    Wait(0.3f);
    // After a win the ordinary request is ignored, so the bar must still be hidden here.
    EXPECT_FLOAT_EQ(X(doctors), BalanceBar::kHiddenX);
    UIEventServices::CallOnShowRewardBalance();
    Wait(0.3f);
    EXPECT_FLOAT_EQ(X(doctors), BalanceBar::kShownX);
    EXPECT_FLOAT_EQ(X(coins), BalanceBar::kShownX);
}

TEST_F(BarsTest, TheTopBarDropsInAtTheStartStepsAsideForTheBossAndLeavesAtTheEnd) {
    const auto top = Part<Bar>(*bars, "TopBar");
    // The two stops are taken from marker objects in the template, so the test follows the layout
    // instead of repeating its coordinates.
    const engine::Vector3 shown = bars->transform().Find("TopShow")->position();
    const engine::Vector3 hidden = bars->transform().Find("TopHide")->position();
    EXPECT_EQ(top->transform().position(), hidden);
    UIEventServices::CallOnStartLevel();
    Wait(0.7f);
    EXPECT_EQ(top->transform().position(), shown);
    UIEventServices::CallOnBossActivate();
    Wait(0.8f);
    EXPECT_EQ(top->transform().position(), hidden);
    UIEventServices::CallOnBossDiactivate();
    Wait(0.8f);
    EXPECT_EQ(top->transform().position(), shown);
    UIEventServices::CallOnLevelLose();
    Wait(0.45f);
    // Sampled at 0.45 s to catch the bar before its delay ends; by 1.05 s in all it has left.
    EXPECT_EQ(top->transform().position(), shown) << "half a second before it leaves";
    Wait(0.6f);
    EXPECT_EQ(top->transform().position(), hidden);
    // Switched off for the level: it answers nothing.
    top->Init(1);
    UIEventServices::CallOnStartLevel();
    Wait(0.7f);
    EXPECT_EQ(top->transform().position(), hidden);
}

TEST_F(BarsTest, EmptyTotalsGiveEmptyFillsNeverNaN) {
    const auto waves = WaveIndicator::Instance();
    const auto boss = BossHealthBar::Instance();
    const auto progress = Part<ProgressBar>(*bars, "TopBar/Progress");
    ASSERT_TRUE(waves && boss && progress);
    const auto fx = waves->transform().Find("Fx")->gameObject().GetComponent<engine::ParticleSystem>();

    // A fill is a share of a total, and with a total of zero the plain division would be 0/0,
    // which is NaN in floating point. Each bar is therefore given an empty total, and the first
    // two also get an event that makes them compute.
    waves->SetStartAllEnemiesCount(0);
    waves->OnEnemyDeath();  // a death counted in an empty zone
    boss->SetStartValue(0);
    boss->OnTakeDamage(10);
    // Set by field name before CreateIcons, so the progress bar works from a total of zero.
    SetField(*progress, "_startCount", 0);
    progress->CreateIcons();
    Wait(0.9f);
    // All the fills are read after the wait, once their movements have had time to end.
    for (const float fill : {waves->Front()->fillAmount(), boss->FrontImage()->fillAmount(),
                             boss->ProgressImage()->fillAmount(),
                             Part<engine::Image>(*bars, "TopBar/Progress/Front")->fillAmount()}) {
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_EQ(fill, 0);
    }
    EXPECT_FALSE(fx->isPlaying()) << "an empty zone is not a cleared one";
    // Ten damage on an empty bar shows 0 and not -10.
    EXPECT_EQ(boss->HealthText()->text(), "0");
    EXPECT_EQ(Part<engine::Text>(*bars, "TopBar/Progress/Label")->text(), "0/0");
}

TEST_F(BarsTest, TheProgressBarCountsTheManagersEvents) {
    const auto progress = Part<ProgressBar>(*bars, "TopBar/Progress");
    auto manager = engine::GameObject::Create("Level")->AddComponent<Gorvane::Level::LevelManager>();
    // The bar counts what this manager dispatches, so it has to be connected before the events are
    // sent.
    progress->Init(manager);
    UIEventServices::CallOnStartLevel();
    EXPECT_EQ(Part<engine::Text>(*bars, "TopBar/Progress/Label")->text(), "0/10");
    for (int i = 0; i < 4; ++i)
        manager->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::GetData, {}));
    // Had this kind been counted too, the label below would read 5/10 and the fill would be 0.5.
    manager->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::PostData, {}));  // not counted
    Wait(0.4f);
    EXPECT_EQ(Part<engine::Text>(*bars, "TopBar/Progress/Label")->text(), "4/10");
    EXPECT_FLOAT_EQ(Part<engine::Image>(*bars, "TopBar/Progress/Front")->fillAmount(), 0.4f);
}

TEST_F(BarsTest, TheDamageFrameFlashesOncePerHitSeriesAndRecoversFromBeingSwitchedOff) {
    // The frame and its image sit on the same object, one holding the state and the other the
    // opacity.
    const auto frame = Part<DamageFrame>(*bars, "DamageFrame");
    const auto image = Part<engine::Image>(*bars, "DamageFrame");
    Services::CallOnTakeDamage();
    Wait(0.1f);
    EXPECT_NEAR(image->alpha(), DamageFrame::kHigh, 1e-3f);
    Services::CallOnTakeDamage();  // hits during a flash add none
    EXPECT_TRUE(frame->IsShowing());
    // The second hit came 0.1 s into the flash. About 1.1 s after the first hit everything is
    // over, so the second neither queued a flash nor lengthened the first.
    Wait(1.0f);  // four quarters of 0.6 s after the first quarter, then 0.35 s out
    EXPECT_FALSE(frame->IsShowing());
    EXPECT_FLOAT_EQ(image->alpha(), 0);

    Services::CallOnTakeDamage();
    Wait(0.2f);
    // Switching off has to clear the running state as well as the opacity. If the frame still
    // counted as showing, the next hit would be taken for one during a flash and add nothing.
    frame->gameObject().SetActive(false);  // cut short
    EXPECT_FLOAT_EQ(image->alpha(), 0);
    frame->gameObject().SetActive(true);
    Services::CallOnTakeDamage();
    Wait(0.1f);
    EXPECT_NEAR(image->alpha(), DamageFrame::kHigh, 1e-3f) << "the next hit flashes again";
}

}  // namespace
}  // namespace hero_test
