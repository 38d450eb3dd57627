/*
 * Moves small UI animations forward frame by frame and checks the values they leave behind: the
 * scale of a bouncing badge, the x offset of a sweeping shine, and the spin and layer opacity of a
 * loading overlay. Step and Wait advance the time, after which the tests read transforms, graphics
 * and step counters. The bounce and the shine run on bare objects built in the test, while the
 * loading tests spawn a whole overlay and look their parts up by path.
 */
#include <cmath>
#include <string>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"
#include "game/services/SceneTransfer.h"
#include "game/ui/LoadCircle.h"
#include "game/ui/Loading.h"
#include "game/ui/effects/Bouncer.h"
#include "game/ui/effects/ButtonShine.h"
#include "tests/game/hero/UnitFixture.h"

namespace hero_test {
namespace {

using Gorvane::UI::Bouncer;
using Gorvane::UI::ButtonShine;
using Gorvane::UI::Loading;

class UiEffectsTest : public UnitTest {};

// The lowest and highest scale over `seconds` of frames, and which came first.
struct Pulse {
    // The seeds lie outside the scales expected here, so the first sampled frame replaces both.
    float low = 10, high = -10;
    bool lowFirst = false;
};

TEST_F(UiEffectsTest, ABouncerPulsesWhileEnabledAndStopsWhereItIsWhenDisabled) {
    auto go = engine::GameObject::Create("Badge");
    go->AddComponent<Bouncer>();
    const auto pulse = [&](float seconds) {
        Pulse p;
        float lowAt = 0, highAt = 0;
        // The scale is read after Step, so a sample is what that frame produced; half a second
        // gives about 30 samples.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Step();
            const float x = go->transform().localScale().x;
            // The strict comparison keeps the time an extreme was first reached. A scale that
            // stays at 1 leaves both times at 0, and lowFirst is then false.
            if (x < p.low) p.low = x, lowAt = t;
            if (x > p.high) p.high = x, highAt = t;
        }
        p.lowFirst = lowAt < highAt;
        return p;
    };
    // Down to 0.9, up to 1.1, back to 1 in three eighths of a second, then a rest.
    const Pulse first = pulse(0.5f);
    EXPECT_NEAR(first.low, 0.9f, 1e-2f);
    EXPECT_NEAR(first.high, 1.1f, 1e-2f);
    EXPECT_TRUE(first.lowFirst);
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-4f);
    const Pulse rest = pulse(0.6f);
    EXPECT_NEAR(rest.low, 1.0f, 1e-4f);
    EXPECT_NEAR(rest.high, 1.0f, 1e-4f);
    const Pulse again = pulse(0.5f);
    EXPECT_NEAR(again.low, 0.9f, 1e-2f);
    // Switched off half way through a pulse, it stays where the pulse stopped.
    Wait(0.9f);
    const float mid = go->transform().localScale().x;
    // Without this the last check would prove little: at a scale of 1, a pulse that stopped and
    // one that was reset look the same.
    EXPECT_NE(mid, 1.0f);
    go->SetActive(false);
    Wait(1);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, mid);
}

TEST_F(UiEffectsTest, TheShineSweepsInFortyOneStepsThenRestsAndStartsAgain) {
    auto go = engine::GameObject::Create("Button");
    // The object stays off while its parts are added, so fillMask is already set when activation
    // starts the sweep.
    go->SetActive(false);
    const auto mask = go->AddComponent<engine::RawImage>();
    const auto shine = go->AddComponent<ButtonShine>();
    SetField(*shine, "fillMask", mask);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(mask->uvRect().x, -0.46f);
    int frames = 0;
    // Each step moves x by -0.025. After 40 steps x is -1.46 and after 41 it is -1.485, so the
    // limit of -1.48 ends the loop on the last step. The cap of 200 frames keeps a shine that
    // never moves from hanging the test.
    while (mask->uvRect().x > -1.48f && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(shine->SweepSteps(), 41);
    EXPECT_NEAR(mask->uvRect().x, -0.46f - 41 * 0.025f, 1e-5f);
    EXPECT_EQ(mask->uvRect().width, 1.0f) << "only the x moves";
    Wait(0.45f);
    EXPECT_NEAR(mask->uvRect().x, -0.46f - 41 * 0.025f, 1e-5f) << "resting";
    Wait(0.1f);
    // The extra 0.1 s is about 6 frames, so a small count shows that the counter went back to zero
    // instead of running on from 41.
    EXPECT_LE(shine->SweepSteps(), 5) << "started again from the start";
    EXPECT_GT(mask->uvRect().x, -0.46f - 5 * 0.025f);
    // Switched off and on, one sweep runs, not two.
    go->SetActive(false);
    go->SetActive(true);
    Step(10);
    // One sweep makes one step per frame. A second sweep left running from before the switch would
    // push the count past 10.
    EXPECT_EQ(shine->SweepSteps(), 10);
}

TEST_F(UiEffectsTest, ButtonShineWithoutAMaskDoesNothing) {
    auto go = engine::GameObject::Create("Button");
    const auto shine = go->AddComponent<ButtonShine>();
    Step(20);
    EXPECT_EQ(shine->SweepSteps(), 0);
    // A missing mask is an accepted setup, so it must not be logged as a problem either.
    EXPECT_EQ(_log.Problems(), 0);
}

class LoadingTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        // The overlay is asserted before Part dereferences it. Loading and LoadCircle are both
        // looked up on the same "Loading" object.
        overlay = Spawn<SceneTransfer>("Overlay/SceneTransfer");
        ASSERT_TRUE(overlay);
        loading = Part<Loading>(*overlay, "Loading");
        spinner = Part<LoadCircle>(*overlay, "Loading");
        ASSERT_TRUE(loading && spinner);
    }
    // A layer can be drawn by an Image or a RawImage, so both are tried. The name must belong to
    // an object that has one of them, because the second lookup is dereferenced unchecked.
    float Alpha(const char* layer) const {
        const std::string path = std::string("Loading/") + layer;
        if (const auto image = Part<engine::Image>(*overlay, path)) return image->alpha();
        return Part<engine::RawImage>(*overlay, path)->alpha();
    }

    engine::Ptr<SceneTransfer> overlay;
    engine::Ptr<Loading> loading;
    engine::Ptr<LoadCircle> spinner;
};

TEST_F(LoadingTest, ShowSpinsAtOnceAndFadesTheLayersInAMomentLater) {
    loading->Show();
    EXPECT_TRUE(spinner->IsRotating());
    Wait(0.15f);
    EXPECT_FLOAT_EQ(Alpha("Gradient"), 0.0f);
    Wait(0.4f);
    EXPECT_NEAR(Alpha("BackGradient"), 0.05f, 1e-4f);
    EXPECT_NEAR(Alpha("Back"), 0.1f, 1e-4f);
    EXPECT_NEAR(Alpha("Gradient"), 1.0f, 1e-4f);
    EXPECT_NEAR(Alpha("Front"), 0.1f, 1e-4f);
}

TEST_F(LoadingTest, TheGradientTurnsBackwardsUnlessInverse) {
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(inverse);
        SetField(*loading, "_inverse", inverse);
        SetField(*loading, "_duration", 2.0f);
        loading->Rotate();
        const auto& gradient = overlay->transform().Find("Loading/Gradient");
        // Read again in each pass, since the second pass starts from wherever the first one left
        // the gradient.
        const engine::Quaternion start = gradient->localRotation();
        Wait(0.5f);  // a quarter turn
        const engine::Quaternion expected = start * engine::Euler(0, 0, inverse ? 90.0f : -90.0f);
        // A quaternion and its negative describe the same rotation, hence the absolute value. A
        // turn the wrong way would end 180 degrees from the expected one and give a dot product of
        // 0.
        EXPECT_NEAR(std::abs(glm::dot(gradient->localRotation(), expected)), 1.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace hero_test
