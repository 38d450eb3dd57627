/*
 * Builds straight bone chains, moves their root or gives them an IK target, and measures where the
 * bones end up after a number of frames. Most checks rest on one geometry: five bones joined by
 * four links of one unit, so a tail at rest has its tip 4 units along +Z from the root. The
 * measuring helpers read the bone list of the tail itself, so tests step it before they measure.
 * Settings are plain fields changed between steps, but IK angle limits take effect through
 * ApplyIKLimits.
 */
#include "engine/anim/TailAnimator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TailAnimatorTest : public testing::EngineTest {
protected:
    // A root with `count` - 1 bones below it, one unit apart along +Z.
    Ptr<TailAnimator> MakeTail(const char* name, int count = 5) {
        auto root = GameObject::Create(name);
        Transform* parent = &root->transform();
        for (int i = 1; i < count; ++i) {
            auto bone = GameObject::Create("Bone");
            // The false keeps the bone's local values instead of its world position; the next line
            // then places it one unit from its parent.
            bone->transform().SetParent(Ptr<Transform>(parent), false);
            bone->transform().SetLocalPosition({0, 0, 1});
            parent = &bone->transform();
        }
        auto tail = root->AddComponent<TailAnimator>();
        tail->ReactionSpeed = 0.3f;
        return tail;
    }
    // Needs a tail that has its bones: back() on an empty list is undefined.
    static Vector3 Tip(const Ptr<TailAnimator>& t) { return t->bones().back()->position(); }
    // Largest angle between two neighbouring segments, degrees.
    static float MaxBend(const Ptr<TailAnimator>& t) {
        const auto& b = t->bones();
        float worst = 0;
        // A bend takes two segments and so three bones, which is why the loop starts at 2. Five
        // bones give three bends; fewer than three give 0.
        for (std::size_t i = 2; i < b.size(); ++i)
            worst = std::max(worst, Angle(b[i - 1]->position() - b[i - 2]->position(),
                                          b[i]->position() - b[i - 1]->position()));
        return worst;
    }
};

TEST_F(TailAnimatorTest, RestsStraightAndTrailsBehindAMovingRoot) {
    auto tail = MakeTail("Tail");
    Step(2);
    EXPECT_NEAR(glm::length(Tip(tail) - Vector3(0, 0, 4)), 0, 1e-4f);
    tail->transform().SetPosition({2, 0, 0});
    Step(1);
    EXPECT_LT(Tip(tail).x, 1.9f);  // lags behind
    const auto& b = tail->bones();
    // The links must keep their length while the tail lags: bones swing, they do not stretch.
    for (std::size_t i = 1; i < b.size(); ++i)
        EXPECT_NEAR(Distance(b[i]->position(), b[i - 1]->position()), 1, 1e-4f);
    Step(120);
    EXPECT_NEAR(glm::length(Tip(tail) - Vector3(2, 0, 4)), 0, 1e-3f);
}

// Two tails in one world get the same root path and are compared with exact equality, not a
// tolerance. State shared between tails, or a result that depends on update order, would show up
// here.
TEST_F(TailAnimatorTest, SameInputsGiveTheSamePoseBitForBit) {
    auto a = MakeTail("A");
    auto b = MakeTail("B");
    for (int f = 0; f < 90; ++f) {
        const Vector3 p{std::sin(f * 0.1f) * 2, 0, 0};
        a->transform().SetPosition(p);
        b->transform().SetPosition(p);
        Step(1);
    }
    for (std::size_t i = 0; i < a->bones().size(); ++i)
        EXPECT_EQ(a->bones()[i]->position(), b->bones()[i]->position());
}

TEST_F(TailAnimatorTest, AngleLimitBoundsTheBend) {
    auto tail = MakeTail("Tail");
    tail->AngleLimit = 10;
    tail->ReactionSpeed = 0.05f;
    Step(1);
    // The jump of 5 is longer than the chain itself, and three frames later the tail is still
    // catching up, which is when the limit matters.
    tail->transform().SetPosition({5, 0, 0});
    Step(3);
    // Each segment stays within 10 degrees of where its parent points it.
    EXPECT_LE(MaxBend(tail), 10.5f);
}

TEST_F(TailAnimatorTest, LengthMultiplierStretchesTheChain) {
    auto tail = MakeTail("Tail");
    tail->LengthMultiplier = 2;
    Step(2);
    EXPECT_NEAR(Tip(tail).z, 8, 1e-3f);
    // The multiplier applies to the original lengths: 4 * 0.5 = 2. Applied to the already doubled
    // chain it would give 4.
    tail->LengthMultiplier = 0.5f;
    Step(1);
    EXPECT_NEAR(Tip(tail).z, 2, 1e-3f);
}

TEST_F(TailAnimatorTest, IKPullsTheEndToAReachableTarget) {
    auto tail = MakeTail("Tail");
    auto target = GameObject::Create("Aim");
    // About 3.2 units from the root (the root of 4 + 6.25), well within the chain's 4.
    target->transform().SetPosition({2, 0, 2.5f});
    tail->IKTarget = Ptr<Transform>(&target->transform());
    tail->UseIK = true;
    tail->IKBaseReactionWeight = 1;
    tail->IKAutoAngleLimit = 90;
    tail->ApplyIKLimits();
    Step(30);
    EXPECT_LT(Distance(Tip(tail), target->transform().position()), 0.05f);
    // UseIK stays on; a blend of 0 alone must hand the pose back to the tail.
    tail->IKBlend = 0;
    Step(120);
    EXPECT_NEAR(glm::length(Tip(tail) - Vector3(0, 0, 4)), 0, 1e-2f);  // back to rest without IK
}

TEST_F(TailAnimatorTest, IKReachesAReachableTargetWhateverTheSpringAndTheReactionWeight) {
    struct Case {
        float reactionSpeed, reactionWeight;
        bool continuous;
    };
    // A springy tail pulls toward its rest pose every frame; the reaction weight only sets how fast
    // the IK gets there, never how close.
    const Case cases[] = {{0.8f, 0.65f, true}, {0.95f, 0.1f, true}, {0.8f, 0.3f, false}, {0.3f, 1, true}};
    // The limited solver settles within a few centimetres.
    constexpr float kNear = 0.1f;
    // One target serves all the cases, so the loop moves it back at its end. It lies about 3.35
    // units from the root, within reach.
    auto target = GameObject::Create("Aim");
    target->transform().SetPosition({2, 1, 2.5f});
    for (const Case& c : cases) {
        auto tail = MakeTail("Tail");
        tail->ReactionSpeed = c.reactionSpeed;
        tail->IKBaseReactionWeight = c.reactionWeight;
        tail->IKContinousSolve = c.continuous;
        tail->IKTarget = Ptr<Transform>(&target->transform());
        tail->UseIK = true;
        Step(120);
        EXPECT_LT(Distance(Tip(tail), target->transform().position()), kNear)
            << c.reactionSpeed << " / " << c.reactionWeight << (c.continuous ? " continuous" : "");
        const auto& b = tail->bones();
        for (std::size_t i = 1; i < b.size(); ++i)
            EXPECT_NEAR(Distance(b[i]->position(), b[i - 1]->position()), 1, 1e-3f) << "bones keep their lengths";
        // A weight of 0 holds the solution where it is; a blend of 0 gives the tail back its own pose.
        tail->IKBaseReactionWeight = 0;
        // Mirrored in x, the target is now about 4 units from the held tip, so a distance above 1
        // shows that the tip did not follow.
        target->transform().SetPosition({-2, 1, 2.5f});
        Step(30);
        EXPECT_GT(Distance(Tip(tail), target->transform().position()), 1);
        tail->IKBlend = 0;
        Step(120);
        EXPECT_NEAR(glm::length(Tip(tail) - Vector3(0, 0, 4)), 0, 1e-2f);
        // Switched on again, it reaches again.
        tail->IKBlend = 1;
        tail->IKBaseReactionWeight = c.reactionWeight;
        // The tip has to reach the mirrored target this time, which it had not touched while the
        // weight was 0.
        Step(120);
        EXPECT_LT(Distance(Tip(tail), target->transform().position()), kNear);
        target->transform().SetPosition({2, 1, 2.5f});
        Destroy(tail->gameObject());
        // Gives the world a frame to finish the destruction before the next case builds its tail.
        Step();
    }
}

TEST_F(TailAnimatorTest, IKStretchesTowardAnOutOfReachTargetOnlyAsAllowed) {
    auto target = GameObject::Create("Aim");
    target->transform().SetPosition({0, 0, 6});  // the chain reaches 4
    float tips[2];
    for (int i = 0; i < 2; ++i) {
        auto tail = MakeTail(i == 0 ? "Stiff" : "Stretchy");
        tail->IKTarget = Ptr<Transform>(&target->transform());
        tail->UseIK = true;
        tail->IKBaseReactionWeight = 1;
        // Stretching is a share of the chain's length: 0 keeps the tip at 4, and 0.25 allows 4 *
        // 1.25 = 5, still short of the target at 6. As the target lies straight ahead, the tip's z
        // is the reach.
        tail->IKMaxStretching = i == 0 ? 0.0f : 0.25f;
        tail->IKContinousSolve = i == 0;
        Step(30);
        tips[i] = Tip(tail).z;
    }
    EXPECT_NEAR(tips[0], 4, 0.05f);
    EXPECT_NEAR(tips[1], 5, 0.05f);
}

TEST_F(TailAnimatorTest, IKRespectsPerBoneLimits) {
    auto tail = MakeTail("Tail");
    auto target = GameObject::Create("Aim");
    target->transform().SetPosition({3, 0, 0.5f});
    tail->IKTarget = Ptr<Transform>(&target->transform());
    tail->UseIK = true;
    tail->IKBaseReactionWeight = 1;
    // The first number of each entry is that bone's angle limit in degrees. The four entries
    // belong to the first four bones in order, and the 0 pins the first.
    tail->IKLimitSettings = {{0, 20, true}, {30, 20, true}, {30, 20, true}, {30, 20, true}};
    tail->ApplyIKLimits();
    Step(30);
    const auto& b = tail->bones();
    // The first bone may not leave its rest direction; the rest bend at most 30 degrees each.
    EXPECT_LT(Angle(b[1]->position() - b[0]->position(), Vec3::forward), 0.1f);
    EXPECT_LE(MaxBend(tail), 30.5f);
    EXPECT_GT(MaxBend(tail), 5.0f);  // it did bend toward the target
    // Limits take effect when re-applied, not before.
    tail->IKLimitSettings = {{0, 20, true}, {0, 20, true}, {0, 20, true}, {0, 20, true}};
    Step(5);
    EXPECT_GT(MaxBend(tail), 5.0f);
    tail->ApplyIKLimits();
    Step(5);
    // With limits of 0 throughout, the chain has to straighten although the target still pulls
    // sideways.
    EXPECT_LT(MaxBend(tail), 0.1f);
}

TEST_F(TailAnimatorTest, TooShortAChainWarnsAndDoesNothing) {
    auto go = GameObject::Create("Stub");
    go->AddComponent<TailAnimator>();
    // Several frames, so that a warning repeated per frame would break the count of 1.
    Step(3);
    EXPECT_TRUE(_log.Contains("at least two"));
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
}

TEST_F(TailAnimatorTest, DestroyedBoneStopsTheTail) {
    auto tail = MakeTail("Tail");
    Step(1);
    // Removes a bone from the middle after the tail has already run on the full chain, so the tail
    // meets the gap in a later update.
    Destroy(tail->bones()[2]->gameObject());
    Step(3);
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace engine
