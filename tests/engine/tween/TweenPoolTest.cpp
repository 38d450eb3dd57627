// The tweener's pool after a fight's peak: released between levels, with every old handle still dead.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TweenPoolTest : public testing::EngineTest {
protected:
    static constexpr int kPeak = 700;  // past two of the pool's chunks

    // kPeak short value tweens at once, as the damage numbers of a big fight.
    std::vector<Tween> Burst(float duration = 0.1f) {
        std::vector<Tween> out;
        values.assign(kPeak, 0.0f);
        for (int i = 0; i < kPeak; ++i)
            out.push_back(Tweens::To(
                nullptr, [this, i] { return values[static_cast<std::size_t>(i)]; },
                [this, i](float v) { values[static_cast<std::size_t>(i)] = v; }, 1.0f, duration));
        return out;
    }
    static Tweener& Pool() { return Tweener::Instance(); }

    std::vector<float> values;
};

TEST_F(TweenPoolTest, AFinishedPeakIsGivenBackAndTweensStillRun) {
    Burst();
    Step(20);
    ASSERT_EQ(Pool().activeCount(), 0);
    ASSERT_GE(Pool().poolSize(), static_cast<std::size_t>(kPeak));
    Pool().ReleaseIdleCapacity();
    EXPECT_EQ(Pool().poolSize(), 0u);

    auto go = GameObject::Create("mover");
    TweenMove(go->transform(), {2, 0, 0}, 0.5f);
    Step(40);
    EXPECT_NEAR(go->transform().position().x, 2.0f, 1e-4f);
}

// A handle kept from before the release must not reach the tween that later takes its slot.
TEST_F(TweenPoolTest, OldHandlesStayDeadWhenTheirSlotsAreMadeAgain) {
    const std::vector<Tween> old = Burst();
    Step(20);
    Pool().ReleaseIdleCapacity();
    const std::vector<Tween> fresh = Burst(10.0f);
    for (const Tween& t : old)
        EXPECT_FALSE(t.IsActive());
    Tween stale = old.back();
    stale.Kill();
    EXPECT_TRUE(fresh.back().IsActive());
    EXPECT_EQ(Pool().activeCount(), kPeak);
}

TEST_F(TweenPoolTest, ATweenStillRunningKeepsItsChunkAndRuns) {
    std::vector<Tween> all = Burst();
    for (int i = 0; i < kPeak - 1; ++i)
        all[static_cast<std::size_t>(i)].Kill();
    Step();
    Pool().ReleaseIdleCapacity();
    EXPECT_GE(Pool().poolSize(), static_cast<std::size_t>(kPeak));
    EXPECT_TRUE(all.back().IsActive());
    Step(20);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
}

// Game code may end a level from a tween's own callback: the release waits for a quiet moment.
TEST_F(TweenPoolTest, ReleasingFromInsideACallbackLeavesThePoolWhole) {
    Burst();
    float done = 0;
    Tweens::To(
        nullptr, [&done] { return done; }, [&done](float v) { done = v; }, 1.0f, 0.1f)
        .OnComplete([] { Tweener::Instance().ReleaseIdleCapacity(); });
    Step(20);
    EXPECT_FLOAT_EQ(done, 1.0f);
    EXPECT_GE(Pool().poolSize(), static_cast<std::size_t>(kPeak));
    Pool().ReleaseIdleCapacity();
    EXPECT_EQ(Pool().poolSize(), 0u);
}

}  // namespace
}  // namespace engine
