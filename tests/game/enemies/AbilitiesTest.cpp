/*
 * Steps two world markers by hand: one that trails a target at a fixed speed, and a ring that
 * keeps to its enemy and fades when the enemy dies. Objects are built in code, private fields are
 * filled through SetField, and positions are compared after steps of known length.
 */
#include "game/enemies/abilities/AimPushesRun.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/Enemy.h"
#include "game/level/EnemyRegion.h"
#include "game/level/WorldUI.h"
#include "tests/game/hero/UnitFixture.h"

namespace hero_test {
namespace {

using Gorvane::Unit::Characters::Spell::AimPushesRun;

TEST_F(UnitTest, AnAimMarkerLeavesItsParentSnapsOntoItsTargetAndTrailsIt) {
    auto owner = engine::GameObject::Create("Enemy");
    owner->transform().SetPosition({5, 0, 5});
    auto markerGo = engine::GameObject::Create("Aim");
    // The marker is kept inactive until its parent and speed are set, so that its activation runs
    // with both in place.
    markerGo->SetActive(false);
    markerGo->transform().SetParent(engine::Ptr<engine::Transform>(&owner->transform()), false);
    auto aim = markerGo->AddComponent<AimPushesRun>();
    SetField(*aim, "_followSpeed", 2.0f);
    markerGo->SetActive(true);
    EXPECT_EQ(markerGo->transform().parent(), nullptr) << "it lives in world space";

    auto target = engine::GameObject::Create("Target");
    target->transform().SetPosition({1, 0, 0});
    aim->SetTarget(engine::Ptr<engine::Transform>(&target->transform()));
    EXPECT_EQ(markerGo->transform().position(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(markerGo->transform().parent(), nullptr);
    target->transform().SetPosition({3, 0, 0});
    // Three steps of 0.25 s at 2 units a second cover 1.5 units, from x = 1 to 2.5, short of the
    // target at 3.
    Step(3, 0.25f);
    EXPECT_NEAR(markerGo->transform().position().x, 2.5f, 1e-5f) << "2 units a second";
    // The gap is now 0.3 against a step of 0.5, so the marker must land on the target rather than
    // pass it.
    target->transform().SetPosition({2.8f, 0, 0});
    Step(1, 0.25f);
    EXPECT_EQ(markerGo->transform().position(), engine::Vector3(2.8f, 0, 0))
        << "closer than a step: on the target";
    aim->StopFollow();
    target->transform().SetPosition({9, 0, 0});
    Step(1, 0.25f);
    EXPECT_EQ(markerGo->transform().position(), engine::Vector3(2.8f, 0, 0));
}

TEST_F(UnitTest, ARangeRingFollowsItsEnemyAndFadesAwayAtItsDeath) {
    auto rings = engine::GameObject::Create("WorldUI")->AddComponent<Gorvane::Level::WorldUI>();
    EXPECT_FALSE(rings->CreateRegion());
    EXPECT_TRUE(_log.Contains("no ring template"));

    auto ringGo = engine::GameObject::Create("Ring");
    auto image = ringGo->AddComponent<engine::Image>();
    auto ring = ringGo->AddComponent<Gorvane::Level::EnemyRegion>();
    SetField(*ring, "_region", image);
    auto enemy = engine::GameObject::Create("Enemy")->AddComponent<Gorvane::Unit::Characters::Enemy>();
    enemy->transform().SetPosition({4, 0, -2});
    ring->Init(enemy);
    // The size is the diameter, so a radius of 3 gives 6 x 6.
    ring->SetRadius(3);
    EXPECT_EQ(ringGo->GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(6, 6));
    // The ring takes the enemy's x and z and lies at a height of 0.01.
    Step();
    EXPECT_EQ(ringGo->transform().position(), engine::Vector3(4, 0.01f, -2));
    ring->OnEnemyDeath();
    Wait(0.55f);
    EXPECT_FALSE(ringGo->activeSelf());
    EXPECT_EQ(image->alpha(), 0);
}

}  // namespace
}  // namespace hero_test
