/*
 * Checks four small lobby widgets against the clock: the scrolling background, the text fader, the
 * dice and the message for locked cells. The tests sample a value at chosen moments of its
 * animation and compare it with the expected curve, so the waits within a test add up and cannot
 * be changed one by one. The fader is built from scratch with its own settings, while the others
 * are taken from the lobby scene.
 */
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Graphic.h"
#include "game/lobby/BackgroundTextureAnimator.h"
#include "game/lobby/Fader.h"
#include "game/lobby/LockCellMessage.h"
#include "game/lobby/UIDice.h"
#include "game/services/Services.h"
#include "tests/game/lobby/ShopFixture.h"
#include "tests/support/SetField.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::LockCellMessage;

class LobbyWidgetsTest : public ShopTest {
protected:
    static engine::Ptr<LockCellMessage> Message() { return engine::FindObjectOfType<LockCellMessage>(); }
    static engine::Ptr<engine::Image> MessageBack() {
        return Message()->transform().Find("Back")->gameObject().GetComponent<engine::Image>();
    }
    // Presses and releases on the same spot, a tap without a drag; the two calls step one frame
    // each.
    void TouchLockedCell() {
        Press(At(*CellAt(14)));
        Release(At(*CellAt(14)));
    }
};

TEST_F(LobbyWidgetsTest, TheBackgroundScrollsItsTextureWithoutWrapping) {
    const auto background = engine::FindObjectOfType<Gorvane::Merge::BackgroundTextureAnimator>();
    const auto image = background->GetComponent<engine::RawImage>();
    const float start = image->uvRect().x;
    Wait(1);
    EXPECT_NEAR(image->uvRect().x - start, 0.1f, 0.002f);
    Wait(14);
    // At 0.1 a second, 15 seconds give 1.5; an offset wrapped at 1 would read 0.5.
    EXPECT_NEAR(image->uvRect().x - start, 1.5f, 0.01f) << "past one texture width";
    EXPECT_FLOAT_EQ(image->uvRect().width, 2) << "only the offset moves";
}

TEST_F(LobbyWidgetsTest, AFaderPulsesItsTextBetweenItsBoundsWhileEnabled) {
    const auto owner = engine::GameObject::Create("Pulse");
    // Inactive while the fields are filled in, so the fader is first enabled with its text, speed
    // and bounds in place.
    owner->SetActive(false);
    const auto text = owner->AddComponent<engine::Text>();
    const auto fader = owner->AddComponent<Gorvane::Merge::Fader>();
    ASSERT_TRUE(engine::testing::SetField(*fader, "_text", text));
    ASSERT_TRUE(engine::testing::SetField(*fader, "_fadeSpeed", 0.5f));
    ASSERT_TRUE(engine::testing::SetField(*fader, "_maxFadeValue", 0.9f));
    ASSERT_TRUE(engine::testing::SetField(*fader, "_minFadeValue", 0.2f));
    ASSERT_TRUE(engine::testing::SetField(*fader, "_curve", engine::AnimationCurve::Linear(0, 0, 1, 1)));
    // Starts from 0 so that the 0.9 seen right after activation must come from the fader.
    text->SetAlpha(0);
    owner->SetActive(true);
    EXPECT_FLOAT_EQ(text->alpha(), 0.9f);
    // One way takes 0.5 s, so half of it on a linear curve gives 0.9 - 0.5 * 0.7 = 0.55. The full
    // way ends at 0.2, and another 0.5 s leads back to 0.9.
    Wait(0.25f);
    EXPECT_NEAR(text->alpha(), 0.55f, 0.03f) << "halfway down on the linear curve";
    Wait(0.25f);
    EXPECT_NEAR(text->alpha(), 0.2f, 0.03f);
    Wait(0.5f);
    EXPECT_NEAR(text->alpha(), 0.9f, 0.03f);
    owner->SetActive(false);
    const float held = text->alpha();
    Wait(0.3f);
    EXPECT_FLOAT_EQ(text->alpha(), held) << "no pulse once disabled";
}

TEST_F(LobbyWidgetsTest, TheDiceBouncesWhenTheMergeLevelScreenHasClosed) {
    const auto dice = engine::FindObjectOfType<Gorvane::Merge::UIDice>();
    // Raises the closing event by hand, so no screen has to be opened. The dice first shrinks to
    // 0.9, then overshoots to 1.1 and settles at 1.
    Services::CallOnScreenAnimationComplete();
    Wait(0.115f);
    EXPECT_NEAR(dice->transform().localScale().x, 0.9f, 0.02f);
    Wait(0.115f);
    EXPECT_NEAR(dice->transform().localScale().x, 1.1f, 0.02f);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(dice->transform().localScale().x, 1.0f);
}

TEST_F(LobbyWidgetsTest, TouchingALockedCellShowsTheMessageOnceUntilItHasFaded) {
    ASSERT_TRUE(CellAt(14)->IsNewBodyItem());
    EXPECT_FLOAT_EQ(MessageBack()->alpha(), 0);
    TouchLockedCell();
    EXPECT_TRUE(Message()->IsShow());
    Wait(0.5f);
    const float risen = MessageBack()->transform().localPosition().y;
    EXPECT_GT(risen, 0.0f);
    EXPECT_FLOAT_EQ(MessageBack()->alpha(), 0.5f);
    // A second touch while the message is up. A restart would put the label back at its starting
    // height, so being above the noted height shows that the first run went on.
    TouchLockedCell();
    Step();
    EXPECT_GT(MessageBack()->transform().localPosition().y, risen) << "not restarted";
    Wait(1.05f);
    EXPECT_TRUE(Message()->IsShow()) << "fading out";
    Wait(0.25f);
    EXPECT_FALSE(Message()->IsShow());
    EXPECT_FLOAT_EQ(MessageBack()->alpha(), 0);
    // Once the message has hidden itself, a touch has to start it again.
    TouchLockedCell();
    EXPECT_TRUE(Message()->IsShow());
}

}  // namespace
}  // namespace lobbytest
