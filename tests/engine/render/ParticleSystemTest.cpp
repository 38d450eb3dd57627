/*
 * Drives a ParticleSystem with hand-picked frame lengths and checks particle counts, clock and
 * play state after the steps. A test gets a silent, inactive effect from Make, changes the
 * settings it is about, activates the object and then plays, emits or simulates. With the rate at
 * zero and play-on-awake off by default, the counts come from what the test itself asked for.
 */
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::EngineTest {
protected:
    // An inactive object, so settings can be made before the effect wakes.
    Ptr<ParticleSystem> Make(const char* name, Ptr<GameObject> parent = nullptr) {
        auto go = GameObject::Create(name);
        if (parent) go->transform().SetParent(Ptr<Transform>(&parent->transform()));
        // Switched off before the component is added; the other way round the effect could wake on
        // its default settings.
        go->SetActive(false);
        auto ps = go->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->emission().rateOverTime = 0;
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenActivated) {
    auto ps = Make("fx");
    ps->main().playOnAwake = true;
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, BurstsAndRateEmitOnTheEffectClock) {
    auto ps = Make("fx");
    ps->emission().bursts.push_back({0, 12, 1, 0.01f});
    ps->emission().bursts.push_back({0.5f, 3, 1, 0.01f});
    ps->emission().rateOverTime = 10;
    // Longer than the half second this test runs, so no particle dies and the counts are plain
    // sums of what was emitted.
    ps->main().startLifetime = 10;
    ps->gameObject().SetActive(true);
    ps->Play();
    Step(1, 0.25f);
    // The rate owes 10 * 0.25 = 2.5 particles, of which two whole ones are out. The half is
    // carried over, so the next step brings the rate's share to 5, not 4. The second burst is due
    // at 0.5 s and counts in the step that ends there.
    EXPECT_EQ(ps->particleCount(), 12 + 2);
    Step(1, 0.25f);
    EXPECT_EQ(ps->particleCount(), 12 + 3 + 5);
    EXPECT_FLOAT_EQ(ps->time(), 0.5f);
}

TEST_F(ParticleSystemTest, OneShotEffectStopsAfterDurationAndLastParticle) {
    auto ps = Make("fx");
    ps->main().loop = false;
    ps->main().duration = 1;
    ps->main().startLifetime = 0.5f;
    ps->emission().bursts.push_back({0, 5, 1, 0.01f});
    ps->gameObject().SetActive(true);
    ps->Play();
    Step(3, 0.25f);
    EXPECT_EQ(ps->particleCount(), 0);  // the burst lived its half second
    EXPECT_TRUE(ps->isPlaying());       // but the effect runs its duration
    // These steps bring the clock from 0.75 s to 1.25 s, past the 1 s duration; with looping off
    // and no particle left, nothing keeps it playing.
    Step(2, 0.25f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, SimulationSpeedScalesTheClock) {
    auto ps = Make("fx");
    ps->main().simulationSpeed = 2;
    ps->gameObject().SetActive(true);
    ps->Play();
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(ps->time(), 0.5f);
}

TEST_F(ParticleSystemTest, ChildrenFollowTheirParent) {
    auto parent = Make("parent");
    auto child = Make("child", Ptr<GameObject>(&parent->gameObject()));
    // The child's own flag is set while its parent is still off, so it becomes active in the
    // hierarchy together with the parent.
    child->gameObject().SetActive(true);
    parent->gameObject().SetActive(true);
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Pause();
    EXPECT_TRUE(child->isPaused());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->isPlaying());
    // The false leaves children out, so the child stays stopped while the parent plays. The parent
    // then counts as alive by playing alone, as it was cleared and its rate is zero.
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, StopKeepsLivingParticlesUntilTheyDieAndClearDropsThem) {
    auto ps = Make("fx");
    ps->main().startLifetime = 1;
    ps->gameObject().SetActive(true);
    ps->Play();
    ps->Emit(4);
    // A plain Stop ends emission only: the four living particles keep isPlaying true, and it turns
    // false once Clear removes them.
    ps->Stop();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    Step(2, 0.25f);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    auto ps = Make("fx");
    ps->main().maxParticles = 5;
    ps->gameObject().SetActive(true);
    // Emitted without Play, so the cap holds for a direct Emit too.
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, SimulateCountsWholeStepsAndRefusesNonFiniteTimes) {
    auto ps = Make("fx");
    ps->emission().rateOverTime = 60;
    ps->main().startLifetime = 100;
    ps->main().duration = 100;
    ps->gameObject().SetActive(true);
    ps->Simulate(0.5f);
    const int made = ps->particleCount();
    EXPECT_NEAR(made, 30, 1);  // 60 a second for half a second, give or take the float carry
    // An endless time used to spin for ever; it is refused and the effect is as it was.
    ps->Simulate(std::numeric_limits<float>::infinity());
    ps->Simulate(std::numeric_limits<float>::quiet_NaN(), true, false);
    // A refused call warns once and leaves the particles alone, also when the extra arguments are
    // given.
    EXPECT_EQ(ps->particleCount(), made);
    EXPECT_EQ(_log.Count(LogType::Warning), 2);
}

}  // namespace
}  // namespace engine
