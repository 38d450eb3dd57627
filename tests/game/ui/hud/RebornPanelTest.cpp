/*
 * Follows the revive offer from the hero's death through dimming, panel and countdown to one of
 * its ends: time runs out, the player skips, or a video revives the hero. The fixture kills the
 * hero, then steps frames until the offer is reported, which is the moment the countdown starts
 * and from which later waits are measured. What the panel did is read from its phase, its widgets,
 * the counted events and the SDK's own lists of tracked events and ad requests. Several tests wait
 * past the full ten seconds at the end, to show that a decided offer doesn't decide again.
 */
#include "game/ui/hud/RebornPanel.h"

#include <string>
#include <vector>

#include "engine/platform/Tessik.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/ui/hud/UIProvider.h"
#include "tests/game/hero/HeroFixture.h"

namespace hero_test {
namespace {

using Gorvane::UI::RebornPanel;
using Phase = RebornPanel::Phase;

// The revive offer over the small test level: its hero dies for real.
class RebornPanelTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        InitHero();
        auto hud = Spawn<Gorvane::UI::UIProvider>("UI/Hud/Hud");
        ASSERT_TRUE(hud);
        panel = Part<RebornPanel>(*hud, "RebornPanel");
        timer = Part<engine::Text>(*hud, "RebornPanel/Panel/Timer");
        blackout = Part<engine::Image>(*hud, "RebornPanel/Blackout");
        reborn = Part<engine::Button>(*hud, "RebornPanel/Panel/RebornButton");
        skip = Part<engine::Button>(*hud, "RebornPanel/Panel/SkipButton");
        notice = Part<engine::Image>(*hud, "RebornPanel/Panel/NoAds");
        ASSERT_TRUE(panel && timer && blackout && reborn && skip && notice);
        Wait(0.5f);  // the panel finds the level manager
    }
    // Counts an event when both its name and the placement inside its arguments match, so rewarded
    // offers for other placements don't disturb the number.
    int Offers() const {
        int n = 0;
        for (const TessikEvent& e : Tessik::trackedEvents())
            n += e.name == "trackRewardedOffer" && e.args.find("reborn_player") != std::string::npos;
        return n;
    }
    int RevivesRequested() const {
        int n = 0;
        for (const TessikAdRequest& r : Tessik::adRequests())
            n += r.placement == "reborn_player";
        return n;
    }
    // The hero dies and the offer comes up (1 s, the dimming, the panel) in frames of `dt`, up to the
    // frame the countdown starts in.
    void DieAndOffer(float dt = 1.0f / 60.0f) {
        // The damage is far above what the hero can take, so one hit kills. The frame cap ends the
        // loop if the offer never comes: 600 frames are 10 s at the default step.
        hero->TakeDamage(1e6f);
        for (int frame = 0; frame < 600 && Offers() == 0; ++frame)
            Step(1, dt);
        ASSERT_EQ(Offers(), 1);
        ASSERT_EQ(panel->CurrentPhase(), Phase::Offered);
    }
    float PanelScale() const { return panel->transform().Find("Panel")->localScale().x; }

    engine::Ptr<RebornPanel> panel;
    engine::Ptr<engine::Text> timer;
    engine::Ptr<engine::Image> blackout;
    engine::Ptr<engine::Button> reborn;
    engine::Ptr<engine::Button> skip;
    engine::Ptr<engine::Image> notice;
};

// The times add up from the death: at 0.95 s the screen is still clear, at 1.55 s it is dimmed to
// 0.95 while the panel is still growing, and at 1.95 s the panel stands at 1 and the offer has
// been reported.
TEST_F(RebornPanelTest, TheOfferDimsThenScalesInThenIsReportedWithTheFullTime) {
    EXPECT_FLOAT_EQ(blackout->alpha(), 0);
    EXPECT_FLOAT_EQ(PanelScale(), 0);
    hero->TakeDamage(1e6f);
    EXPECT_EQ(Count("ui player dead"), 1);
    Wait(0.95f);
    EXPECT_FLOAT_EQ(blackout->alpha(), 0) << "a second before the screen dims";
    Wait(0.6f);
    EXPECT_NEAR(blackout->alpha(), 0.95f, 1e-4f);
    EXPECT_EQ(timer->text(), "10");
    EXPECT_LT(PanelScale(), 1);
    EXPECT_EQ(Offers(), 0) << "reported once the panel is in";
    Wait(0.4f);
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    EXPECT_EQ(Offers(), 1);
}

TEST_F(RebornPanelTest, TheCountdownShowsWholeSecondsWithHalvesToEven) {
    // Quarter-second frames: each frame's label, as the seconds left go 10, 9.75, 9.5, ...
    DieAndOffer(0.25f);
    // The first label belongs to the frame the countdown starts in, with the full ten seconds
    // left; the loop adds six more, down to 8.5 s. A quarter is exact in binary, so the halves are
    // really met: 9.5 goes to the even 10 and 8.5 to the even 8, where rounding halves up would
    // show 9.
    std::vector<std::string> labels{timer->text()};
    for (int frame = 0; frame < 6; ++frame) {
        Step(1, 0.25f);
        labels.push_back(timer->text());
    }
    // 9.5 s left shows 10, 8.5 s left shows 8.
    EXPECT_EQ(labels, (std::vector<std::string>{"10", "10", "10", "9", "9", "9", "8"}));
}

TEST_F(RebornPanelTest, RunningOutFailsTheLevelOnceAfterThePanelHides) {
    DieAndOffer();
    // Just short of ten seconds nothing is lost yet. At 10.2 s the offer is decided but the loss
    // is still held back for the hide, and at 10.6 s the loss is there.
    Wait(9.9f);
    EXPECT_EQ(Count("level lost"), 0);
    Wait(0.3f);
    EXPECT_EQ(timer->text(), "0");
    EXPECT_EQ(panel->CurrentPhase(), Phase::Decided);
    EXPECT_FALSE(reborn->interactable());
    EXPECT_EQ(Count("level lost"), 0) << "0.35 s after the hide";
    Wait(0.4f);
    EXPECT_EQ(Count("level lost"), 1);
    EXPECT_EQ(Count("level lose"), 1);
    EXPECT_FLOAT_EQ(PanelScale(), 0);
    // A tap that comes too late asks for no video.
    reborn->Press();
    // Calling the handler directly goes round the button's own interactable check, so the panel
    // itself has to refuse a tap after its decision.
    panel->OnReborn();
    Wait(2);
    EXPECT_EQ(RevivesRequested(), 0);
    EXPECT_EQ(Count("player reborn"), 0);
}

TEST_F(RebornPanelTest, SkippingFailsTheLevelOnceAndTheCountdownStops) {
    DieAndOffer();
    skip->Press();
    // A skip loses the level at once, unlike the timeout, which waits for the panel to hide. The
    // second press must change nothing, and the 12 s outlast a countdown of ten.
    EXPECT_EQ(Count("level lost"), 1);
    skip->Press();
    Wait(12);
    EXPECT_EQ(Count("level lost"), 1);
    EXPECT_EQ(Count("level lose"), 1);
}

TEST_F(RebornPanelTest, AWatchedVideoRevivesOnceAndTheCountdownWaitsForIt) {
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    // A three-second video leaves room to look at the pending state at 2.5 s and at the revival at
    // 3.5 s.
    Tessik::SetAdDuration(3);
    DieAndOffer();
    reborn->Press();
    EXPECT_EQ(panel->CurrentPhase(), Phase::VideoPending);
    EXPECT_FALSE(reborn->interactable());
    EXPECT_FALSE(skip->interactable());
    // The label is kept from the moment of the press. If the countdown ran on behind the video, it
    // would read about two seconds less after the wait.
    const std::string shown = timer->text();
    // Both buttons are off while the video is pending, so these presses neither lose the level nor
    // ask for a second video.
    skip->Press();
    reborn->Press();
    Wait(2.5f);
    EXPECT_EQ(timer->text(), shown) << "the offer's time stands still behind the video";
    EXPECT_EQ(RevivesRequested(), 1);
    EXPECT_EQ(Count("level lost"), 0);
    Wait(1);
    EXPECT_EQ(Count("player reborn"), 1);
    EXPECT_FALSE(hero->IsDeath());
    EXPECT_TRUE(hero->gameObject().activeSelf());
    // Past the ten seconds of the offer, a countdown left running by the revival would show up
    // here as a lost level.
    Wait(12);
    EXPECT_EQ(Count("level lost"), 0);
    EXPECT_EQ(Count("player reborn"), 1);
    EXPECT_FLOAT_EQ(PanelScale(), 0);
}

TEST_F(RebornPanelTest, AFailedVideoFlashesTheNoticeAndTheOfferGoesOn) {
    Tessik::SetAdPolicy(TessikAdPolicy::Fail);
    DieAndOffer();
    reborn->Press();
    // The failure puts the panel back into its offered phase with both buttons live, so the player
    // can try again or skip.
    Wait(1.3f);
    EXPECT_EQ(panel->CurrentPhase(), Phase::Offered);
    EXPECT_TRUE(reborn->interactable());
    EXPECT_TRUE(skip->interactable());
    Wait(0.3f);
    EXPECT_GT(notice->alpha(), 0.3f);
    EXPECT_EQ(Count("player reborn"), 0);
    // The countdown goes on from where the video stopped it, so less than ten seconds are left and
    // this wait covers them.
    Wait(10);
    EXPECT_EQ(Count("level lost"), 1) << "then the time runs out";
}

TEST_F(RebornPanelTest, TheReviveButtonPulsesAgainAndAgainUntilTheOfferIsDecided) {
    DieAndOffer();
    // Pulses reaching 1.15 in the next two seconds (one pulse and its rest take a little over a second).
    int peaks = 0;
    // Remembers whether the last frame was above the threshold, so a pulse that stays high for
    // several frames counts once, on the frame it rises past 1.12.
    bool high = false;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float x = reborn->transform().localScale().x;
        if (x > 1.12f && !high) ++peaks;
        high = x > 1.12f;
    }
    EXPECT_EQ(peaks, 2);
    skip->Press();
    // The pulse stops where it stands when the offer is decided; the scale is compared with this
    // value and not with 1.
    const float stopped = reborn->transform().localScale().x;
    Wait(2);
    EXPECT_FLOAT_EQ(reborn->transform().localScale().x, stopped);
}

}  // namespace
}  // namespace hero_test
