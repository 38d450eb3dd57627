/*
 * Checks what the win content does over the HUD when a level ends: the blackout, then the hero or
 * the puddle on the stage, with the jingle, the fading music and the call for the reward panel. A
 * win is started through the level manager or the win event, a loss through the lose event, and
 * the tests then walk along the sequence with waits that add up from that moment. The fixture
 * subscribes to the event that calls the panel and counts it in `panels`, so a win should leave
 * one there and a loss none. The shine is also tried alone, on an object built by hand.
 */
#include "game/ui/win/WinScreenContent.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/ui/Graphic.h"
#include "game/level/audio/AudioManager.h"
#include "game/ui/hud/UIProvider.h"
#include "game/ui/win/ShineStar.h"
#include "tests/game/hero/HeroFixture.h"

namespace hero_test {
namespace {

using Gorvane::UI::ShineStar;
using Gorvane::UI::WinScreenContent;

// The game scene's HUD over a small test level, with the level music playing.
class WinContentTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The event is static and outlives the fixture, so TearDown has to take the delegate off
        // again.
        UIEventServices::OnShowWinScreenUI += _onPanel;
        audio = Spawn<Gorvane::AudioManager>("Audio/AudioManager");
        ASSERT_TRUE(audio);
        audio->SetEnableAudio(1);
        // The music must be playing before the level ends, or its silence afterwards would prove
        // nothing.
        audio->PlayMusic(true);
        hud = Spawn<Gorvane::UI::UIProvider>("UI/Hud/Hud");
        ASSERT_TRUE(hud);
        content = Part<WinScreenContent>(*hud, "WinContent");
        ASSERT_TRUE(content);
        blackout = Part<engine::Image>(*content, "Content/Blackout");
        stage = Part<engine::Transform>(*content, "Content/Stage");
        puddle = Part<engine::Transform>(*content, "Content/Puddle");
        ASSERT_TRUE(blackout && stage && puddle);
        Step();
    }
    void TearDown() override {
        // Taken off before the base class tears the world down. The lambda holds `this`, so a
        // delegate left behind would write to a dead fixture in a later test.
        UIEventServices::OnShowWinScreenUI -= _onPanel;
        HeroTest::TearDown();
    }
    bool MusicPlaying() const { return Part<engine::AudioSource>(*audio, "Music")->isPlaying(); }
    static int Played(std::string_view clip) { return engine::AudioSystem::Instance().CountPlayed(clip); }

    engine::Ptr<Gorvane::AudioManager> audio;
    engine::Ptr<Gorvane::UI::UIProvider> hud;
    engine::Ptr<WinScreenContent> content;
    engine::Ptr<engine::Image> blackout;
    engine::Ptr<engine::Transform> stage;
    engine::Ptr<engine::Transform> puddle;
    int panels = 0;
    // Kept as a member so that SetUp and TearDown hand the same delegate to the event.
    engine::Delegate<void()> _onPanel{[this] { ++panels; }};
};

TEST_F(WinContentTest, AWinBlacksOutThenStagesTheHeroItselfAndCallsThePanel) {
    InitHero();
    Step();
    ASSERT_TRUE(MusicPlaying());
    // The number of children before the staging is compared with the one after it, to show that
    // the hero is moved whole and neither loses nor gains parts.
    const int parts = hero->transform().childCount();
    EXPECT_FALSE(Part<engine::Transform>(*content, "Content")->gameObject().activeSelf());
    manager->OnLevelEnd();
    EXPECT_TRUE(Part<engine::Transform>(*content, "Content")->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(blackout->alpha(), 0.0f);
    // Times from the level's end: clear until 0.75 s, black with the hero staged and the panel
    // called by 1.55 s, stage at full size and jingle played by 2.4 s.
    Wait(0.75f);
    EXPECT_NEAR(blackout->alpha(), 0.0f, 0.02f) << "the level is seen ending for 0.75 s";
    EXPECT_EQ(panels, 0);
    Wait(0.8f);
    EXPECT_NEAR(blackout->alpha(), 1.0f, 1e-4f);
    // On the stage, in front of the black: only its place changes.
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(hero->transform().parent(), stage);
    EXPECT_EQ(hero->transform().localScale(), engine::Vector3(1));
    EXPECT_EQ(hero->transform().localPosition(), engine::Vector3(0, -0.5f, 0));
    // A quaternion and its negative are the same rotation, so the sign of w is dropped; a
    // magnitude of 1 means no rotation at all.
    EXPECT_NEAR(std::abs(hero->transform().localRotation().w), 1.0f, 1e-6f);
    EXPECT_EQ(hero->transform().childCount(), parts);
    // The hero has to keep its place on the stage: the kinematic body is no longer moved by
    // forces, and its movement is stopped.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(movement->IsStop());
    EXPECT_EQ(Played("LevelWin"), 0);
    Wait(0.85f);
    // The stage has popped in; the shine and the jingle come with its last step; the music has gone.
    EXPECT_NEAR(stage->localScale().x, 3.5f, 1e-3f);
    EXPECT_EQ(Played("LevelWin"), 1);
    EXPECT_FALSE(MusicPlaying());
    const auto shine = Part<engine::Image>(*content, "Content/Shine");
    Wait(0.5f);
    EXPECT_GT(shine->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Part<engine::Image>(*content, "Content/PercentBar")->alpha(), 0.0f);
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(WinContentTest, LosingTwiceStagesThePuddleOnce) {
    // A level can report its loss more than once. Neither the second event nor the direct call may
    // start the sequence again, which the single jingle further down proves.
    UIEventServices::CallOnLevelLose();
    UIEventServices::CallOnLevelLose();
    EXPECT_TRUE(content->ShowLoseScreen());
    EXPECT_TRUE(puddle->gameObject().activeSelf());
    EXPECT_NEAR(puddle->localScale().x, 0.1f, 1e-6f);
    // The level stays visible for 1.5 s, twice as long as after a win, though the puddle is
    // already active at a tenth of its size. It is black by 2.3 s, and the puddle reaches 3.5 by
    // 3.15 s.
    Wait(1.5f);
    EXPECT_NEAR(blackout->alpha(), 0.0f, 0.02f);
    Wait(0.8f);
    EXPECT_NEAR(blackout->alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(Played("LevelLose"), 1) << "as the puddle starts to grow";
    Wait(0.85f);
    EXPECT_NEAR(puddle->localScale().x, 3.5f, 1e-3f);
    // Another loss after the sequence has ended must not replay it: a restart would play the
    // jingle again.
    UIEventServices::CallOnLevelLose();
    Wait(3);
    EXPECT_EQ(Played("LevelLose"), 1);
    EXPECT_NEAR(puddle->localScale().x, 3.5f, 1e-3f);
    EXPECT_FALSE(MusicPlaying());
    EXPECT_EQ(panels, 0);
}

// The level may be left while the blackout fades: a hero gone by then leaves the stage empty, and the
// panel still comes up.
TEST_F(WinContentTest, AHeroGoneBeforeTheStagingLeavesAnEmptyStage) {
    UIEventServices::CallOnLevelWin(hero);
    Wait(0.5f);
    engine::Destroy(hero->gameObject());
    // Two seconds after the win event, well past the staging, the panel has still been called
    // although there was no hero to place.
    Wait(1.5f);
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(stage->childCount(), 0);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(WinContentTest, TheShineTurnsTheWayOfItsSide) {
    struct Row {
        const char* side;
        float degreesPerLoop;
    };
    for (const Row row : {Row{"Right", -360}, Row{"Left", 360}}) {
        SCOPED_TRACE(row.side);
        auto go = engine::GameObject::Create("Shine");
        // The object stays inactive while its fields are filled in, so the component first wakes
        // with them set. Activation then gives the hidden start state: alpha 0 and the smallest
        // scale.
        go->SetActive(false);
        const auto image = go->AddComponent<engine::Image>();
        const auto shine = go->AddComponent<ShineStar>();
        SetField(*shine, "_shineImage", image);
        SetField(*shine, "_rotateSide",
                 std::string_view(row.side) == "Right" ? Gorvane::UI::RotateSideType::Right
                                                        : Gorvane::UI::RotateSideType::Left);
        // Four seconds a loop make one second a quarter: -90 degrees for Right and 90 for Left.
        SetField(*shine, "_durationRotateValue", 4.0f);
        SetField(*shine, "_minScaleValue", 0.5f);
        go->SetActive(true);
        EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
        EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.5f);
        shine->ShowShine();
        Wait(1);  // a quarter of a loop
        const engine::Quaternion expected = engine::Euler(0, 0, row.degreesPerLoop / 4);
        // The dot product of two unit quaternions is the cosine of half the angle between them, so
        // 1 means the same rotation, and the absolute value takes either sign. A turn to the wrong
        // side would be 180 degrees off and give 0.
        EXPECT_NEAR(std::abs(glm::dot(go->transform().localRotation(), expected)), 1.0f, 1e-3f);
        Wait(4);  // a loop further on, the same place: the turn goes on past a full circle
        EXPECT_NEAR(std::abs(glm::dot(go->transform().localRotation(), expected)), 1.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace hero_test
