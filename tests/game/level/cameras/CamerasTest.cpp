/*
 * Drives the level's camera objects through static events and direct calls, then reads back what
 * the cameras, the haptic history and the log hold. One group of tests spawns the camera rig with
 * a bare hero object and checks distance, shake, following and preset switching. A second adds the
 * boss intro on top of that rig and records when the boss is shown and hidden. A third checks the
 * stored camera preset without the rig, and the last loads the real game scene. Values set on a
 * virtual camera reach the main camera only when frames run, so most checks step or wait first.
 */
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/hero/PlayerHero.h"
#include "game/level/audio/AudioManager.h"
#include "game/level/cameras/BossLevelCamera.h"
#include "game/level/cameras/CameraLook.h"
#include "game/level/cameras/CameraSwitcher.h"
#include "game/level/cameras/GameCamera.h"
#include "game/level/cameras/LookPoint.h"
#include "game/services/Services.h"
#include "game/ui/UIEventServices.h"
#include "tests/game/level/LevelViewFixture.h"

namespace level_view_test {
namespace {

using engine::CameraNoise;
using engine::FramingTransposer;
using engine::HapticKind;
using engine::Haptics;
using Gorvane::UI::UIEventServices;

class CamerasTest : public LevelViewTest {
protected:
    // The haptic history is static, so it is cleared here or pulses from an earlier test would be
    // counted. The parts are asserted before the follow camera is used, because a fatal failure in
    // SetUp makes the test body be skipped instead of run on null pointers. The last step gives
    // the rig one frame with its target in place.
    void SetUp() override {
        LevelViewTest::SetUp();
        Haptics::ClearHistory();
        rig = Spawn<CameraSwitcher>("Cameras/CameraRig");
        ASSERT_TRUE(rig);
        look = Part<LookPoint>(*rig, "LookPoint");
        follow = Part<engine::VirtualCamera>(*rig, "FollowCamera");
        noise = Part<CameraNoise>(*rig, "FollowCamera/Noise");
        main = Part<engine::Camera>(*rig, "Main Camera");
        ASSERT_TRUE(look && follow && noise && main);
        hero = engine::GameObject::Create("Hero");
        follow->SetFollow(engine::Ptr<engine::Transform>(&hero->transform()));
        Step();
    }
    float Distance() const { return follow->GetBody<FramingTransposer>()->cameraDistance; }
    // Either gain above or below zero counts as shaking, so expecting false demands that both are
    // exactly zero. The noise part must still exist: the test that destroys it reads only the
    // haptic pulses.
    bool Shaking() const { return noise->amplitudeGain() != 0 || noise->frequencyGain() != 0; }
    // Counts only pulses of the failure kind, so other haptics in the history would not disturb
    // the damage tests.
    int HapticPulses() const {
        int n = 0;
        for (const auto& p : Haptics::history())
            n += p.kind == HapticKind::Failure;
        return n;
    }
    engine::Ptr<Gorvane::AudioManager> Audio() { return Spawn<Gorvane::AudioManager>("Audio/AudioManager"); }

    engine::Ptr<CameraSwitcher> rig;
    engine::Ptr<LookPoint> look;
    engine::Ptr<engine::VirtualCamera> follow;
    engine::Ptr<CameraNoise> noise;
    engine::Ptr<engine::Camera> main;
    engine::Ptr<engine::GameObject> hero;
};

TEST_F(CamerasTest, TheLevelOpensCloseAndPullsBackAtTheFirstMove) {
    EXPECT_EQ(LookPoint::Instance(), look);
    EXPECT_FLOAT_EQ(Distance(), 35);
    // Setting the value alone must not move the camera: ten frames later it is still 35 away from
    // the hero.
    look->SetOnGameDistanceValue(135);  // the play state, from camera_distance_value
    Step(10);
    EXPECT_NEAR(engine::Distance(main->transform().position(), hero->transform().position()), 35, 1e-3f);
    UIEventServices::CallOnStartLevel();
    // The body takes the new distance inside the event call, while the main camera needs the next
    // frame to get there, hence the step before its position is measured.
    EXPECT_FLOAT_EQ(Distance(), 135);
    Step();
    EXPECT_NEAR(engine::Distance(main->transform().position(), hero->transform().position()), 135, 1e-3f);
    EXPECT_FLOAT_EQ(main->fieldOfView(), 58.71551f);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(CamerasTest, AVirtualCameraWithoutNoiseIsReportedAndShakesOnlyBuzz) {
    ASSERT_TRUE(Audio());
    look->gameObject().SetActive(false);
    // The noise is removed while the look point is inactive, so that switching the look point on
    // again makes it meet a virtual camera without noise. An immediate destroy is needed because
    // no frame runs in between.
    engine::DestroyImmediate(&noise->gameObject());
    look->gameObject().SetActive(true);
    EXPECT_TRUE(_log.Contains("No MultiChannelPerlin on the virtual camera."));
    Services::CallOnTakeDamage();
    EXPECT_EQ(HapticPulses(), 1);
}

// Damages 0.1 s apart: the shake lasts its duration after the last one, not after the first.
TEST_F(CamerasTest, ALaterDamageExtendsTheShake) {
    ASSERT_TRUE(Audio());
    Services::CallOnTakeDamage();
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 1.2f);
    EXPECT_FLOAT_EQ(noise->frequencyGain(), 2.5f);
    EXPECT_EQ(HapticPulses(), 1);
    Wait(0.1f);
    Services::CallOnTakeDamage();
    EXPECT_EQ(HapticPulses(), 2);
    Wait(0.25f);  // past the first shake's end
    // The time is now 0.35 s after the first damage and 0.25 s after the second. At the next check
    // it is 0.45 s and 0.35 s, and the shake must be over, so it is the second damage that sets
    // the end.
    EXPECT_TRUE(Shaking());
    Wait(0.1f);
    EXPECT_FALSE(Shaking());
}

TEST_F(CamerasTest, HapticsOffShakesWithoutAPulse) {
    auto audio = Audio();
    audio->SetSettings(Gorvane::SettingsType::Haptic, 0);
    Services::CallOnTakeDamage();
    EXPECT_TRUE(Shaking());
    EXPECT_EQ(HapticPulses(), 0);
    // No audio manager at all: the camera still shakes.
    engine::Destroy(engine::Ptr<engine::GameObject>(&audio->gameObject()));
    // Lets the first shake run out and the deferred destroy take effect, so the shaking seen below
    // can come only from the second damage.
    Wait(1);
    Services::CallOnTakeDamage();
    EXPECT_TRUE(Shaking());
    EXPECT_EQ(HapticPulses(), 0);
}

TEST_F(CamerasTest, ALookPointDisabledMidShakeLeavesTheCameraStill) {
    Services::CallOnTakeDamage();
    ASSERT_TRUE(Shaking());
    look->gameObject().SetActive(false);
    // No frame runs between switching off and this check: the gains must be cleared by the
    // disabling itself, since nothing would reset them later.
    EXPECT_FALSE(Shaking());
    Services::CallOnTakeDamage();  // no longer listening
    EXPECT_FALSE(Shaking());
}

TEST_F(CamerasTest, StopFollowLeavesTheCameraWhereItIsWhileTheHeroWalksOn) {
    Step(5);
    // Taken after five frames so that the camera has settled; the comparison at the end is exact
    // and would fail on any leftover movement.
    const engine::Vector3 at = main->transform().position();
    look->StopFollow();
    hero->transform().SetPosition({0, 0, 30});
    Step(10);
    EXPECT_EQ(main->transform().position(), at);
}

TEST_F(CamerasTest, TheSwitcherKeepsOnePresetActive) {
    const auto& presets = rig->CameraPresets();
    ASSERT_EQ(presets.size(), 3u);
    rig->SetActiveCamera(1);
    EXPECT_FALSE(presets[0]->activeSelf());
    EXPECT_TRUE(presets[1]->activeSelf());
    EXPECT_FALSE(presets[2]->activeSelf());
    // The brain picks its virtual camera during a frame, so it is asked only after one has run.
    Step();
    EXPECT_EQ(Part<engine::CameraBrain>(*rig, "Main Camera")->activeVirtualCamera(),
              presets[1]->GetComponent<engine::VirtualCamera>());
    // Index 3 is one past the last of the three presets, and the result is that none stays active.
    rig->SetActiveCamera(3);
    for (const auto& p : presets)
        EXPECT_FALSE(p->activeSelf());
}

TEST_F(CamerasTest, TheOverlayAndTheBillboardsTakeTheMainCamerasView) {
    auto billboard = engine::GameObject::Create("HealthBar")->AddComponent<Gorvane::CameraLook>();
    auto hint = Part<engine::Camera>(*rig, "Main Camera/HintCamera");
    follow->SetFieldOfView(50);
    // The field of view set on the virtual camera has to pass through the main camera before the
    // hint camera can copy it, which takes frames.
    Wait(0.2f);
    const engine::Quaternion view = main->transform().rotation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(hint->transform().rotation(), view)), 1, 1e-4f);
    EXPECT_FLOAT_EQ(hint->fieldOfView(), 50);
    EXPECT_NEAR(std::abs(glm::dot(billboard->transform().rotation(), view)), 1, 1e-4f);
}

class BossLevelCameraTest : public CamerasTest {
protected:
    void SetUp() override {
        CamerasTest::SetUp();
        // Subscribed before a test spawns the intro, so that the first show event is not missed.
        UIEventServices::OnShowBoss += recorder;
    }
    void TearDown() override {
        // The event is static and outlives the fixture; a recorder left in it would write into a
        // destroyed vector. Removal uses the same delegate member that was added.
        UIEventServices::OnShowBoss -= recorder;
        CamerasTest::TearDown();
    }
    struct Shown {
        bool show;
        float at;
    };
    std::vector<Shown> shown;
    engine::Delegate<void(bool)> recorder{[this](bool s) { shown.push_back({s, engine::Time::time()}); }};
};

TEST_F(BossLevelCameraTest, TheIntroBlendsToTheBossAndBackInTwoAndAHalfSeconds) {
    auto intro = Spawn<BossLevelCamera>("Cameras/BossLevelCamera");
    ASSERT_TRUE(intro);
    auto boss = Part<engine::VirtualCamera>(*intro, "BossCamera");
    auto brain = Part<engine::CameraBrain>(*rig, "Main Camera");
    Step();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].show);
    const float start = shown[0].at;
    // The checks fall at about 1.05, 2.05 and 2.55 s after the show event, each a little past a
    // stage's end at 1, 2 and 2.5 s.
    Wait(1.05f);
    EXPECT_TRUE(boss->gameObject().activeSelf());
    EXPECT_EQ(brain->activeVirtualCamera(), boss);
    EXPECT_EQ(brain->defaultBlend().style, engine::CameraBlendDefinition::Style::Custom);
    EXPECT_FLOAT_EQ(brain->defaultBlend().time, 1);
    Wait(1);
    EXPECT_FALSE(boss->gameObject().activeSelf());
    EXPECT_EQ(brain->activeVirtualCamera(), follow);
    // The way back uses a shorter blend than the way in, 0.5 s against 1 s.
    EXPECT_FLOAT_EQ(brain->defaultBlend().time, 0.5f);
    Wait(0.5f);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[1].show);
    // Each of the three waits ends in the first frame at or past its time.
    EXPECT_NEAR(shown[1].at - start, 2.5f, 3.5f / 60.0f);
}

TEST_F(BossLevelCameraTest, WithoutALookPointTheIntroStillEnds) {
    // Takes the look point and the brain away before the intro starts. The hide event must still
    // come, or whoever heard the show event would wait for ever.
    engine::DestroyImmediate(&rig->gameObject());
    ASSERT_TRUE(Spawn<BossLevelCamera>("Cameras/BossLevelCamera"));
    Wait(3);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[1].show);
    EXPECT_TRUE(_log.Contains("no look point with a camera brain"));
}

class GameCameraTest : public LevelViewTest {
protected:
    void TearDown() override {
        Services::OnChangeCameraAngle -= recorder;
        LevelViewTest::TearDown();
    }
    engine::Ptr<Gorvane::GameCamera> SpawnHolder() {
        // Removing first keeps the recorder registered once even if a test spawns two holders. It
        // must be in place before the spawn, because the preset's angle is sent while the holder
        // comes up.
        Services::OnChangeCameraAngle -= recorder;
        Services::OnChangeCameraAngle += recorder;
        return Spawn<Gorvane::GameCamera>("Cameras/GameCamera");
    }
    std::vector<engine::Vector3> angles;
    engine::Delegate<void(engine::Vector3)> recorder{[this](engine::Vector3 a) { angles.push_back(a); }};
};

TEST_F(GameCameraTest, AFirstRunStoresPresetZeroAndAppliesIt) {
    auto holder = SpawnHolder();
    ASSERT_TRUE(holder);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CameraPreset", -1), 0);
    EXPECT_EQ(holder->CurrentIndex(), 0);
    const auto& preset = holder->CameraData()[0];
    auto camera = Part<engine::Camera>(*holder, "Camera");
    EXPECT_EQ(camera->transform().localPosition(), preset.Position);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), preset.FOV);
    EXPECT_EQ(angles, (std::vector<engine::Vector3>{preset.Rotation}));
    EXPECT_EQ(Gorvane::GameCamera::Instance(), holder);
}

TEST_F(GameCameraTest, TheStoredPresetAppliesAndOneOutsideChangesNothing) {
    engine::PlayerPrefs::SetInt("CameraPreset", 2);
    auto holder = SpawnHolder();
    auto camera = Part<engine::Camera>(*holder, "Camera");
    EXPECT_EQ(holder->CurrentIndex(), 2);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);
    EXPECT_EQ(holder->GetRotate(), holder->CameraData()[2].Rotation);
    // Drops the angle sent by the spawn, so an empty list afterwards proves that the refused
    // indices raised no event.
    angles.clear();
    // One past the last accepted index, a negative one and the largest int: each must leave the
    // index, the event and the stored value alone.
    for (int index : {3, -1, 2147483647}) {
        holder->SetCameraTransform(index);
        EXPECT_EQ(holder->CurrentIndex(), 2) << index;
    }
    EXPECT_TRUE(angles.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CameraPreset", -1), 2);
    holder->SetCameraTransform(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CameraPreset", -1), 1);
    EXPECT_EQ(camera->transform().localPosition(), holder->CameraData()[1].Position);
}

TEST_F(GameCameraTest, AStoredPresetOutsideTheListKeepsTheScenePlacement) {
    engine::PlayerPrefs::SetInt("CameraPreset", 9);
    auto holder = SpawnHolder();
    auto camera = Part<engine::Camera>(*holder, "Camera");
    // The stored 9 is refused, so the camera keeps the local position it had in the template and
    // no angle is sent.
    EXPECT_EQ(camera->transform().localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(angles.empty());
}

// The game scene as the sequencer loads it: the rig films the hero placed beside it.
TEST_F(LevelViewTest, TheGameScenesCameraFollowsItsHero) {
    engine::SceneManager::LoadScene(1);
    Step(2);
    auto look = LookPoint::Instance();
    auto hero = engine::FindObjectOfType<Gorvane::Unit::MainHero::PlayerHero>();
    ASSERT_TRUE(look && hero);
    ASSERT_TRUE(look->VirtualCamera());
    EXPECT_EQ(look->VirtualCamera()->follow(), engine::Ptr<engine::Transform>(&hero->transform()));
    // Asserted because the next line dereferences the body.
    ASSERT_NE(look->VirtualCamera()->GetBody<FramingTransposer>(), nullptr);
    EXPECT_FLOAT_EQ(look->VirtualCamera()->GetBody<FramingTransposer>()->cameraDistance, 35);
    EXPECT_EQ(engine::Camera::main(), look->DefaultsCamera());
    EXPECT_FALSE(_log.Contains("No MultiChannelPerlin"));
}

}  // namespace
}  // namespace level_view_test
