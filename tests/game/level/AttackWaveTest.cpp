/*
 * Plays fights wave by wave: enemies are placed with AddWave, StartZone prepares the zone, the
 * hero's entry activates the first wave, and kills lead on to the next one. Waves are added before
 * StartZone, which is also where empty enemy slots are dropped. The tests follow the results
 * through the floor markers, the wave and boss bars, the coin bursts and the zone's count of
 * completed waves. Boss events go into the shared log, so a test can tell whether the bar was
 * dismissed before or after a given kill.
 */
#include "game/level/AttackWave.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Tessik.h"
#include "engine/ui/Graphic.h"
#include "game/enemies/EnemyHealth.h"
#include "game/level/EnemyIndicator.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Level::EnemyIndicator;

// The enemy must already have its marker, which it gets when its wave is activated; before that
// there is nothing to dereference.
float MarkerAlpha(const Enemy& enemy) {
    return enemy.Indicator()->MarkerImage()->alpha();
}

class AttackWaveTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        UIEventServices::OnBossActivate += _onBoss;
        UIEventServices::OnBossDiactivate += _onBossGone;
    }
    // The events are static and outlive the fixture, while the handlers capture it. They are
    // removed before the base is torn down, or a later boss event would write into a log that is
    // gone.
    void TearDown() override {
        UIEventServices::OnBossActivate -= _onBoss;
        UIEventServices::OnBossDiactivate -= _onBossGone;
        EnemyTest::TearDown();
    }
    // The damage is far above any health used here, so one call kills. A dead enemy leaves its
    // wave's list, which is why repeated kills of Enemies()[0] work through the wave.
    static void Kill(const engine::Ptr<Enemy>& enemy) { enemy->TakeDamage(100000); }
    // The anchors are siblings of the boss bar, found by name under their common parent; the wave
    // bar's anchor is looked up there too.
    engine::Vector3 Anchor(std::string_view name) const {
        return bossBar->transform().parent()->Find(name)->position();
    }

private:
    // Kept as members so that the same delegate objects are added in SetUp and removed in
    // TearDown.
    engine::Delegate<void()> _onBoss{[this] { log.push_back("boss shown"); }};
    engine::Delegate<void()> _onBossGone{[this] { log.push_back("boss gone"); }};
};

TEST_F(AttackWaveTest, ActivationMarksEverySpotAndTheEnemiesAppearAfterFillAndDelay) {
    auto wave = AddWave(
        {{"Enemies/Melee", {10, 0, 3}}, {"Enemies/Melee", {-10, 0, 8}}, {"Enemies/Melee", {4, 0, -9}}});
    StartZone();
    for (const auto& enemy : wave->Enemies())
        EXPECT_FALSE(enemy->gameObject().activeSelf()) << "hidden until the wave is activated";
    zone->PlayerCatch(hero);
    ASSERT_EQ(canvas->CreatedIndicators().size(), 3u);
    for (const auto& enemy : wave->Enemies()) {
        ASSERT_TRUE(enemy->Indicator());
        const engine::Vector3 at = enemy->transform().position();
        // The marker's local y takes the enemy's z: an enemy at (10, 0, 3) has its marker at local
        // (10, 3, 0).
        EXPECT_EQ(enemy->Indicator()->transform().localPosition(), engine::Vector3(at.x, at.z, 0));
        // The canvas lies flat: the marker is on the floor under its enemy.
        EXPECT_NEAR(engine::Distance(enemy->Indicator()->transform().position(), {at.x, 0.02f, at.z}), 0,
                    1e-3f);
    }
    EXPECT_EQ(wave->EnemiesCount(), 3);
    // Half a second in, the markers are full but the enemies are still hidden.
    Wait(0.5f);
    for (const auto& enemy : wave->Enemies()) {
        EXPECT_FLOAT_EQ(MarkerAlpha(*enemy), 1);
        EXPECT_FALSE(enemy->gameObject().activeSelf());
    }
    // The clock is now at 1.02 s, just past the second after which the enemies appear and their
    // markers start to fade.
    Wait(0.52f);
    for (const auto& enemy : wave->Enemies()) {
        EXPECT_TRUE(enemy->gameObject().activeSelf());
        EXPECT_TRUE(enemy->MainCollider()->enabled());
        EXPECT_EQ(enemy->BehaviourController()->playerHero(), hero);
        EXPECT_TRUE(enemy->Animator()->GetCurrentAnimatorStateInfo().IsName("Spawn")) << "its body's spawn";
        EXPECT_LT(MarkerAlpha(*enemy), 1) << "the marker fades as its enemy appears";
    }
    EXPECT_TRUE(hero->IsAttacking());
    Wait(0.5f);
    // At about 1.5 s the three markers have faded out and are back on the free list for a later
    // wave.
    EXPECT_EQ(canvas->FreeIndicators().size(), 3u);
    for (const auto& enemy : wave->Enemies())
        EXPECT_FLOAT_EQ(MarkerAlpha(*enemy), 0);
}

TEST_F(AttackWaveTest, AnEmptySlotIsDroppedAtInitAndAStrangerIsNotRemoved) {
    auto wave = AddWave({{"Enemies/Melee", {10, 0, 3}}, {"Enemies/Melee", {-10, 0, 3}}});
    std::vector<engine::Ptr<Enemy>> slots = wave->Enemies();
    // The hole goes between the two enemies, giving three slots. Initialisation must close the gap
    // without losing the enemy behind it, who is at index 1 afterwards and still has to appear.
    slots.insert(slots.begin() + 1, engine::Ptr<Enemy>());
    SetField(*wave, "_enemies", slots);
    auto stranger = MakeEnemy("Enemies/Melee", {0, 0, -10});
    StartZone();
    EXPECT_EQ(wave->Enemies().size(), 2u);
    EXPECT_TRUE(_log.Contains("1 empty enemy slots dropped"));
    Fight();
    EXPECT_TRUE(wave->Enemies()[1]->gameObject().activeSelf());

    // Init links the stranger to the wave without putting it on the wave's list, so its death
    // reaches a wave that does not hold it.
    stranger->Init(wave);
    stranger->TakeDamage(100000);  // it claims the wave but never joined it
    EXPECT_EQ(wave->Enemies().size(), 2u);
    EXPECT_EQ(waveBar->DeathEnemies(), 0);
    EXPECT_TRUE(_log.Contains("an enemy that is not in the wave is not removed"));
    Kill(wave->Enemies()[0]);
    Kill(wave->Enemies()[0]);
    // Two kills complete the wave, so the stranger's death neither shortened the list nor counted
    // as progress.
    EXPECT_EQ(zone->WavesCompleteCount(), 1);
}

TEST_F(AttackWaveTest, WavesChainAndOnlyTheLastEnemyOfTheLastWaveEndsTheZone) {
    auto first = AddWave(
        {{"Enemies/Melee", {10, 0, 3}}, {"Enemies/Melee", {-10, 0, 3}}, {"Enemies/Melee", {2, 0, 15}}});
    auto second = AddWave({{"Enemies/Melee", {-12, 0, -6}}});
    StartZone();
    Fight();
    // The bar counts the enemies of the whole zone, 3 + 1, not those of the current wave.
    EXPECT_EQ(waveBar->AllEnemies(), 4);
    Kill(first->Enemies()[0]);
    EXPECT_EQ(coins->SpawnedCoins().size(), 10u) << "a burst where the enemy fell";
    Kill(first->Enemies()[0]);
    EXPECT_EQ(coins->SpawnedCoins().size(), 20u);
    EXPECT_EQ(zone->WavesCompleteCount(), 0);
    // The second wave gets no markers while an enemy of the first is alive.
    EXPECT_FALSE(second->Enemies()[0]->Indicator());
    // Clearing the log lets the count below cover just what the last kill of the wave sets off.
    log.clear();
    Kill(first->Enemies()[0]);
    EXPECT_EQ(coins->SpawnedCoins().size(), 30u);
    EXPECT_EQ(zone->WavesCompleteCount(), 1);
    EXPECT_EQ(Count("stop attack"), 1);
    EXPECT_TRUE(second->Enemies()[0]->Indicator()) << "the next wave is activated";
    EXPECT_EQ(waveBar->DeathEnemies(), 3);
    // Long enough for the new marker to fill and the delay to pass, so the enemy is present before
    // it is killed.
    Wait(1.05f);
    EXPECT_TRUE(second->Enemies()[0]->gameObject().activeSelf());
    log.clear();
    Kill(second->Enemies()[0]);
    EXPECT_EQ(zone->WavesCompleteCount(), 2);
    EXPECT_EQ(Count("stop attack"), 1);
    EXPECT_EQ(waveBar->DeathEnemies(), 4);
    // The bar's fill takes a moment to catch up with the count, here 4 of 4.
    Wait(0.2f);
    EXPECT_FLOAT_EQ(waveBar->Front()->fillAmount(), 1);
}

TEST_F(AttackWaveTest, AMarkerTakenBackWhileItFadesIsShownAgain) {
    auto first = AddWave({{"Enemies/Melee", {10, 0, 3}}});
    auto second = AddWave({{"Enemies/Melee", {-10, 0, 3}}});
    SetField(*zone, "_indicatorHiddingTime", 1.5f);  // a fade-out that outlasts the next fade-in
    StartZone();
    Fight();  // the first marker starts fading out
    // Kept for comparison, since the first wave's enemy is about to die and the second must
    // receive this same marker.
    const auto marker = first->Enemies()[0]->Indicator();
    Wait(0.1f);
    Kill(first->Enemies()[0]);  // the next wave takes the marker still fading
    ASSERT_EQ(second->Enemies()[0]->Indicator(), marker);
    EXPECT_EQ(canvas->CreatedIndicators().size(), 1u);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(marker->MarkerImage()->alpha(), 1) << "shown again, not faded away under the new enemy";
    // About 1.0 s after the fade-out began, it would still be running if it had not been stopped,
    // as it lasts 1.5 s. An alpha of 1 shows that it no longer writes to the marker.
    Wait(0.4f);
    EXPECT_FLOAT_EQ(marker->MarkerImage()->alpha(), 1) << "the old fade-out no longer runs";
}

TEST_F(AttackWaveTest, ABossWaveShowsItsBarWithTheUnscaledTotalAndPaysAtTheLastEnemy) {
    auto wave = AddWave({{"Enemies/Boss", {2, 0, 15}}});
    StartZone();
    zone->PlayerCatch(hero);
    EXPECT_EQ(log.back(), "boss shown");
    EXPECT_FLOAT_EQ(wave->BossHealth(), 1380);
    EXPECT_FLOAT_EQ(bossBar->StartValue(), 1380);
    EXPECT_EQ(bossBar->HealthText()->text(), "1380");
    wave->Enemies()[0]->SetNewHealthValue(2);  // a harder difficulty leaves the total as it is
    EXPECT_FLOAT_EQ(wave->CalculateHealth(), 1380);
    Wait(0.8f);
    EXPECT_NEAR(engine::Distance(bossBar->transform().position(), Anchor("BossShow")), 0, 1e-2f)
        << "the bar came down";
    Wait(0.3f);
    Kill(wave->Enemies()[0]);
    EXPECT_TRUE(coins->SpawnedCoins().empty()) << "the boss itself drops no burst";
    std::size_t bursts = 0;
    // Descendants join the wave when their parent dies, so the list is read afresh on each pass
    // instead of being counted beforehand. The boss bar has to stay until the last of them falls.
    while (!wave->Enemies().empty()) {
        EXPECT_NE(log.back(), "boss gone");
        Kill(wave->Enemies()[0]);
        bursts += 10;
    }
    EXPECT_EQ(log.back(), "boss gone");
    // Each descendant pays ten coins and the end of the boss wave adds 35: four descendants, for
    // example, would make 40 + 35 = 75.
    EXPECT_EQ(coins->SpawnedCoins().size(), bursts + 35) << "its descendants' bursts and the boss coins";
    EXPECT_EQ(zone->WavesCompleteCount(), 1);
    EXPECT_FLOAT_EQ(bossBar->CurrentValue(), 0);
    Wait(0.8f);
    EXPECT_NEAR(engine::Distance(bossBar->transform().position(), Anchor("BossHide")), 0, 1e-2f);
}

TEST_F(AttackWaveTest, TheZoneShowsItsBarForOrdinaryWavesAndReportsItsStart) {
    AddWave({{"Enemies/Melee", {10, 0, 3}}});
    StartZone();
    zone->PlayerCatch(hero);
    EXPECT_EQ(Tessik::trackedEvents().back().name, "trackChunkStarted");
    // The arguments are compared as JSON text, so their order and the lack of spaces matter.
    EXPECT_EQ(Tessik::trackedEvents().back().args, R"(["level_zone",1])");
    Wait(0.6f);
    EXPECT_NEAR(engine::Distance(waveBar->transform().position(), Anchor("WaveShow")), 0, 1e-2f);
}

TEST_F(AttackWaveTest, AWaveWithoutEnemiesCompletesOnceItWouldHaveSpawned) {
    AddWave({});
    AddWave({{"Enemies/Melee", {10, 0, 3}}});
    StartZone();
    Fight();
    // The second wave's enemy is still alive, so the one completed wave is the empty one.
    EXPECT_EQ(zone->WavesCompleteCount(), 1) << "the room does not stay shut";
    EXPECT_TRUE(_log.Contains("a wave without enemies completes at once"));
}

}  // namespace
}  // namespace enemy_test
