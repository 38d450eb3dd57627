#include <vector>

#include "engine/core/Objects.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// A fight's peak: many bodies inside many triggers at one spot, as a burst of coins over a crowd.
class IdleCapacityTest : public PhysicsTest {
protected:
    static constexpr int kCrowd = 30;  // 30 x 30 trigger pairs, far past the cache's start room
    static constexpr Vector3 kSpot{20, 0, 0};  // clear of the floor the other bodies use

    void Crowd() {
        for (int i = 0; i < kCrowd; ++i) {
            crowd.push_back(Box("zone", kSpot, {2, 2, 2}, 0, true));
            auto ball = Ball("coin", kSpot, 0.25f);
            ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
            crowd.push_back(ball);
        }
        Fixed();
        ASSERT_GE(PhysicsWorld::Get().pairCapacity(), static_cast<std::size_t>(kCrowd * kCrowd));
    }
    void ClearCrowd() {
        for (auto& go : crowd)
            Destroy(go);
        crowd.clear();
        Fixed();
    }
    // A ball falling onto a floor, both logging what they hear.
    void Drop() {
        Box("floor", {0, -0.5f, 0}, {10, 1, 10})->AddComponent<ContactLog>(&log);
        Ball("ball", {0, 0.6f, 0})->AddComponent<ContactLog>(&log);
    }

    std::vector<Ptr<GameObject>> crowd;
    std::vector<std::string> log;
};

TEST_F(IdleCapacityTest, AGoneFightsPairRoomIsGivenBackAndTheWorldStillFindsContacts) {
    Crowd();
    ClearCrowd();
    PhysicsWorld::Get().ReleaseIdleCapacity();
    EXPECT_LE(PhysicsWorld::Get().pairCapacity(), 256u);

    Drop();
    Fixed(40);
    EXPECT_EQ(Count(log, "ball.CollisionEnter:floor"), 1);
    EXPECT_EQ(Count(log, "floor.CollisionEnter:ball"), 1);
    EXPECT_GT(Count(log, "ball.CollisionStay:floor"), 10);
}

TEST_F(IdleCapacityTest, ARebuiltCacheStillRefusesPairsThatCanNeverTouch) {
    Physics::IgnoreLayerCollision(3, 4);
    Crowd();
    ClearCrowd();
    PhysicsWorld::Get().ReleaseIdleCapacity();

    // Static walls overlapping each other never make a pair, nor do layers told not to collide.
    for (int i = 0; i < kCrowd; ++i)
        Box("wall", kSpot, {2, 2, 2});
    auto floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10}, 3);
    floor->AddComponent<ContactLog>(&log);
    auto ball = Ball("ball", {0, 0.6f, 0}, 0.5f, 4);
    ball->AddComponent<ContactLog>(&log);
    Fixed(40);
    EXPECT_LE(PhysicsWorld::Get().pairCapacity(), 256u);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(ball->transform().position().y, -1.0f);  // fell through
}

// Pairs still touching when the room is released (the objects kept across levels) must neither end
// nor start again.
TEST_F(IdleCapacityTest, PairsStillTouchingKeepTheirContactsAcrossARelease) {
    Drop();
    Crowd();
    Fixed(30);
    ASSERT_EQ(Count(log, "ball.CollisionEnter:floor"), 1);
    ClearCrowd();
    const std::size_t room = PhysicsWorld::Get().pairCapacity();
    PhysicsWorld::Get().ReleaseIdleCapacity();
    EXPECT_EQ(PhysicsWorld::Get().pairCapacity(), room);  // a live pair: the cache is kept as it is
    log.clear();
    Fixed(10);
    EXPECT_EQ(Count(log, "ball.CollisionStay:floor"), 10);
    EXPECT_EQ(Count(log, "ball.CollisionEnter:floor"), 0);
    EXPECT_EQ(Count(log, "ball.CollisionExit:floor"), 0);
}

// The step's scratch lists start small again after a release: a second fight as big as the first must
// still hear every pair once, sorted and merged as before.
TEST_F(IdleCapacityTest, ASecondFightAfterAReleaseHearsEveryPairOnce) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        log.clear();
        Crowd();
        crowd.front()->AddComponent<ContactLog>(&log);  // one zone, hearing every coin
        log.clear();
        Fixed();
        EXPECT_EQ(Count(log, "zone.TriggerStay:coin"), kCrowd);
        EXPECT_EQ(static_cast<int>(log.size()), kCrowd) << "each pair once, nothing else";
        ClearCrowd();
        PhysicsWorld::Get().ReleaseIdleCapacity();
        EXPECT_LE(PhysicsWorld::Get().pairCapacity(), 256u);
    }
}

// What a burst left for the next one goes with the scene; the next fight builds its bodies anew and
// still hears its pairs.
TEST_F(IdleCapacityTest, AGoneFightsSparesAreFreedAndTheNextFightBuildsItsOwn) {
    Crowd();
    ClearCrowd();
    ASSERT_GE(PhysicsWorld::Get().spareCount(), static_cast<std::size_t>(kCrowd));
    PhysicsWorld::Get().ReleaseIdleCapacity();
    EXPECT_EQ(PhysicsWorld::Get().spareCount(), 0u);

    Drop();
    Fixed(40);
    EXPECT_EQ(Count(log, "ball.CollisionEnter:floor"), 1);
    ClearCrowd();
    Crowd();
    EXPECT_GE(PhysicsWorld::Get().bodyCount(), static_cast<std::size_t>(2 * kCrowd));
}

TEST_F(IdleCapacityTest, ReleasingTwiceOrWithNothingEverAddedIsHarmless) {
    PhysicsWorld::Get().ReleaseIdleCapacity();
    Crowd();
    ClearCrowd();
    PhysicsWorld::Get().ReleaseIdleCapacity();
    PhysicsWorld::Get().ReleaseIdleCapacity();
    Drop();
    Fixed(40);
    EXPECT_EQ(Count(log, "ball.CollisionEnter:floor"), 1);
}

}  // namespace
}  // namespace engine::testing
