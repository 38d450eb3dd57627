/*
 * Drives the boss health bar and the wave indicator of the HUD prefab and checks both their final
 * values and the animation on the way. The fixture spawns the prefab and then picks up the two
 * widgets through their Instance accessors, so the spawn has to come first. Tests call a widget
 * directly or raise a UI event, wait some game time, and read fill amounts, captions and
 * positions. Shown and hidden places are read from marker objects beside the widgets rather than
 * written as numbers.
 */
#include "game/ui/BossHealthBar.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/WaveIndicator.h"
#include "tests/game/hero/UnitFixture.h"

namespace hero_test {
namespace {

using Gorvane::UI::BossHealthBar;
using Gorvane::UI::WaveIndicator;

class HudBarsTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        ASSERT_TRUE(Spawn<engine::Canvas>("UI/Hud/HudBars"));
        boss = BossHealthBar::Instance();
        waves = WaveIndicator::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers unchecked.
        ASSERT_TRUE(boss && waves);
    }
    engine::Ptr<BossHealthBar> boss;
    engine::Ptr<WaveIndicator> waves;
};

TEST_F(HudBarsTest, TheBossBarDropsAtOnceAndItsTrailAndCaptionFollow) {
    boss->SetStartValue(100);
    boss->OnTakeDamage(30);
    // No frame has passed yet: the front image is already at 70 / 100 = 0.7, while the trail and
    // the caption still show the old value.
    EXPECT_FLOAT_EQ(boss->FrontImage()->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(boss->ProgressImage()->fillAmount(), 1);
    EXPECT_EQ(boss->HealthText()->text(), "100");
    Wait(0.4f);
    EXPECT_GT(boss->ProgressImage()->fillAmount(), 0.7f);
    EXPECT_LT(boss->ProgressImage()->fillAmount(), 1);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(boss->ProgressImage()->fillAmount(), 0.7f);
    EXPECT_EQ(boss->HealthText()->text(), "70");
    // The hit of 120 exceeds the 70 left, so health stops at 0 instead of going to -50.
    boss->OnTakeDamage(120);
    Wait(0.8f);
    EXPECT_EQ(boss->CurrentValue(), 0);
    EXPECT_EQ(boss->FrontImage()->fillAmount(), 0);
    EXPECT_EQ(boss->HealthText()->text(), "0");
}

TEST_F(HudBarsTest, TheBossBarComesWithTheBossAndLeavesWithItOrTheLoss) {
    const engine::Vector3 shown = boss->transform().parent()->Find("BossShow")->position();
    const engine::Vector3 hidden = boss->transform().parent()->Find("BossHide")->position();
    EXPECT_EQ(boss->transform().position(), hidden);
    Gorvane::UI::UIEventServices::CallOnBossActivate();
    Wait(0.8f);
    EXPECT_EQ(boss->transform().position(), shown);
    Gorvane::UI::UIEventServices::CallOnLevelLose();
    Wait(0.8f);
    EXPECT_EQ(boss->transform().position(), hidden);
}

TEST_F(HudBarsTest, AZoneOfEightWithTwoAddedFillsAndCelebratesAtTheTenthDeath) {
    waves->SetStartAllEnemiesCount(8);
    waves->Show();
    // Added enemies raise the total, not the deaths: 8 + 2 = 10, so nine deaths fill 9 / 10 = 0.9
    // and the tenth fills the bar and starts the particles.
    waves->SetAddedEnemies();
    waves->SetAddedEnemies();
    const auto fx = waves->transform().Find("Fx")->gameObject().GetComponent<engine::ParticleSystem>();
    for (int i = 0; i < 9; ++i)
        waves->OnEnemyDeath();
    Wait(0.2f);
    EXPECT_FLOAT_EQ(waves->Front()->fillAmount(), 0.9f);
    EXPECT_FALSE(fx->isPlaying());
    waves->OnEnemyDeath();
    Wait(0.2f);
    EXPECT_FLOAT_EQ(waves->Front()->fillAmount(), 1);
    EXPECT_TRUE(fx->isPlaying());

    waves->Hide();
    Wait(1.6f);
    // Hiding also clears the count and the fill, so the next zone does not start from this one's
    // deaths.
    EXPECT_EQ(waves->DeathEnemies(), 0);
    EXPECT_EQ(waves->Front()->fillAmount(), 0);
    EXPECT_EQ(waves->transform().position(), waves->transform().parent()->Find("WaveHide")->position());
}

TEST_F(HudBarsTest, AZoneWithoutEnemiesShowsAnEmptyBar) {
    // With a total of zero the share of deaths would be 0 / 0. The bar has to read exactly 0, and
    // a NaN would fail the comparison.
    waves->SetStartAllEnemiesCount(0);
    Wait(0.2f);
    EXPECT_EQ(waves->Front()->fillAmount(), 0);
}

}  // namespace
}  // namespace hero_test
