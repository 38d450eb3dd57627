/*
 * Drives a unit's health bar through its public calls and reads back fill amounts, caption text
 * and graphic alphas. The fixture hangs the bar under an empty unit, so the unit's scale acts on
 * the bar. The front shows the ratio of current health to start value at once, while the trail and
 * the caption follow over time. Tests therefore use Wait to reach an end state and Step to sample
 * the course in between.
 */
#include "game/hero/UnitHealth.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "game/level/settings/UniqueDataManager.h"
#include "game/level/settings/UniqueEnemyData.h"
#include "tests/game/hero/UnitFixture.h"

namespace hero_test {
namespace {

using Gorvane::Unit::UnitHealth;

class UnitHealthTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        unit = engine::GameObject::Create("Unit");
        bar = Spawn<UnitHealth>("Units/UnitHealth", engine::Ptr<engine::Transform>(&unit->transform()));
        ASSERT_TRUE(bar);
    }
    float Front() const { return bar->FrontImage()->fillAmount(); }
    float Trail() const { return bar->ProgressImage()->fillAmount(); }
    float Overheal() const { return bar->AdditionlImage()->fillAmount(); }
    std::string Caption() const { return bar->HealthText()->text(); }
    float Alpha(std::string_view part) const { return Part<engine::Graphic>(*bar, part)->alpha(); }

    engine::Ptr<engine::GameObject> unit;
    engine::Ptr<UnitHealth> bar;
};

TEST_F(UnitHealthTest, TheFrontJumpsAndTheOverhealShowsHealthAboveTheMaximum) {
    struct Case {
        float current, start, front, overheal;
    };
    // The divisor is the start value: 150 of 100 fills the front to 1 and leaves (150 - 100) / 100
    // = 0.5 for the overheal. The cases share one bar, so the third also shows that this 0.5 goes
    // back to 0.
    const Case cases[] = {{50, 100, 0.5f, 0}, {150, 100, 1, 0.5f}, {100, 100, 1, 0}, {0, 100, 0, 0}};
    for (const Case& c : cases) {
        bar->UpdateView(100, c.current, c.start);
        EXPECT_FLOAT_EQ(Front(), c.front) << c.current;
        EXPECT_FLOAT_EQ(Overheal(), c.overheal) << c.current;
    }
    // Without an overheal image the front alone shows the ratio (filled images stop at 1).
    engine::DestroyImmediate(&bar->AdditionlImage()->gameObject());
    bar->UpdateView(100, 150, 100);
    EXPECT_FLOAT_EQ(Front(), 1);
    bar->UpdateView(100, 25, 100);
    EXPECT_FLOAT_EQ(Front(), 0.25f);
}

TEST_F(UnitHealthTest, TheTrailAndTheCaptionFollowOverThreeQuartersOfASecond) {
    bar->SetStartValue(10);
    EXPECT_EQ(Caption(), "10");
    bar->UpdateView(10, 0, 10);
    // Entry 0 is taken before the first Step, so index k in both lists is the state after k frames
    // of 0.1 s.
    std::vector<std::string> captions{Caption()};
    std::vector<float> trail{Trail()};
    for (int i = 0; i < 9; ++i) {
        Step(1, 0.1f);
        captions.push_back(Caption());
        trail.push_back(Trail());
    }
    // Frame k shows the value reached after the k * 0.1 s before it, rounded up; the end shows 0.
    const std::vector<std::string> expected{"10", "9", "8", "6", "5", "4", "2", "1", "0", "0"};
    // For k = 4 the value is 10 * (1 - 0.4 / 0.75) = 4.67, shown as 5.
    EXPECT_EQ(captions, expected);
    // The straight line holds up to k = 7; at k = 8 it would give 1 - 0.8 / 0.75 = -0.07, while
    // the trail has to stop at exactly 0.
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(trail[static_cast<std::size_t>(k)], 1 - k * 0.1f / 0.75f, 1e-5f) << k;
    EXPECT_EQ(trail[8], 0.0f);
    EXPECT_EQ(Front(), 0.0f);
}

TEST_F(UnitHealthTest, AHitDuringARecoveryIsNotUndoneByTheRecovery) {
    bar->UpdateView(100, 50, 100);
    Wait(1);
    bar->OnHealthRecover(50, 100, 100);
    Wait(0.2f);
    EXPECT_GT(Trail(), 0.5f);
    EXPECT_FLOAT_EQ(Front(), 0.5f);  // the front follows once the trail arrived
    bar->UpdateView(100, 30, 100);
    // A whole recovery is through after 0.76 s, as the next test shows, so a step of it still
    // pending would have spoiled these values by now.
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Front(), 0.3f);
    EXPECT_FLOAT_EQ(Trail(), 0.3f);
    EXPECT_EQ(Caption(), "30");
}

TEST_F(UnitHealthTest, ARecoveryMovesTheTrailFirstThenTheFront) {
    bar->UpdateView(100, 20, 100);
    Wait(1);
    bar->OnHealthRecover(20, 80, 100);
    Wait(0.36f);
    EXPECT_FLOAT_EQ(Trail(), 0.8f);
    EXPECT_LT(Front(), 0.5f);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(Front(), 0.8f);
    EXPECT_EQ(Caption(), "80");
}

TEST_F(UnitHealthTest, AStartValueOfZeroNeverDividesByZero) {
    bar->UpdateView(5, 3, 0);
    Wait(0.2f);
    bar->OnHealthRecover(3, 4, 0);
    Wait(1);
    // A division 3 / 0 would give infinity and 0 / 0 NaN, and neither compares equal to 0; the
    // caption still has to show the real health.
    for (float fill : {Front(), Trail(), Overheal()}) {
        EXPECT_TRUE(std::isfinite(fill));
        EXPECT_EQ(fill, 0.0f);
    }
    EXPECT_EQ(Caption(), "4");
}

TEST_F(UnitHealthTest, ShowingFadesInFullAndDeathFadesOut) {
    bar->UpdateView(100, 40, 100);
    bar->OnStartShow();
    Wait(0.3f);
    EXPECT_EQ(Front(), 1.0f);
    // Had the trail run on towards 0.4, it would stand at 1 - 0.6 * 0.3 / 0.75 = 0.76 here.
    EXPECT_EQ(Trail(), 1.0f);  // the old trail was stopped
    for (auto part : {"Back", "Progress", "Progress/Front", "HealthText"})
        EXPECT_FLOAT_EQ(Alpha(part), 1) << part;
    bar->UpdateView(100, 0, 100);
    bar->OnDead();
    Wait(0.3f);
    for (auto part : {"Back", "Progress", "Progress/Front", "HealthText"})
        EXPECT_FLOAT_EQ(Alpha(part), 0) << part;
    // A trail still running to 0 would be down to 1 - 0.3 / 0.75 = 0.6.
    EXPECT_GT(Trail(), 0.9f);  // the trail stopped where it was
}

TEST_F(UnitHealthTest, AnEnemyBarKeepsItsWorldSizeAndHidesWithoutItsCaption) {
    unit->transform().SetLocalScale({3, 3, 3});
    const engine::Vector3 local = bar->transform().localPosition();
    bar->ResetScale();
    // Under a unit of scale 3 the bar needs a local scale of 5 / 3 to measure 5 in the world.
    EXPECT_NEAR(bar->transform().lossyScale().x, 5, 1e-4f);
    EXPECT_EQ(bar->transform().localPosition(), local);
    Wait(0.3f);
    // Hide was not called: ResetScale alone has to fade the bar out.
    EXPECT_FLOAT_EQ(Alpha("Back"), 0);
    EXPECT_FLOAT_EQ(Alpha("Additional"), 0);
    EXPECT_FLOAT_EQ(Alpha("HealthText"), 1);  // the caption is left alone from now on
    bar->Hide(false);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Alpha("Back"), 1);
    EXPECT_FLOAT_EQ(Alpha("Progress/Front"), 1);
}

TEST_F(UnitHealthTest, AUniqueBarTakesTheUniqueLookAndStaysVisible) {
    const auto manager = Spawn<Gorvane::UniqueDataManager>("Settings/GameSettings");
    ASSERT_TRUE(manager);
    // SetUnique takes no data argument, so the manager has to be reachable through Instance before
    // it is called.
    ASSERT_EQ(Gorvane::UniqueDataManager::Instance(), manager);
    const auto data = manager->UniqueEnemyData();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->HealthBarIcon());

    unit->transform().SetLocalScale({2, 2, 2});
    const engine::Vector3 local = bar->transform().localPosition();
    bar->SetUnique();
    EXPECT_TRUE(bar->IsUnique());
    EXPECT_EQ(bar->FrontImage(), Part<engine::Image>(*bar, "Progress/FrontUnique"));
    EXPECT_TRUE(bar->FrontImage()->gameObject().activeSelf());
    EXPECT_FALSE(Part<engine::Image>(*bar, "Progress/Front")->gameObject().activeSelf());
    EXPECT_EQ(bar->FrontImage()->color(), data->ProgressBarColor());
    const auto icon = Part<engine::Image>(*bar, "UniqueIcon");
    EXPECT_EQ(icon->sprite(), data->HealthBarIcon());
    EXPECT_EQ(icon->color(), data->IconColor());

    bar->ResetScale();
    EXPECT_NEAR(bar->transform().lossyScale().y, 10, 1e-4f);
    EXPECT_NEAR(bar->transform().localPosition().y, local.y + 0.5f, 1e-5f);
    // The alpha is compared with its value before the call, as Hide(true) must leave a unique bar
    // alone.
    const float back = Alpha("Back");
    bar->Hide(true);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Alpha("Back"), back);
    for (auto part : {"Progress", "Progress/FrontUnique"})
        EXPECT_FLOAT_EQ(Alpha(part), 1) << part;
}

TEST_F(UnitHealthTest, AUniqueBarWithoutDataInTheSceneWarnsAndKeepsItsColours) {
    const engine::Color before = Part<engine::Image>(*bar, "Progress/FrontUnique")->color();
    bar->SetUnique();
    EXPECT_TRUE(bar->IsUnique());
    EXPECT_EQ(bar->FrontImage()->color(), before);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
}

}  // namespace
}  // namespace hero_test
