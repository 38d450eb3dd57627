/*
 * Follows dropped items and grid tokens as they fly to a collect target, stepping simulated frames
 * to pin down the timing. SetTarget starts a delay of between 0.7 and 0.8 seconds; after it the
 * object flies towards a point three units above the target, gaining speed in steps, and is
 * switched off on arrival. The speeds read from Flight() are multiples of 50 units a second. The
 * last two tests cover the item's level label and its model, which move on their own.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/GameTypes.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/GridToken.h"
#include "game/lobby/ItemIndicator.h"
#include "game/lobby/ItemModelContainer.h"
#include "tests/support/EngineTest.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::BodyItem;
using Gorvane::Merge::CollectFlight;

// Dropped items and tokens in a level, away from the lobby.
class CollectFlightTest : public engine::testing::EngineTest {
protected:
    // The target is never moved from the origin, so the 3 in the height checks below is the hover
    // height itself.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
        target = engine::GameObject::Create("CollectTarget");
    }
    static engine::Ptr<BodyItem> Drop(const engine::Vector3& at) {
        const auto item =
            engine::Instantiate(engine::Resources::Load<engine::GameObject>("Merge/Items/Hander/Hander_1"));
        item->transform().SetPosition(at);
        return item->GetComponent<BodyItem>();
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame instead of cutting off: 0.76 seconds gives 45.6, then 46.1, so 46 frames.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::Ptr<engine::GameObject> target;
};

TEST_F(CollectFlightTest, AnItemWaitsThenFliesFasterAndFasterAndStopsAboveItsTarget) {
    const auto item = Drop({40, 0, 0});
    item->SetTarget(engine::Ptr<engine::Transform>(&target->transform()));
    EXPECT_FALSE(item->Indicator()->gameObject().activeSelf()) << "the label is hidden";
    Wait(0.7f);
    EXPECT_FALSE(item->Flight().collecting());
    EXPECT_EQ(item->transform().position(), engine::Vector3(40, 0, 0));
    Wait(0.1f);
    EXPECT_TRUE(item->Flight().collecting());
    EXPECT_FLOAT_EQ(item->Flight().speed(), 0.85f);
    EXPECT_LT(item->transform().position().x, 40.0f);
    Wait(1);
    ASSERT_FALSE(item->gameObject().activeSelf()) << "40 units at 42.5 a second and more: there in a second";
    EXPECT_LE(engine::Distance(item->transform().position(), target->transform().position()),
              CollectFlight::kArrivalDistance);
}

TEST_F(CollectFlightTest, ComingFromAboveTheItemStopsThreeUnitsOverTheTarget) {
    const auto item = Drop({0, 200, 0});
    item->SetTarget(engine::Ptr<engine::Transform>(&target->transform()));
    // The cap of 600 frames, 10 seconds, keeps a flight that never lands from hanging the test;
    // the assertion after the loop tells the two endings apart. The 197 units take under 5 seconds
    // even at the starting 42.5 a second, so the cap is ample.
    for (int i = 0; i < 600 && item->gameObject().activeSelf(); ++i)
        Step();
    ASSERT_FALSE(item->gameObject().activeSelf());
    EXPECT_GE(item->transform().position().y, 3.0f - 1e-4f) << "never below the hover point";
    EXPECT_LE(item->transform().position().y, 3.75f);
}

TEST_F(CollectFlightTest, TheSpeedRisesByATenthEveryFifthOfASecondUpToPastTwo) {
    const auto token = engine::GameObject::Create("Token")->AddComponent<Gorvane::Merge::GridToken>();
    // Even at 2.05 times 50 units a second, the 5 seconds below cover little more than 500 units,
    // so the token cannot arrive and cut the series of speeds short.
    token->transform().SetPosition({100000, 0, 0});  // far enough to fly for a while
    token->SetTarget(engine::Ptr<engine::Transform>(&target->transform()));
    std::vector<float> speeds{token->Flight().speed()};
    std::vector<float> changedAt;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Step();
        if (token->Flight().speed() != speeds.back()) {
            speeds.push_back(token->Flight().speed());
            changedAt.push_back(engine::Time::time());
        }
    }
    // Twelve rises of 0.1 take 0.85 to 2.05, which makes 13 values with the first. They need a
    // little over 3 of the 5 seconds, so the rest of the run shows that the speed has stopped
    // rising.
    ASSERT_EQ(speeds.size(), 13u) << "0.85, 0.95, ... 1.95, 2.05";
    EXPECT_NEAR(speeds.back(), 2.05f, 1e-4f);
    EXPECT_GE(changedAt.front(), 0.95f - 1e-4f);
    for (std::size_t i = 1; i < changedAt.size(); ++i)
        EXPECT_GE(changedAt[i] - changedAt[i - 1], 0.2f - 1e-4f);
    EXPECT_TRUE(token->gameObject().activeSelf());
}

TEST_F(CollectFlightTest, ADroppedItemTurnsAndBobsUntilItsFlightBegins) {
    const auto item = Drop({5, 0, 5});
    item->StartAnimation();
    Wait(1.2f);
    EXPECT_GT(item->transform().position().y, 2.5f);
    EXPECT_NE(item->transform().eulerAngles().y, 0.0f);
    item->SetTarget(engine::Ptr<engine::Transform>(&target->transform()));
    Wait(0.76f);
    // One frame covers 0.85 * 50 / 60, about 0.71 units, and the height closes the same share of
    // its gap as the whole path does. From a height of 2 the distance to the hover point is about
    // 7.14, so the item should rise by about 0.1.
    const float heightAtStart = item->transform().position().y;
    Step();
    // Flying towards a point three units up: the bob no longer pulls the height anywhere else.
    EXPECT_NEAR(item->transform().position().y,
                heightAtStart +
                    (3 - heightAtStart) *
                        std::min(1.0f, 0.85f * 50 / 60 /
                                           engine::Distance(engine::Vector3(5, heightAtStart, 5), {0, 3, 0})),
                0.05f);
}

TEST_F(CollectFlightTest, TheLevelLabelSlidesToAnAnchorAndBack) {
    const auto item = Drop({0, 0, 0});
    const auto label = item->Indicator();
    // Kept as a local position because the label returns to its place relative to its parent,
    // while the anchor is compared in world space.
    const engine::Vector3 home = label->transform().localPosition();
    const auto anchor = engine::GameObject::Create("Anchor");
    anchor->transform().SetPosition({3, 1, 2});
    label->SetAnchor(anchor->transform());
    Step(8);
    EXPECT_NEAR(engine::Distance(label->transform().position(), {3, 1, 2}), 0.0f, 1e-4f);
    label->ResetAnchor();
    Step(8);
    EXPECT_NEAR(engine::Distance(label->transform().localPosition(), home), 0.0f, 1e-4f);
    EXPECT_EQ(label->LevelText()->text(), "1");
}

TEST_F(CollectFlightTest, AModelCopyFliesShrinkingToAPointAndHidesThere) {
    const auto item = Drop({0, 0, 0});
    const auto model = item->ModelContainer();
    int landed = 0;
    model->MoveToPoint({0, 0, 10}, [&] { ++landed; });
    Wait(0.7f);
    EXPECT_EQ(landed, 0);
    // Together with the first wait this makes 0.8 seconds, so the move has to end after 0.7 and by
    // 0.8. The callback counts up, so a second call would fail the test too.
    Wait(0.1f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(model->gameObject().activeSelf());
    EXPECT_NEAR(model->transform().localScale().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace lobbytest
