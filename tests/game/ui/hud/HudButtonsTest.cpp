/*
 * Checks the upgrade and arena buttons of the HUD by level, stored progress and event.
 * SetLevelIndex is the starting point: it decides whether the upgrade button is hidden, shown,
 * marked with a dot or opened with its one-time tutorial. That tutorial announces itself through
 * UIEventServices, and the fixture counts those announcements so the tests can tell once from
 * twice. Completion is kept in PlayerPrefs, which is how a later HUD knows not to run the tutorial
 * again.
 */
#include "game/ui/hud/MetaButton.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/hud/ArenaButton.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace hud_test {
namespace {

using Gorvane::UI::MetaButton;
using Gorvane::UI::UIEventServices;

class HudButtonsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Subscribed before any test calls SetLevelIndex, because that call can already announce
        // the tutorial.
        UIEventServices::OnTutorShow += _onShow;
        UIEventServices::OnTutorCompleted += _onCompleted;
        UIEventServices::OnMetaTutor += _onMeta;
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the handlers hold its this pointer.
        // Left subscribed, they would be called on a destroyed object by a later test.
        UIEventServices::OnTutorShow -= _onShow;
        UIEventServices::OnTutorCompleted -= _onCompleted;
        UIEventServices::OnMetaTutor -= _onMeta;
        HudTest::TearDown();
    }
    engine::Ptr<MetaButton> Meta() const { return Hud<MetaButton>("Buttons/MetaButton"); }
    engine::Ptr<engine::Image> MetaImage() const { return Hud<engine::Image>("Buttons/MetaButton"); }
    engine::Ptr<engine::Button> MetaClick() const { return Hud<engine::Button>("Buttons/MetaButton"); }

    int shows = 0, completions = 0, metaOn = 0, metaOff = 0;

private:
    // Kept as members so that TearDown removes the same delegate objects that SetUp added.
    engine::Delegate<void()> _onShow{[this] { ++shows; }};
    engine::Delegate<void()> _onCompleted{[this] { ++completions; }};
    // The conditional yields the counter itself, not a copy, so the increment lands on the chosen
    // member.
    engine::Delegate<void(bool)> _onMeta{[this](bool on) { ++(on ? metaOn : metaOff); }};
};

TEST_F(HudButtonsTest, BelowItsLevelTheUpgradeButtonIsInvisibleAndStaysSo) {
    hud->SetLevelIndex(4, 0);
    EXPECT_TRUE(Meta()->IsPermanentlyHidden());
    EXPECT_FLOAT_EQ(MetaImage()->alpha(), 0);
    EXPECT_FALSE(MetaClick()->interactable());
    // Both events normally bring the button back. Below its level it has to ignore them, so they
    // are raised here before the opacity is checked again.
    UIEventServices::CallOnShowBoss(false);
    UIEventServices::CallOnHideShop();
    Wait(0.6f);
    EXPECT_FLOAT_EQ(MetaImage()->alpha(), 0);
    EXPECT_FALSE(MetaClick()->interactable());
    EXPECT_EQ(shows, 0);
}

TEST_F(HudButtonsTest, AtItsLevelTheTutorialRunsOnceAndOneClickCompletesIt) {
    const auto blackout = Hud<engine::Image>("Tutor/Blackout");
    const auto message = HudObject("Buttons/MetaButton/TutorMessage");
    const auto hand = Hud<engine::Image>("HandTutor/Hand");
    // Five is the first level with the tutorial. Everything up to the wait is checked at once, so
    // the announcements and the message must come from within this call.
    hud->SetLevelIndex(5, 0);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(metaOn, 1);
    EXPECT_TRUE(Meta()->IsTutor());
    EXPECT_TRUE(message->activeSelf());
    EXPECT_EQ(Hud<engine::Canvas>("Tutor")->sortingOrder(), -1);
    Wait(0.55f);
    EXPECT_NEAR(blackout->alpha(), 0.95f, 1e-4f);
    // The hand belongs to another part of the HUD and fades because it answers the same
    // announcement.
    EXPECT_FLOAT_EQ(hand->alpha(), 0);

    MetaClick()->Press();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(metaOff, 1);
    // The fallback of 0 means a 1 can only come from the click having stored it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MetaButton::kTutorKey, 0), 1);
    MetaClick()->Press();  // the tutorial is over: a second click announces nothing
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Meta()->IsTutor());
    Wait(0.55f);
    EXPECT_FALSE(blackout->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hand->alpha(), 1);
    EXPECT_FALSE(message->activeSelf());

    // Level 5 played again: no tutorial.
    auto again = Spawn<Gorvane::UI::UIProvider>("UI/Hud/Hud");
    again->SetLevelIndex(5, 0);
    // A fresh HUD has no memory of the click, so the unchanged count shows that the stored flag
    // was read.
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(Part<MetaButton>(*again, "Buttons/MetaButton")->IsTutor());
}

TEST_F(HudButtonsTest, PlayStartedDuringTheTutorialLiftsTheBlackout) {
    const auto blackout = Hud<engine::Image>("Tutor/Blackout");
    hud->SetLevelIndex(5, 0);
    Wait(0.55f);
    UIEventServices::CallOnStartLevel();
    Wait(0.55f);
    EXPECT_FALSE(blackout->gameObject().activeSelf());
    EXPECT_FALSE(HudObject("Buttons/MetaButton")->activeSelf());
    // Starting play closes the tutorial without the click, so nothing is stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MetaButton::kTutorKey, 0), 0) << "not completed: shown again next time";
}

TEST_F(HudButtonsTest, TheDotShowsFromFifteenDoctors) {
    // The two values on either side of the limit. Each pass stores the count before it spawns a
    // HUD of its own, so no state is carried over from the pass before.
    for (const int doctors : {14, 15}) {
        SCOPED_TRACE(doctors);
        engine::PlayerPrefs::SetInt("DoctorsCount", doctors);
        auto ui = Spawn<Gorvane::UI::UIProvider>("UI/Hud/Hud");
        ui->SetLevelIndex(6, 0);
        EXPECT_EQ(Part<MetaButton>(*ui, "Buttons/MetaButton")->UsesNotification(), doctors >= 15);
        EXPECT_EQ(Part<engine::Image>(*ui, "Buttons/MetaButton/Notification")->enabled(), doctors >= 15);
    }
}

TEST_F(HudButtonsTest, TheBossFlyByFadesBothButtonsOutAndIn) {
    hud->SetLevelIndex(6, 0);
    const auto arenaImage = Hud<engine::Image>("Buttons/ArenaButton");
    const auto arena = Hud<engine::Button>("Buttons/ArenaButton");
    UIEventServices::CallOnShowBoss(true);
    Wait(0.55f);
    EXPECT_FLOAT_EQ(MetaImage()->alpha(), 0);
    EXPECT_FLOAT_EQ(arenaImage->alpha(), 0);
    // A button faded to zero could still be clicked, so it must also stop being interactable until
    // it is back.
    EXPECT_FALSE(MetaClick()->interactable());
    UIEventServices::CallOnShowBoss(false);
    Wait(0.55f);
    EXPECT_FLOAT_EQ(MetaImage()->alpha(), 1);
    EXPECT_FLOAT_EQ(arenaImage->alpha(), 1);
    EXPECT_TRUE(MetaClick()->interactable());
    EXPECT_FALSE(arena->interactable()) << "the arena button only shows";

    UIEventServices::CallOnStartLevel();
    Wait(0.55f);
    // Play removes the buttons by switching their objects off, which goes further than the fade of
    // the fly-by.
    EXPECT_FALSE(HudObject("Buttons/MetaButton")->activeSelf());
    EXPECT_FALSE(HudObject("Buttons/ArenaButton")->activeSelf());
}

TEST_F(HudButtonsTest, OnTheFirstLevelTheButtonHasNoPicture) {
    hud->SetLevelIndex(1, 0);
    // Here the image itself is disabled, whereas at level 4 the button is hidden by an opacity of
    // 0.
    EXPECT_FALSE(MetaImage()->enabled());
    EXPECT_FALSE(Meta()->IsAvailable());
}

}  // namespace
}  // namespace hud_test
