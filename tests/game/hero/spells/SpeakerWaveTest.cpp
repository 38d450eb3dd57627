/*
 * Runs the speaker spell in a small level and checks how its waves travel, whom they hurt, how a
 * volley stops and how many wave objects it keeps. The fixture puts the speaker on the saved
 * equipment, lets the base set the hero up and then replaces the speed and length in the spell's
 * settings. Tests change further private fields before they call Activate, then step game time and
 * poll the waves in the pool.
 */
#include "game/hero/spells/SpeakerWave.h"

#include "engine/core/Objects.h"
#include "game/hero/spells/SpeakerDamageWave.h"
#include "tests/game/hero/spells/SpellWaveFixture.h"

namespace spells_test {
namespace {

using MainHero::SpeakerDamageWave;
using MainHero::SpeakerWave;
using MainHero::SpeakerWaveSettings;

class SpeakerWaveTest : public SpellWaveTest {
protected:
    // BeforeHero copies the saved list into the profile, so the item has to be on the list before
    // SetUp; the constructor is early enough.
    SpeakerWaveTest() { Equip({EnemyType::Speaker}); }
    void SetUp() override {
        SpellWaveTest::SetUp();
        speaker = SpellOf<SpeakerWave>();
        ASSERT_TRUE(speaker);
        SpeakerWaveSettings settings = speaker->Settings();
        // Speed 10 over length 20 gives a wave 20 / 10 = 2 seconds to live, and the times in the
        // tests follow from that.
        settings.Speed = 10;
        settings.Lenght = 20;
        SetField(*speaker, "_setting", settings);
    }
    int OnScene() const {
        int n = 0;
        for (const auto& wave : speaker->WavesPool())
            n += wave->OnScene();
        return n;
    }

    engine::Ptr<SpeakerWave> speaker;
};

TEST_F(SpeakerWaveTest, AWaveLeavesOneUnitBehindTravelsTwentyUnitsForwardInTwoSecondsAndIsFreeATenthLater) {
    // One wave per volley and a long recharge keep a second wave out of the measured time, so the
    // last pool entry is the wave under test.
    SetField(*speaker, "_waveCount", 1);
    SetField(*speaker, "_rechargeDuration", 10.0f);
    // The hero faces +x: the waves go that way, whatever the target.
    hero->transform().SetEulerAngles({0, 90, 0});
    Step(1);
    const engine::Vector3 from = speaker->transform().TransformPoint({0, 0, -1});
    const auto target = Target({-10, 0, 0});
    Spells()->Activate(target);
    ASSERT_GE(StepUntil([&] { return OnScene() == 1; }, 2), 0);
    const auto wave = speaker->WavesPool().back();
    EXPECT_FLOAT_EQ(wave->LifeTime(), 2);
    // The threshold sits just below 20, because a float position may stop a hair short of the full
    // distance.
    const float travel = StepUntil([&] { return engine::Distance(wave->transform().position(), from) > 19.99f; }, 3);
    EXPECT_NEAR(travel, 2, 2 * kDt);
    EXPECT_NEAR(wave->transform().position().x, from.x + 20, 1e-2f);
    EXPECT_NEAR(wave->transform().position().z, from.z, 1e-2f);
    const float free = StepUntil([&] { return !wave->OnScene(); }, 1);
    // The second wait begins where the first ended, so the sum is the whole time out: 2 seconds of
    // travel and 0.1 before the wave is freed.
    EXPECT_NEAR(travel + free, 2.1f, 2 * kDt);
    EXPECT_FALSE(wave->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Hp(target), 1000) << "the enemy behind was never swept";
}

TEST_F(SpeakerWaveTest, AWaveHurtsWhatItSweepsOnceAndTheFallenNot) {
    SetField(*speaker, "_waveCount", 1);
    SetField(*speaker, "_rechargeDuration", 10.0f);
    const auto ahead = Target({0, 0, 8});
    // The fallen enemy stands nearer than the live one, so the wave that hurts the live one has
    // passed it.
    const auto fallen = Target({0, 0, 5});
    fallen->Neutralize();
    const float fallenHp = Hp(fallen);
    Spells()->Activate(ahead);
    // The extra 2.5 seconds outlast the 2.1 a wave is out, and the recharge of 10 allows no second
    // hit.
    Wait(speaker->StartDelay() + 2.5f);
    EXPECT_FLOAT_EQ(Hp(ahead), 1000 - speaker->Settings().Damage);
    EXPECT_FLOAT_EQ(Hp(fallen), fallenHp);
}

TEST_F(SpeakerWaveTest, ADeactivationStopsTheVolleyAtOnceAndTheWaveUnderWayStillReturns) {
    Spells()->Activate(nullptr);
    ASSERT_GE(StepUntil([&] { return OnScene() == 1; }, 2), 0);
    Spells()->Diactivate();
    Wait(3);
    EXPECT_EQ(speaker->WavesPool().size(), 1u) << "no second wave left";
    EXPECT_EQ(OnScene(), 0) << "the first came back";
}

TEST_F(SpeakerWaveTest, LifeTimeCurvesAreReadOverTheirOwnSpanAndThePoolStaysSmall) {
    SpeakerWaveSettings settings = speaker->Settings();
    // With the curve in use, one second reads 0.5, which is 10 of the 20 units. Read over a span
    // of 0 to 1 instead, half time would give 0.25 and only 5 units.
    settings.UseAnimationCurve = true;
    // Eased over the wave's two seconds: a line from (0, 0) to (2, 1).
    settings.SpeedByLifeTime = engine::AnimationCurve::Linear(0, 0, 2, 1);
    settings.ScaleByLifeTime = engine::AnimationCurve::Linear(0, 0, 2, 1);
    SetField(*speaker, "_setting", settings);
    SetField(*speaker, "_waveCount", 1);
    const engine::Vector3 from = speaker->transform().TransformPoint({0, 0, -1});
    Spells()->Activate(nullptr);
    ASSERT_GE(StepUntil([&] { return OnScene() == 1; }, 2), 0);
    Wait(1);
    const auto wave = speaker->WavesPool().back();
    EXPECT_NEAR(engine::Distance(wave->transform().position(), from), 10, 0.5f) << "half way at half time";

    // A minute of volleys reuses the same few waves.
    Wait(60);
    const std::size_t pool = speaker->WavesPool().size();
    EXPECT_LE(pool, 3u);
    Wait(30);
    EXPECT_EQ(speaker->WavesPool().size(), pool);
    // Counting the objects in the level as well shows that no wave lives outside the pool.
    EXPECT_EQ(engine::FindObjectsOfType<SpeakerDamageWave>(true).size(), pool);
}

}  // namespace
}  // namespace spells_test
