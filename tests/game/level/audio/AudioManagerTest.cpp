/*
 * Drives a spawned "Audio/AudioManager" object and checks how effects, the merge sound, music and
 * the three stored settings behave. Each test starts from an enabled manager whose five sources
 * were looked up by name. A test calls the manager, moves time on with Wait or Step, then reads
 * the result from the sources, from PlayerPrefs or from the audio system's log of played sounds.
 * Settings live in PlayerPrefs, so they outlast a destroyed manager, and the last test relies on
 * that.
 */
#include "game/level/audio/AudioManager.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/game/level/LevelViewFixture.h"

namespace level_view_test {
namespace {

using engine::AudioSource;
using engine::PlayerPrefs;
using Gorvane::AudioManager;
using Gorvane::SettingsType;
using Gorvane::SongType;

class AudioManagerTest : public LevelViewTest {
protected:
    // The base SetUp has to run before anything is spawned. A failed ASSERT here makes GoogleTest
    // skip the test body, so the tests can use these handles without checking them again.
    void SetUp() override {
        LevelViewTest::SetUp();
        audio = Spawn<AudioManager>("Audio/AudioManager");
        ASSERT_TRUE(audio);
        // Without this call no effect or music would start, as the test with audio disabled shows.
        audio->SetEnableAudio(1);
        first = Source("Effects");
        second = Source("SecondEffects");
        third = Source("ThirdEffects");
        merge = Source("Merge");
        music = Source("Music");
        ASSERT_TRUE(first && second && third && merge && music);
    }

    engine::Ptr<AudioSource> Source(std::string_view name) const { return Part<AudioSource>(*audio, name); }
    // Returns a reference to the running log, so counts add up over a whole test: the fourth sound
    // played is at index 3.
    static const engine::RecentLog<engine::PlayedSound>& Played() {
        return engine::AudioSystem::Instance().played();
    }
    static std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const auto& p : Played())
            clips.push_back(p.clip);
        return clips;
    }

    engine::Ptr<AudioManager> audio;
    engine::Ptr<AudioSource> first, second, third, merge, music;
};

TEST_F(AudioManagerTest, AFirstRunStoresOnUnderTheThreeSettingsKeys) {
    // The fallback of -1 differs from both stored values, 0 and 1, so a missing key can't pass for
    // a setting.
    for (const char* key : {"SettingsMusic", "SettingsSounds", "SettingsHaptic"}) {
        ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 1) << key;
    }
    EXPECT_TRUE(audio->HapticOn());
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(music->enabled());
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(audio->gameObject().scene(), engine::kDontDestroyOnLoad);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(AudioManagerTest, EffectsTakeTheFirstIdleSourceAndAFourthIsDropped) {
    audio->PlaySong(SongType::EnemyDeath);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].source, first);
    EXPECT_FLOAT_EQ(Played()[0].volume, 0.15f);
    // The first source still plays: the click goes to the second at that source's own volume.
    audio->PlaySong(SongType::Click);
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_EQ(Played()[1].source, second);
    EXPECT_FLOAT_EQ(Played()[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(first->volume(), 0.15f);
    audio->PlaySong(SongType::ItemUp);
    // All three effect sources are still busy here, so this call is dropped: the count stays at 3
    // and "ItemDown" is absent from the clip list.
    audio->PlaySong(SongType::ItemDown);
    ASSERT_EQ(Played().size(), 3u);
    EXPECT_EQ(Played()[2].source, third);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"EnemyDeath", "Click", "ItemUp"}));

    // Once the first clip is over, the first source is free again and sets the usual volume.
    Wait(0.55f);
    audio->PlaySong(SongType::LevelWin);
    ASSERT_EQ(Played().size(), 4u);
    EXPECT_EQ(Played()[3].source, first);
    // 0.45 replaces the 0.15 that EnemyDeath had left on this source, so a quiet clip does not
    // lower the ones after it.
    EXPECT_FLOAT_EQ(Played()[3].volume, 0.45f);
    EXPECT_EQ(_log.Problems(), 0);
}

// The expected pitch is 1 plus 0.1 per level: level 0 gives 1.0 and level 3 gives 1.3. The second
// call follows with no wait and is still logged, so merges are not dropped the way a fourth effect
// is.
TEST_F(AudioManagerTest, TheMergeSoundRisesWithTheItemLevel) {
    audio->PlayOnMerge(0);
    EXPECT_FLOAT_EQ(merge->pitch(), 1.0f);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].clip, "Merge");
    EXPECT_EQ(Played()[0].source, merge);
    audio->PlayOnMerge(3);
    EXPECT_FLOAT_EQ(merge->pitch(), 1.3f);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioManagerTest, WithAudioDisabledNothingPlaysButTheSettingsStillStore) {
    audio->SetEnableAudio(0);
    audio->PlaySong(SongType::Click);
    audio->PlayOnMerge(2);
    audio->PlayMusic(true);
    // Gives a late start or a fade time to show up before the log is checked for being empty.
    Wait(1);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(music->isPlaying());
    audio->SetSettings(SettingsType::Music, 0);
    audio->SetSettings(SettingsType::Haptic, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SettingsMusic", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SettingsHaptic", -1), 0);
    EXPECT_FALSE(audio->HapticOn());
    EXPECT_FALSE(music->enabled());
}

TEST_F(AudioManagerTest, SoundsOffSilencesEveryEffectWithoutComplaint) {
    audio->SetSettings(SettingsType::Sounds, 0);
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(merge->enabled());
    EXPECT_TRUE(second->enabled());  // left as it is: the first source takes every effect
    // A disabled first source never becomes busy, so all four clicks pick it again and none spills
    // over to the second source, which is still enabled.
    for (int i = 0; i < 4; ++i)
        audio->PlaySong(SongType::Click);
    audio->PlayOnMerge(1);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(_log.Problems(), 0);
    audio->SetSettings(SettingsType::Sounds, 1);
    audio->PlaySong(SongType::Click);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(AudioManagerTest, TheMusicFadesInAndOut) {
    audio->PlayMusic(true);
    EXPECT_TRUE(music->isPlaying());
    Wait(0.8f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    audio->PlayMusic(false);
    // The fade-out is caught halfway: after 0.5 s the music still plays but is quieter, and 0.3 s
    // later it has stopped at volume 0.
    Wait(0.5f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_LT(music->volume(), 0.5f);
    Wait(0.3f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
}

// The win screen fades the music out; the next level starts it again before that fade ends.
TEST_F(AudioManagerTest, AFadeOutNeverStopsMusicStartedAgainMeanwhile) {
    audio->PlayMusic(true);
    Wait(1);
    audio->PlayMusic(false);
    // 0.3 s falls inside the fade-out, which the test above finds still running at 0.5 s. The 1.5
    // s wait below outlasts both that fade and the new fade-in, so a late stop would be seen.
    Wait(0.3f);
    audio->PlayMusic(true);
    Wait(1.5f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(AudioManagerTest, MusicSwitchedOffWhilePlayingPlaysAgainFromTheStartWhenSwitchedOn) {
    audio->PlayMusic(true);
    Wait(2);
    // The position must be well past zero first, or the 0.0 expected at the end could not tell a
    // restart from a resume. That last check runs with no step in between, because playing on
    // would move the time.
    ASSERT_GT(music->time(), 1.0f);
    audio->SetSettings(SettingsType::Music, 0);
    EXPECT_FALSE(music->isPlaying());
    Wait(1);
    audio->SetSettings(SettingsType::Music, 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), 0.0f);
}

// Switching the setting back on restarts only music that was playing when it went off. Here
// nothing was, so it takes an explicit PlayMusic to start it.
TEST_F(AudioManagerTest, MusicNeverPlayingAtSwitchOffStaysSilentWhenSwitchedOn) {
    audio->SetSettings(SettingsType::Music, 0);
    audio->SetSettings(SettingsType::Music, 1);
    Wait(0.5f);
    EXPECT_FALSE(music->isPlaying());
    audio->PlayMusic(true);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerTest, ASecondManagerIsDestroyedAndTheFirstKeepsTheRun) {
    audio->SetSettings(SettingsType::Sounds, 0);
    auto extra = Spawn<AudioManager>("Audio/AudioManager");
    EXPECT_TRUE(_log.Contains("AudioManager: one already exists"));
    EXPECT_EQ(AudioManager::Instance(), audio);
    // The duplicate's destruction is complete only after a step, which empties the handle. The
    // instance must stay the first manager both before and after that.
    Step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(AudioManager::Instance(), audio);
    // The duplicate did not re-apply the stored settings either.
    EXPECT_FALSE(first->enabled());
}

TEST_F(AudioManagerTest, TheStoredSwitchesApplyAtTheNextStart) {
    audio->SetSettings(SettingsType::Sounds, 0);
    audio->SetSettings(SettingsType::Haptic, 0);
    engine::Destroy(engine::Ptr<engine::GameObject>(&audio->gameObject()));
    // The old manager must be gone before the next one spawns, or the new one would be treated as
    // a duplicate and destroyed.
    Step();
    ASSERT_FALSE(AudioManager::Instance());
    auto next = Spawn<AudioManager>("Audio/AudioManager");
    ASSERT_TRUE(next);
    EXPECT_EQ(AudioManager::Instance(), next);
    EXPECT_FALSE(next->HapticOn());
    EXPECT_FALSE(Part<AudioSource>(*next, "Effects")->enabled());
    EXPECT_FALSE(Part<AudioSource>(*next, "Merge")->enabled());
    EXPECT_TRUE(Part<AudioSource>(*next, "Music")->enabled());
}

}  // namespace
}  // namespace level_view_test
