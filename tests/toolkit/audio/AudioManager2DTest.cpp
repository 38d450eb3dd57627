/*
 * Checks how the audio manager shares sources between plays and which settings each play uses.
 * Some tests use the manager that Instance provides, others build one through Place with an editor
 * list, and then both read the audio system's record of played sounds. Volume and group are read
 * from that record, while priority is read from the source itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "toolkit/ToolkitEffectsTypes.h"
#include "toolkit/audio/AudioManager2D.h"

namespace audiotest {
namespace {

using Quarn::Audio::AudioData;
using Quarn::Audio::AudioManager2D;
using Quarn::Audio::AudioSettings;

class AudioManager2DTest : public engine::testing::EngineTest {
protected:
    // A manager placed with its editor list, woken once the list is set.
    engine::Ptr<AudioManager2D> Place(std::vector<AudioData> list, bool preCreate) {
        auto go = engine::GameObject::Create("Audio");
        // Adding the component to an active object would wake it before its list and flag are set,
        // so the object stays inactive until both are in place.
        go->SetActive(false);
        auto manager = go->AddComponent<AudioManager2D>();
        manager->defaultAudioSettings = std::move(list);
        manager->preCreateSources = preCreate;
        go->SetActive(true);
        return manager;
    }
    void SetUp() override {
        EngineTest::SetUp();
        Quarn::RegisterToolkitEffectsTypes();
        hit = engine::AudioClip::Create("Hit", 0.5f);
        boom = engine::AudioClip::Create("Boom", 1.0f);
        sfx = engine::AudioMixerGroup::Create("Sfx");
        ui = engine::AudioMixerGroup::Create("UI");
    }
    engine::Ptr<engine::AudioClip> hit, boom;
    engine::Ptr<engine::AudioMixerGroup> sfx, ui;
};

TEST_F(AudioManager2DTest, OneSourcePerClipAndGroup) {
    auto manager = AudioManager2D::Instance();
    manager->PlayOneShot(hit, AudioSettings{sfx, 1, 128});
    manager->PlayOneShot(hit, AudioSettings{ui, 1, 128});
    // Same clip and group as the first call, so that source is reused and the count stays at 2.
    // The volume of 0.3 applies to this play, but the priority of 5 is ignored because the source
    // already exists.
    manager->PlayOneShot(hit, AudioSettings{sfx, 0.3f, 5});
    EXPECT_EQ(manager->SourcesCount(), 2);
    const auto& played = engine::AudioSystem::Instance().played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].source, played[2].source);
    EXPECT_NE(played[0].source, played[1].source);
    EXPECT_EQ(played[1].group, "UI");
    EXPECT_FLOAT_EQ(played[2].volume, 0.3f);
    EXPECT_EQ(played[2].source->priority(), 128);  // a source keeps the settings it was made with
}

TEST_F(AudioManager2DTest, UnlistedClipPlaysWithTheDefaults) {
    auto manager = AudioManager2D::Instance();
    manager->PlayOneShot(boom);
    // A null clip is ignored: it plays nothing and leaves no record, so the list below holds one
    // entry.
    manager->PlayOneShot(engine::Ptr<engine::AudioClip>{});
    const auto& played = engine::AudioSystem::Instance().played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(played[0].volume, 1.0f);
    EXPECT_EQ(played[0].group, "");
    EXPECT_EQ(played[0].source->priority(), 128);
    EXPECT_FALSE(played[0].source->playOnAwake());
}

TEST_F(AudioManager2DTest, EditorListPreCreatesAndTheFirstDuplicateWins) {
    // The null entry is skipped, and the second entry for the same clip is reported and dropped.
    // One source remains, with group Sfx, volume 0.5 and priority 7, not the UI values.
    auto manager = Place({{hit, {sfx, 0.5f, 7}}, {nullptr, {}}, {hit, {ui, 1, 1}}}, true);
    EXPECT_TRUE(_log.Contains("AudioManager - contains duplicate clips"));
    EXPECT_EQ(manager->SourcesCount(), 1);
    manager->PlayOneShot(hit);
    const auto& played = engine::AudioSystem::Instance().played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].group, "Sfx");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    EXPECT_EQ(played[0].source->priority(), 7);
    // The play found the source that was created in advance, so the count has not grown.
    EXPECT_EQ(manager->SourcesCount(), 1);
    manager->StopAll();
    EXPECT_FALSE(played[0].source->isPlaying());
}

TEST_F(AudioManager2DTest, WithoutPreCreationTheSourceComesAtFirstPlay) {
    auto manager = Place({{hit, {sfx, 0.5f, 7}}}, false);
    // The list alone creates nothing when the flag is off; its settings wait until the clip is
    // first played.
    EXPECT_EQ(manager->SourcesCount(), 0);
    manager->PlayOneShot(hit);
    EXPECT_EQ(manager->SourcesCount(), 1);
}

}  // namespace
}  // namespace audiotest
