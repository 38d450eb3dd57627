/*
 * Drives a SoundManager through simulated time and checks the objects it leaves in the world:
 * positioned one-shots, the shared single channel, loops handed to the caller, and haptic taps
 * held back by a cooldown. The base fixture builds the manager and its channel in code, and the
 * cases then act through the manager and look at the result after waiting. The derived fixture
 * points the engine at a temporary data directory with an empty sound database, so the same set-up
 * gives a manager that finds no clips.
 */
#include "framework/managers/SoundManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/platform/Haptics.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using HyperFramework::Managers::SoundManager;

class SoundManagerTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        manager = engine::GameObject::Create("Sounds")->AddComponent<SoundManager>();
        // A manager made in code has no scene data to fill this field, so the channel is attached
        // by hand; the single-channel test reads it back.
        manager->OneLineSound = manager->gameObject().AddComponent<engine::AudioSource>();
        Step();  // the database is taken before the first frame
    }
    static std::vector<engine::Ptr<engine::AudioSource>> SoundObjects() {
        // The manager's own channel is an AudioSource too, but it sits on the object named
        // "Sounds", so the name filter drops it and leaves the spawned one-shots.
        auto all = engine::FindObjectsOfType<engine::AudioSource>();
        std::erase_if(all,
                      [](const auto& s) { return s->gameObject().name() != SoundManager::kSoundObjectName; });
        return all;
    }
    engine::Ptr<SoundManager> manager;
};

TEST_F(SoundManagerTest, AOneShotPlaysInThreeDimensionsAndGoesAfterItsLifetime) {
    ASSERT_TRUE(manager->GetAudioClip(SoundCollection::Blow));
    manager->PlaySound(SoundCollection::Blow, engine::Vector3(1, 0, 2));
    auto sounds = SoundObjects();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->clip(), manager->GetAudioClip(SoundCollection::Blow));
    EXPECT_FLOAT_EQ(sounds[0]->spatialBlend(), 1.0f);
    EXPECT_EQ(sounds[0]->transform().parentRaw(), &manager->transform());
    EXPECT_EQ(sounds[0]->transform().position(), engine::Vector3(1, 0, 2));
    EXPECT_TRUE(sounds[0]->isPlaying());
    // The two waits bracket the lifetime: the source is still there after 1.9 s and gone after 2.1
    // s. The handle itself turns false once its object is destroyed.
    Wait(1.9f);
    EXPECT_TRUE(sounds[0]);
    Wait(0.2f);
    EXPECT_FALSE(sounds[0]);
}

TEST_F(SoundManagerTest, TheSingleChannelTakesTheLatestClip) {
    manager->PlaySound(SoundCollection::Blow);
    manager->PlaySound(SoundCollection::GameOver);
    EXPECT_EQ(manager->OneLineSound->clip(), manager->GetAudioClip(SoundCollection::GameOver));
    EXPECT_TRUE(manager->OneLineSound->isPlaying());
}

TEST_F(SoundManagerTest, ALoopSoundBelongsToItsCaller) {
    auto loop = manager->CreateLoopSound(SoundCollection::BlowM, 1.5f);
    auto source = loop->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    // Five seconds is well past the two or so that a one-shot lives, so this shows that no timer
    // removes a loop that has its clip.
    Wait(5);
    EXPECT_TRUE(loop);
}

TEST_F(SoundManagerTest, VibrateTwiceWithinACooldownTapsOnce) {
    // The history is static and would otherwise still hold taps from earlier tests.
    engine::Haptics::ClearHistory();
    manager->Vibrate();
    Step();
    manager->Vibrate();
    ASSERT_EQ(engine::Haptics::history().size(), 1u);
    EXPECT_EQ(engine::Haptics::history()[0].kind, engine::HapticKind::LightImpact);
    // One frame is inside the cooldown and 0.15 s more is past it, so the third call counts and
    // the total goes from 1 to 2.
    Wait(0.15f);
    manager->Vibrate();
    EXPECT_EQ(engine::Haptics::history().size(), 2u);
}

// A sound database without the clip asked for.
class SoundManagerWithoutClipsTest : public SoundManagerTest {
protected:
    // The file is written in the constructor because the manager is created in SetUp, which runs
    // later; by then the database has to be on disk.
    SoundManagerWithoutClipsTest() {
        std::filesystem::create_directories(_data.path() / "resources" / "Databases");
        std::ofstream(_data.path() / "resources" / "Databases" / "SoundsDatabase.json")
            << R"({ "type": "HyperFramework::Database::SoundsDatabase", "fields": { "_data": [] } })";
    }
    std::filesystem::path DataDir() const override { return _data.path(); }
    engine::testing::TempDir _data;
};

TEST_F(SoundManagerWithoutClipsTest, AKindWithoutAClipPlaysNothingAndItsLoopObjectGoesAfterOneSecond) {
    manager->PlaySound(SoundCollection::Blow, engine::Vector3(0, 0, 0));
    EXPECT_TRUE(SoundObjects().empty());
    // Without a clip the caller still gets an object, though one with no AudioSource that
    // disappears between 0.9 s and 1.1 s. Code that keeps the handle has to expect it to become
    // null.
    auto loop = manager->CreateLoopSound(SoundCollection::Blow);
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->name(), "SoundEFX");
    EXPECT_FALSE(loop->GetComponent<engine::AudioSource>());
    Wait(0.9f);
    EXPECT_TRUE(loop);
    Wait(0.2f);
    EXPECT_FALSE(loop);
}

}  // namespace
}  // namespace screens_test
