/*
 * Drives doors, a lift and an exit through simulated time and reads the result from leaf heights,
 * blocker states and recorded events. For the zone and boss doors a leaf at local height 0 is shut
 * and one at -7.25 is open. The hero reaches a trigger by Teleport, which also steps the physics
 * so that the trigger has been told before the next check. The two derived fixtures build their
 * object inactive, fill in its fields and then activate it, because activation is when the
 * component starts to work with them.
 */
#include <any>
#include <string>
#include <vector>

#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "game/level/BossDoor.h"
#include "game/level/Exit.h"
#include "game/level/ExitCondition.h"
#include "game/level/PostType.h"
#include "game/services/Services.h"
#include "tests/game/level/LevelFixture.h"

namespace level_test {
namespace {

using Gorvane::Level::BossDoor;
using Gorvane::Level::ExitCondition;

// The height is relative to the parent, so expectations don't depend on where the door itself
// stands.
float LocalY(const engine::Ptr<engine::GameObject>& go) {
    return go->transform().localPosition().y;
}

// The door starts open, as AddDoor sinks its leaf. Closing is checked loosely in mid-curve and
// exactly at 0.375 s, while opening is checked against a straight line of 0.25 s.
TEST_F(LevelTest, AZoneDoorRisesOnItsCurveToShutAndSinksLinearlyToOpen) {
    const auto door = AddDoor(zone, {0, 0, 20});
    const auto leaf = door->DoorModel();
    door->CloseDoor();
    EXPECT_TRUE(door->IsClosed());
    Wait(0.175f);
    EXPECT_GT(LocalY(leaf), -7.25f);
    EXPECT_LT(LocalY(leaf), 0);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(LocalY(leaf), 0);
    door->OpenDoor();
    EXPECT_FALSE(door->IsClosed());
    // Nine steps of 1/60 s make 0.15 s, or 0.6 of the opening, so the leaf should be near -7.25 *
    // 0.6 = -4.35.
    Step(9);
    EXPECT_NEAR(LocalY(leaf), -7.25f * (9.0f / 60) / 0.25f, 0.01f) << "a straight line";
    Wait(0.15f);
    EXPECT_FLOAT_EQ(LocalY(leaf), -7.25f);

    // Shut again and opened before it is up: the opening wins.
    door->CloseDoor();
    // The close is still running after 0.1 s. The 0.5 s that follow outlast both movements, so a
    // close left running beside the opening would show in the final height.
    Wait(0.1f);
    door->OpenDoor();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(LocalY(leaf), -7.25f);
}

TEST_F(LevelTest, ADoorCheckerMarksTheHeroPassedAndHidesThePointerAndIgnoresOthers) {
    const auto door = AddDoor(zone, {0, 0, 20});
    auto stranger = engine::GameObject::Create("Stranger");
    stranger->transform().SetPosition({0, 1, 20});
    // With a body and a collider the stranger is a real visitor to the checker's trigger, so the
    // check below shows that the checker tells the hero from others.
    stranger->AddComponent<engine::Rigidbody>();
    stranger->AddComponent<engine::BoxCollider>();
    Step(3);
    EXPECT_FALSE(door->DoorChecker()->PlayerCatch());
    Teleport({0, 0, 20});
    EXPECT_TRUE(door->DoorChecker()->PlayerCatch());
    EXPECT_EQ(Heard("hide compass"), 1);
}

// The boss room's door in the doorway at z = 20, its trigger inside.
class BossDoorTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        auto go = engine::GameObject::Create("BossDoor");
        // Kept inactive until the fields are set, because the door opens as it is enabled and
        // needs its leaf, obstacle and collider then.
        go->SetActive(false);
        go->transform().SetPosition({0, 0, 20});
        // With the door at z = 20 the trigger spans z 21.75 to 23.25, so a hero at 22.5 stands in
        // its middle, past the doorway.
        Trigger(*go, {0, 1, 2.5f}, {4, 2, 1.5f});
        obstacle = go->AddComponent<engine::NavMeshObstacle>();
        auto leaf = engine::GameObject::Create("Leaf");
        leaf->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
        // The leaf starts at the shut height, so finding it at -7.25 later proves that enabling
        // the door really moved it.
        leaf->transform().SetLocalPosition({0, 0, 0});
        blocker = leaf->AddComponent<engine::BoxCollider>();
        door = go->AddComponent<BossDoor>();
        SetField(*door, "_doorModel", leaf);
        SetField(*door, "_obstacle", obstacle);
        SetField(*door, "_collider", engine::Ptr<engine::Collider>(blocker));
        go->SetActive(true);
    }
    engine::Ptr<BossDoor> door;
    engine::Ptr<engine::NavMeshObstacle> obstacle;
    engine::Ptr<engine::BoxCollider> blocker;
};

TEST_F(BossDoorTest, ItShutsBehindTheHeroOpensAtTheHerosDeathAndShutsAgainOnTheNextEntry) {
    EXPECT_FALSE(door->IsClosed()) << "open as it is enabled";
    EXPECT_FALSE(blocker->enabled());
    EXPECT_FALSE(obstacle->enabled());
    Wait(0.3f);
    EXPECT_FLOAT_EQ(door->transform().Find("Leaf")->localPosition().y, -7.25f);

    Teleport({0, 0, 22.5f});
    EXPECT_TRUE(door->IsClosed());
    EXPECT_TRUE(blocker->enabled() && obstacle->enabled());
    Wait(0.4f);
    EXPECT_FLOAT_EQ(door->transform().Find("Leaf")->localPosition().y, 0);

    ::Services::CallOnPlayerDead();
    EXPECT_FALSE(door->IsClosed());
    EXPECT_FALSE(blocker->enabled() || obstacle->enabled());
    // The hero still stands in the trigger after the death. Moving to z = 30 leaves it, so that
    // the return counts as a new entry.
    Teleport({0, 0, 30});
    Teleport({0, 0, 22.5f});
    EXPECT_TRUE(door->IsClosed()) << "the revived hero walked in again";

    // The door is shut at this point, so a death call that still reached it would open it and turn
    // IsClosed false.
    door->gameObject().SetActive(false);
    ::Services::CallOnPlayerDead();
    EXPECT_TRUE(door->IsClosed()) << "a disabled door no longer listens";
}

// The lift at z = 30 of a level whose manager is the fixture's.
class LiftTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        auto go = engine::GameObject::Create("Lift");
        go->SetActive(false);
        go->transform().SetPosition({0, 0, 30});
        // The trigger spans z 28.5 to 31.5: a hero put at 30 is inside, one put at 40 is outside.
        Trigger(*go, {0, 1, 0}, {3, 2, 3});
        platform = engine::GameObject::Create("Platform");
        platform->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
        platform->transform().SetLocalScale({4, 0.2f, 4});
        auto deck = platform->AddComponent<engine::BoxCollider>();
        // The centre is scaled with the platform, so -0.5 lowers the deck by 0.5 * 0.2 = 0.1 in
        // the world.
        deck->SetCenter({0, -0.5f, 0});
        lift = go->AddComponent<ExitCondition>();
        SetField(*lift, "_liftPlatform", platform);
        SetField(*lift, "_endYValue", 6.0f);
        SetField(*lift, "_moveDuration", 2.0f);
        go->SetActive(true);
        lift->Init(manager);
    }
    engine::Ptr<ExitCondition> lift;
    engine::Ptr<engine::GameObject> platform;
};

TEST_F(LiftTest, TheLiftCarriesTheHeroUpAndWinsTheLevelOnce) {
    Teleport({0, 0, 30});
    EXPECT_TRUE(lift->Used());
    EXPECT_EQ(hero->transform().parent().get(), &platform->transform()) << "the hero rides on the platform";
    EXPECT_EQ(Count("level won"), 1);
    EXPECT_EQ(Heard("win"), 1);
    EXPECT_EQ(Count("stop attack"), 1) << "the hero stops fighting first";
    // Just over the 2 s move duration, so the platform has arrived at its end height of 6.
    Wait(2.1f);
    EXPECT_FLOAT_EQ(platform->transform().localPosition().y, 6);
    EXPECT_NEAR(hero->transform().position().y, 6, 0.2f);

    // Off and on again: the lift has done its work.
    hero->transform().SetParent(nullptr);
    Teleport({0, 0, 40});
    Teleport({0, 0, 30});
    EXPECT_EQ(Count("level won"), 1);
    EXPECT_TRUE(_log.Contains("the lift has already carried the hero"));
}

// An enemy's death and even OnLevelEnd leave the leaf at 0. It sinks to -10 when a PostData event
// carries EndLevel, so the exit depends on the pack's content and not on the event type alone.
TEST_F(LevelTest, TheDormantExitOpensOnlyWhenTheLevelPostsItsEnd) {
    auto go = engine::GameObject::Create("Exit");
    go->SetActive(false);
    auto leaf = engine::GameObject::Create("Door");
    leaf->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
    SetField(*go->AddComponent<Gorvane::Level::Exit>(), "_door", leaf);
    go->SetActive(true);  // takes the running level's manager
    const auto level = Gorvane::Level::LevelManager::Instance();
    ASSERT_TRUE(level);
    using Gorvane::Level::PostType;
    level->DispatchEvent(
        Tolvic::Observer::ERespond(DispatchedType::PostData, Tolvic::Observer::Pack{PostType::EnemyDead}));
    level->OnLevelEnd();
    Wait(1.1f);
    EXPECT_FLOAT_EQ(LocalY(leaf), 0) << "the level never posts its end";
    EXPECT_FALSE(_log.Contains("OPEN DOOR"));
    level->DispatchEvent(
        Tolvic::Observer::ERespond(DispatchedType::PostData, Tolvic::Observer::Pack{PostType::EndLevel}));
    Wait(1.1f);
    EXPECT_FLOAT_EQ(LocalY(leaf), -10);
    EXPECT_TRUE(_log.Contains("OPEN DOOR"));
}

}  // namespace
}  // namespace level_test
