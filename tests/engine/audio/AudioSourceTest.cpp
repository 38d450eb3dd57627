/*
 * Plays clips on a source and checks both its own clock and the audio system's record of what was
 * played. The fixture supplies a 0.5 s clip and a source that stays quiet until told to play, so a
 * record entry comes from the test's own calls. Step then moves time on by given amounts, and the
 * tests compare clock, volume and play state with values worked out by hand.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTweens.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAudioTypes();
        clip = AudioClip::Create("Click", 0.5f);
        auto go = GameObject::Create("audio");
        // Play-on-awake is on by default, so the object is kept inactive until the flag is
        // cleared; otherwise the source would wake with it still set.
        go->SetActive(false);
        source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        go->SetActive(true);
    }
    const RecentLog<PlayedSound>& played() { return AudioSystem::Instance().played(); }

    Ptr<AudioClip> clip;
    Ptr<AudioSource> source;
};

TEST_F(AudioSourceTest, PlayIsRecordedAndEndsWithTheClip) {
    source->SetClip(clip);
    source->SetVolume(0.45f);
    // Moves the clock off zero, so that a record with an unset time could not pass the check
    // below.
    Step(3);
    source->Play();
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].clip, "Click");
    EXPECT_FLOAT_EQ(played()[0].volume, 0.45f);
    EXPECT_FALSE(played()[0].oneShot);
    EXPECT_FLOAT_EQ(played()[0].time, Time::unscaledTime());
    EXPECT_TRUE(source->isPlaying());
    Step(1, 0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    // 0.25 + 0.25 equals the clip's 0.5 s exactly: sound ends on reaching the length, not after
    // passing it.
    Step(1, 0.25f);
    EXPECT_FALSE(source->isPlaying());
}

// The record of sounds keeps the newest ones: it must not grow for as long as the game runs.
TEST_F(AudioSourceTest, TheRecordKeepsTheLastSoundsOnly) {
    auto other = AudioClip::Create("Boom", 0.5f);
    for (std::size_t i = 0; i < AudioSystem::kPlayedKept + 5; ++i)
        source->PlayOneShot(clip);
    source->PlayOneShot(other);
    ASSERT_EQ(played().size(), AudioSystem::kPlayedKept);
    EXPECT_EQ(played().back().clip, "Boom");
    // The total counts dropped entries too: kPlayedKept + 5 clicks and one boom. CountPlayed sees
    // just the kept ones, where the boom has taken one place.
    EXPECT_EQ(played().total(), AudioSystem::kPlayedKept + 6);
    EXPECT_EQ(AudioSystem::Instance().CountPlayed("Click"), static_cast<int>(AudioSystem::kPlayedKept) - 1);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndPitchSpeedsTheClock) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetPitch(2);
    source->Play();
    Step(2, 0.2f);
    EXPECT_TRUE(source->isPlaying());
    // Two steps of 0.2 s at pitch 2 make 0.8 s, and wrapping at 0.5 leaves 0.3.
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
}

TEST_F(AudioSourceTest, LoopOfAVeryShortClipWrapsAndNonFinitePitchIsRefused) {
    // Subtracting a tiny length from the clock never got below it: the frame never ended.
    source->SetClip(AudioClip::Create("Tick", 1e-10f));
    source->SetLoop(true);
    source->Play();
    Step(1, 0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 1e-10f);

    source->SetClip(clip);
    source->Play();
    source->SetPitch(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source->pitch(), 1.0f);
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    Step(1, 0.2f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, OneShotIsRecordedOnItsMixerGroupWithTheScale) {
    Ptr<AudioMixerGroup> sfx = AudioMixerGroup::Create("SFX", 0.5f);
    source->SetOutputAudioMixerGroup(sfx);
    source->SetVolume(0.8f);
    source->PlayOneShot(clip, 0.5f);
    source->PlayOneShot(clip);
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[0].group, "SFX");
    EXPECT_TRUE(played()[0].oneShot);
    // Source volume, call scale and group volume multiply: 0.8 * 0.5 * 0.5 = 0.2. The second call
    // leaves the scale at 1 and gives 0.4.
    EXPECT_FLOAT_EQ(played()[0].volume, 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(played()[1].volume, 0.8f * 0.5f);
    EXPECT_TRUE(source->isPlaying());
    Step(3, 0.2f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::Instance().CountPlayed("Click"), 2);
}

TEST_F(AudioSourceTest, MissingClipAndDisabledSourceWarnAndPlayNothing) {
    source->Play();
    source->PlayOneShot(nullptr);
    source->SetClip(clip);
    source->SetEnabled(false);
    source->Play();
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(source->isPlaying());
    // One warning per refused call: no clip set, a null one-shot clip, and a disabled source.
    EXPECT_EQ(_log.Count(LogType::Warning), 3);
}

TEST_F(AudioSourceTest, MutedSourceIsRecordedSilent) {
    source->SetClip(clip);
    source->SetMute(true);
    source->Play();
    ASSERT_EQ(played().size(), 1u);
    // Muting changes the recorded volume to 0 but does not drop the entry.
    EXPECT_FLOAT_EQ(played()[0].volume, 0);
}

TEST_F(AudioSourceTest, PauseHoldsTheClockAndSoundRunsOnRealTime) {
    source->SetClip(clip);
    source->Play();
    Step(1, 0.1f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Step(1, 0.1f);
    source->UnPause();
    // The 0.1 s spent paused is not counted. The next step runs at time scale 0 and still adds its
    // 0.1 s.
    EXPECT_FLOAT_EQ(source->time(), 0.1f);
    Time::SetTimeScale(0);
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(source->time(), 0.2f);
    // The scale is set through a static call, so it is put back here.
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisableStops) {
    auto go = GameObject::Create("music");
    go->SetActive(false);
    auto music = go->AddComponent<AudioSource>();
    music->SetClip(clip);
    go->SetActive(true);
    // No Play call: activating the object is enough, as play-on-awake was left at its default.
    EXPECT_TRUE(music->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_NE(ComponentRegistry::Find("AudioSource"), nullptr);
}

TEST_F(AudioSourceTest, VolumeFadeReachesItsEnd) {
    source->SetClip(clip);
    source->SetVolume(0);
    TweenFade(*source, 0.5f, 0.75f);
    // 50 frames are about 0.83 s, just past the 0.75 s fade.
    Step(50);
    EXPECT_NEAR(source->volume(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
