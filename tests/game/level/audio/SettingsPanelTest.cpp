/*
 * Tests the settings panel, its sliders and its button against a real AudioManager. The fixture
 * spawns the manager first, and each test then builds the UI with SpawnSettings, which leaves room
 * to change PlayerPrefs beforehand. Taps go through the buttons, and the tests follow them to the
 * slider state, the stored value, the audio source and the knob's place. Further tests cover the
 * panel's opening and closing animations and the button's reaction to the end of a level.
 */
#include "game/level/audio/SettingsPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/level/audio/AudioManager.h"
#include "game/level/audio/SettingsButton.h"
#include "game/level/audio/SettingsSlider.h"
#include "game/ui/UIEventServices.h"
#include "tests/game/level/LevelViewFixture.h"

namespace level_view_test {
namespace {

using engine::PlayerPrefs;
using Gorvane::AudioManager;
using Gorvane::SettingsPanel;
using Gorvane::SettingsSlider;

constexpr const char* kMusic = "SettingsPanel/Panel/Music";

class SettingsPanelTest : public LevelViewTest {
protected:
    void SetUp() override {
        LevelViewTest::SetUp();
        audio = Spawn<AudioManager>("Audio/AudioManager");
        ASSERT_TRUE(audio);
    }
    // The HUD's settings, as the game and lobby scenes place them.
    void SpawnSettings() {
        auto root = engine::Instantiate(engine::Resources::Load<engine::GameObject>("UI/Settings"));
        ASSERT_TRUE(root);
        settings = engine::Ptr<engine::Transform>(&root->transform());
        panel = Part<SettingsPanel>(*settings, "SettingsPanel");
        blackout = Part<engine::Image>(*settings, "SettingsPanel/Blackout");
        box = settings->Find("SettingsPanel/Panel");
        music = Part<SettingsSlider>(*settings, kMusic);
        track = Part<engine::Button>(*settings, std::string(kMusic) + "/Track");
        // The sliders start their first move at once: the knob sits under the slider meanwhile.
        knob = settings->Find(std::string(kMusic) + "/Knob");
        ASSERT_TRUE(panel && blackout && box && music && track && knob);
        // The knob must be looked up before this step, since it moves from the slider to an anchor
        // when its move ends and the path above would no longer find it. One step is enough for
        // that first move.
        Step();
    }
    engine::Ptr<engine::Transform> Anchor(const char* name) const {
        return settings->Find(std::string(kMusic) + "/Track/" + name);
    }
    // The parent tells which side the knob is on, and the zero local position tells that it has
    // arrived there.
    bool KnobRestsUnder(const char* anchor) const {
        return knob->parent() == Anchor(anchor) && knob->localPosition() == engine::Vector3(0, 0, 0);
    }
    static void Tap(engine::Button& button) { button.Press(); }

    engine::Ptr<AudioManager> audio;
    engine::Ptr<engine::Transform> settings, box, knob;
    engine::Ptr<SettingsPanel> panel;
    engine::Ptr<engine::Image> blackout;
    engine::Ptr<SettingsSlider> music;
    engine::Ptr<engine::Button> track;
};

TEST_F(SettingsPanelTest, SlidersShowTheStoredStates) {
    // Written after the manager has started but before the sliders exist, so they read 0 for music
    // while sounds keeps its first-run value of 1.
    PlayerPrefs::SetInt("SettingsMusic", 0);
    SpawnSettings();
    EXPECT_EQ(music->State(), 0);
    EXPECT_TRUE(KnobRestsUnder("OffAnchor"));
    auto sounds = Part<SettingsSlider>(*settings, "SettingsPanel/Panel/Sounds");
    EXPECT_EQ(sounds->State(), 1);
    EXPECT_EQ(knob->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(track->interactable());
    // The panel starts closed: the blackout is transparent and the box is scaled to zero.
    EXPECT_FLOAT_EQ(blackout->alpha(), 0.0f);
    EXPECT_EQ(box->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(SettingsPanelTest, ATapSwitchesAppliesAndStoresAndTheToggleIsLockedDuringItsMove) {
    SpawnSettings();
    // This fixture does not enable audio itself. The music has to be playing before the first tap,
    // because switching it on again restarts only music that was playing when it was switched off.
    audio->SetEnableAudio(1);
    audio->PlayMusic(true);
    ASSERT_EQ(music->State(), 1);
    Tap(*track);
    EXPECT_EQ(music->State(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SettingsMusic", -1), 0);
    EXPECT_FALSE(Part<engine::AudioSource>(*audio, "Music")->enabled());
    // State, stored value and source have all changed at the tap itself, while the knob is still
    // on its way under the slider.
    EXPECT_EQ(knob->parent(), Part<engine::Transform>(*settings, kMusic));
    Step(3);
    Tap(*track);  // still moving: nothing happens
    EXPECT_EQ(music->State(), 0);
    Wait(0.15f);
    EXPECT_TRUE(KnobRestsUnder("OffAnchor"));
    EXPECT_TRUE(track->interactable());
    Tap(*track);
    Wait(0.3f);
    EXPECT_EQ(music->State(), 1);
    EXPECT_TRUE(KnobRestsUnder("OnAnchor"));
    EXPECT_TRUE(Part<engine::AudioSource>(*audio, "Music")->isPlaying());
}

// The panel initialises its sliders at every enable; a tap must still switch once.
TEST_F(SettingsPanelTest, APanelEnabledAgainSwitchesOncePerTap) {
    SpawnSettings();
    // Turning the object off and on runs the enable a second time. A tap that counted twice would
    // go from 1 to 0 and back to 1, so the 0 expected below tells the two apart.
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    Step();
    Tap(*track);
    Wait(0.3f);
    EXPECT_EQ(music->State(), 0);
    EXPECT_TRUE(KnobRestsUnder("OffAnchor"));
}

TEST_F(SettingsPanelTest, ThePanelPopsInAndOutBehindItsBlackout) {
    SpawnSettings();
    Tap(*Part<engine::Button>(*settings, "SettingsButton"));
    Wait(0.15f);
    // Opening brings the blackout to 0.75 within 0.15 s and the box to full size by 0.35 s.
    EXPECT_FLOAT_EQ(blackout->alpha(), 0.75f);
    EXPECT_TRUE(blackout->raycastTarget());
    Wait(0.2f);
    EXPECT_EQ(box->localScale(), engine::Vector3(1, 1, 1));

    Tap(*Part<engine::Button>(*settings, "SettingsPanel/Panel/Close"));
    Wait(0.15f);
    EXPECT_EQ(box->localScale(), engine::Vector3(0, 0, 0));
    // Closing runs the other way round: the box is gone first, and the blackout goes on catching
    // input until it has faded out too.
    EXPECT_TRUE(blackout->raycastTarget());
    Wait(0.1f);
    EXPECT_FLOAT_EQ(blackout->alpha(), 0.0f);
    EXPECT_FALSE(blackout->raycastTarget());
}

// A close right after the open: the open's late steps must not bring the panel back.
TEST_F(SettingsPanelTest, AHideDuringTheShowLeavesThePanelClosed) {
    SpawnSettings();
    panel->OnShow();
    // Three steps leave the opening unfinished when Close is tapped. The 1 s wait then exceeds the
    // 0.35 s a full opening needs, so any leftover step would have shown the panel again.
    Step(3);
    Tap(*Part<engine::Button>(*settings, "SettingsPanel/Panel/Close"));
    Wait(1);
    EXPECT_EQ(box->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(blackout->alpha(), 0.0f);
    EXPECT_FALSE(blackout->raycastTarget());
}

TEST_F(SettingsPanelTest, TheButtonHidesWhenTheLevelEnds) {
    SpawnSettings();
    auto image = Part<engine::Image>(*settings, "SettingsButton");
    Gorvane::UI::UIEventServices::CallOnLevelLose();
    EXPECT_FALSE(image->enabled());
    // Shown again by hand, so that the win has something to hide and is not passing on the result
    // of the loss.
    image->SetEnabled(true);
    Gorvane::UI::UIEventServices::CallOnLevelWin({});
    EXPECT_FALSE(image->enabled());
    // Once the HUD is gone the hub no longer reaches it.
    engine::Destroy(engine::Ptr<engine::GameObject>(&settings->gameObject()));
    Step();
    // Raising the event after the HUD is destroyed must reach no dead object, and the empty
    // handler list shows that the HUD removed its own subscription.
    Gorvane::UI::UIEventServices::CallOnLevelLose();
    EXPECT_TRUE(Gorvane::UI::UIEventServices::OnLevelLose.empty());
}

}  // namespace
}  // namespace level_view_test
