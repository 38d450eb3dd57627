/*
 * Checks the hero's health: the maximum kept in PlayerPrefs, the sums for hits, heals and
 * upgrades, and the bar and ring that display it. Changes go in through the hero, its health
 * component or the Services hub, and are read back as a number, a label, a fill amount or a stored
 * value.
 */
#include "game/hero/PlayerHealth.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "game/hero/PlayerHealthUi.h"
#include "game/hero/UnitHealth.h"
#include "tests/game/hero/HeroFixture.h"

namespace hero_test {
namespace {

using Gorvane::Unit::MainHero::PlayerHealth;

TEST_F(HeroTest, TheStoredMaximumIsCreatedFromTheTemplateOnFirstRead) {
    // With a value already stored, the check after Init would not show that the template supplied
    // it.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(PlayerHealth::kHealthKey));
    InitHero();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(PlayerHealth::kHealthKey), 100);
    EXPECT_FLOAT_EQ(Health(), 100);
    EXPECT_EQ(hero->PlayerHealth()->UnitHealth()->HealthText()->text(), "100");

    // The lobby's start button stores the equipped items' health; the next life starts with it.
    engine::PlayerPrefs::SetFloat(PlayerHealth::kHealthKey, 250);
    hero->TakeDamage(1000);
    manager->RebornPlayer();
    EXPECT_FLOAT_EQ(Health(), 250);
    EXPECT_FLOAT_EQ(hero->PlayerHealth()->GetStartHealth(), 250);
}

TEST_F(HeroTest, HealthHitsHealsAndDiesAtZero) {
    InitHero();
    int hits = 0;
    engine::Delegate<void()> onHit([&] { ++hits; });
    Services::OnTakeDamage += onHit;
    auto health = hero->PlayerHealth();

    health->OnTakePercentDamage(50);
    EXPECT_FLOAT_EQ(Health(), 50);
    hero->ReciveryHealth(30);
    EXPECT_FLOAT_EQ(Health(), 80);
    hero->ReciveryHealth(100);
    EXPECT_FLOAT_EQ(Health(), 100);  // never above the stored maximum
    hero->TakeDamage(60);
    Wait(1);
    EXPECT_EQ(health->UnitHealth()->HealthText()->text(), "40");

    // Added to the 40 left, and the sum of 60 becomes the start health and the stored maximum as
    // well.
    Services::CallOnUpgradePlayerHealth(20);
    EXPECT_FLOAT_EQ(Health(), 60);
    EXPECT_FLOAT_EQ(health->GetStartHealth(), 60);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(PlayerHealth::kHealthKey), 60);

    hero->TakeDamage(60);  // exactly the health left: 0 counts as dead
    EXPECT_TRUE(hero->IsDeath());
    // The percent hit and the two plain hits; heals and the upgrade do not raise the event.
    EXPECT_EQ(hits, 3);
    Services::OnTakeDamage -= onHit;
}

TEST_F(HeroTest, ExtraHealthShowsOnTheOverheal) {
    InitHero();
    auto health = hero->PlayerHealth();
    // Unlike a heal, this may pass the maximum. The 50 extra on a maximum of 100 fills half of the
    // additional image.
    health->OnAddedValue(50);
    EXPECT_FLOAT_EQ(Health(), 150);
    EXPECT_FLOAT_EQ(health->UnitHealth()->AdditionlImage()->fillAmount(), 0.5f);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(HeroTest, TheHealthRingLiesFlatFlashesAChangeAndFadesAway) {
    const auto ring = Part<Gorvane::Unit::MainHero::PlayerHealthUi>(*hero, "HealthRing");
    ASSERT_TRUE(ring);
    const auto green = Part<engine::Image>(*hero, "HealthRing/Green");
    const auto red = Part<engine::Image>(*hero, "HealthRing/Red");
    EXPECT_FLOAT_EQ(green->alpha(), 0);  // hidden from the start
    hero->transform().SetEulerAngles({0, 45, 0});
    Step();
    // The ring keeps its world rotation although its parent has just turned by 45 degrees.
    EXPECT_LT(engine::Angle(ring->transform().rotation(), engine::Euler(90, 0, 0)), 0.01f);

    // From 80 to 40 out of 100: green jumps to the new 0.4 at once, while red starts at the old
    // 0.8 and runs down to meet it.
    ring->UpdateView(80, 40, 100);
    EXPECT_FLOAT_EQ(green->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(red->fillAmount(), 0.8f);
    Wait(0.45f);
    EXPECT_FLOAT_EQ(green->alpha(), 1);
    EXPECT_FLOAT_EQ(red->fillAmount(), 0.4f);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(green->alpha(), 0);
    EXPECT_FLOAT_EQ(Part<engine::Image>(*hero, "HealthRing/Black")->alpha(), 0);
}

}  // namespace
}  // namespace hero_test
