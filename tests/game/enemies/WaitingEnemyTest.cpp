// An enemy stands in its level from the start, its collider off until its wave calls it; the level
// sets its rooms up one after the other, so the last waves wait for seconds. All that while it must
// stay where the level put it, and once it appears it is an ordinary body on the floor again.
#include <ostream>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "game/enemies/Enemy.h"
#include "tests/game/enemies/KindsFixture.h"

namespace enemy_test {
namespace {

class WaitingEnemyTest : public KindsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WaitingEnemyTest, AnEnemyWaitingForItsWaveStaysWhereItWasPlacedAndStandsOnTheFloorOnceItAppears) {
    const engine::Vector3 placed(4, 0, 12);
    const auto enemy = Prepare(GetParam(), placed);
    ASSERT_TRUE(enemy);
    const auto rigid = enemy->GetComponent<engine::Rigidbody>();
    // As the template makes it: the enemy in the scene is already held.
    const auto made = engine::Resources::Load<engine::Rigidbody>(GetParam());
    const bool kinematic = made && made->isKinematic();
    // The rooms before its own being set up.
    Wait(3.0f);
    EXPECT_NEAR(enemy->transform().position().y, 0.0f, 1e-3f) << "it sank before its wave was set up";
    StartZone();
    Wait(2.0f);
    Fight();
    ASSERT_TRUE(enemy->gameObject().activeInHierarchy());
    if (rigid) {
        EXPECT_EQ(rigid->isKinematic(), kinematic) << "its body was not handed back as it was made";
    }
    float lowest = enemy->transform().position().y;
    for (int frame = 0; frame < 120; ++frame) {
        hero->PlayerHealth()->RecoveryHealth(100);
        Wait(1.0f / 60.0f);
        if (enemy->IsNeutralize()) break;
        lowest = std::min(lowest, enemy->transform().position().y);
    }
    EXPECT_GT(lowest, -0.2f) << "it fell through the floor once it appeared";
}

// Every kind a level's waves hold.
INSTANTIATE_TEST_SUITE_P(Kinds, WaitingEnemyTest,
                         ::testing::Values("Enemies/Melee", "Enemies/UniqueReward", "Enemies/Leaper",
                                           "Enemies/Turret", "Enemies/Flamer", "Enemies/Ranged",
                                           "Enemies/IceMage", "Enemies/FloorBreaker", "Enemies/RunnerSpider",
                                           "Enemies/Splitting", "Enemies/Laser", "Enemies/Charger",
                                           "Enemies/Crystal", "Enemies/WebSpider", "Enemies/ToxicThrower",
                                           "Enemies/Spawner", "Enemies/Brawler", "Enemies/ToxicMarker",
                                           "Enemies/BiteSpider", "Enemies/Shooter", "Enemies/Boss",
                                           "Enemies/SpiderBoss", "Enemies/BrainBoss"),
                         [](const ::testing::TestParamInfo<const char*>& c) {
                             const std::string p = c.param;
                             return p.substr(p.find('/') + 1);
                         });

// Switched off and on again before it appears (a wave set up, then called), it is still held, and
// the body it gets back is the one it was made with.
TEST_F(KindsTest, AnEnemyEnabledTwiceBeforeItAppearsGetsItsOwnBodyBack) {
    struct Case {
        const char* name;
        bool kinematic;
    };
    for (const Case c : {Case{"dynamic", false}, Case{"kinematic", true}}) {
        SCOPED_TRACE(c.name);
        auto go = engine::GameObject::Create(c.name);
        go->SetActive(false);
        go->transform().SetPosition({-5, 0, 10});
        const auto rigid = go->AddComponent<engine::Rigidbody>();
        rigid->SetIsKinematic(c.kinematic);
        rigid->SetConstraints(engine::kFreezeRotation);
        const auto capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        const auto enemy = go->AddComponent<Enemy>();
        SetField(*enemy, "_mainCollider", engine::Ptr<engine::Collider>(capsule));
        go->SetActive(true);
        Wait(0.5f);
        go->SetActive(false);
        go->SetActive(true);
        Wait(0.5f);
        EXPECT_NEAR(go->transform().position().y, 0.0f, 1e-3f);
        EXPECT_TRUE(rigid->isKinematic());
        enemy->Spawn();
        EXPECT_EQ(rigid->isKinematic(), c.kinematic);
        EXPECT_TRUE(capsule->enabled());
        Wait(1.0f);
        EXPECT_NEAR(go->transform().position().y, 0.0f, 0.05f) << "it does not stand on the floor";
    }
}

}  // namespace
}  // namespace enemy_test
