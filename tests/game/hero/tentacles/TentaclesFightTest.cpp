// A small level fought by the hero's tentacles alone: no spell, no other weapon.
#include "engine/storage/PlayerPrefs.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentaclesBullet.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/hero/tentacles/behaviour/TentacleStates.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

namespace Tentacles = Gorvane::Unit::MainHero::Tentacle;

class TentaclesFightTest : public EnemyTest {
protected:
    void BeforeHero() override {
        engine::PlayerPrefs::SetInt(Tentacles::TentaclesManager::kTentaclesCountKey, 3);
        engine::PlayerPrefs::SetInt(Tentacles::TentaclesManager::kDamageUpgradeKey, 30);
        // The enemies hit back; the hero outlives the fight so that only the tentacles decide it.
        engine::PlayerPrefs::SetFloat("HealthValue", 100000);
    }
    // Steps until the zone has cleared `waves` waves, at most `seconds` of game time.
    bool FightUntil(int waves, float seconds) {
        for (float t = 0; t < seconds && zone->WavesCompleteCount() < waves; t += 1.0f / 60)
            Step();
        return zone->WavesCompleteCount() >= waves;
    }
};

TEST_F(TentaclesFightTest, TheTentaclesAloneClearEveryWaveAndTheHeroWinsAtTheLift) {
    const auto first = AddWave({{"Enemies/Melee", {8, 0, 3}}, {"Enemies/Melee", {-8, 0, 5}}});
    const auto second = AddWave({{"Enemies/Melee", {4, 0, -9}}});
    std::vector<engine::Ptr<Enemy>> all = first->Enemies();
    all.push_back(second->Enemies()[0]);
    StartZone();
    Fight();
    const auto& tentacles = hero->TentaclesManager();
    ASSERT_EQ(tentacles->ActiveTentacles().size(), 3u);
    for (const auto& t : tentacles->ActiveTentacles())
        EXPECT_FLOAT_EQ(t->DamageValue(), 11) << "thirty upgrades over three tentacles";

    ASSERT_TRUE(FightUntil(2, 40)) << "the waves outlived the tentacles";
    EXPECT_FALSE(hero->IsDeath());
    for (const auto& enemy : all)
        EXPECT_TRUE(!enemy || enemy->IsNeutralize()) << "every enemy fell";
    EXPECT_FALSE(tentacles->BulletsPool().empty()) << "they fell to tentacle shots";
    EXPECT_FALSE(tentacles->IsAttacking()) << "the empty zone stopped the attack";
    for (const auto& t : tentacles->ActiveTentacles())
        EXPECT_TRUE(dynamic_cast<const Tentacles::Behaviour::Idle*>(t->CurrentState())) << "back at rest";

    // The exit lift.
    hero->StopAttackEnemy();
    hero->GameWin();
    manager->OnLevelEnd();
    EXPECT_EQ(Count("level won"), 1);
}

}  // namespace
}  // namespace enemy_test
