/*
 * Spawns the damage number manager from its template under an otherwise empty unit and checks the
 * numbers it puts up: caption, placement, shrinking, reuse and independence from the unit's
 * motion. The tests feed hits in through Show, move time on with Wait or Step, and read the
 * results back from TextObjects.
 */
#include "game/hero/DamageText.h"

#include <unordered_set>

#include "engine/ui/Graphic.h"
#include "game/hero/DamageTextManager.h"
#include "tests/game/hero/UnitFixture.h"

namespace hero_test {
namespace {

using Gorvane::Unit::DamageText;
using Gorvane::Unit::DamageTextManager;

class DamageTextTest : public UnitTest {
protected:
    void SetUp() override {
        // Registers the game types, so it has to run before the template is spawned.
        UnitTest::SetUp();
        unit = engine::GameObject::Create("Unit");
        numbers = Spawn<DamageTextManager>("Units/DamageTextManager",
                                           engine::Ptr<engine::Transform>(&unit->transform()));
        ASSERT_TRUE(numbers);
    }
    static std::string Caption(const engine::Ptr<DamageText>& text) {
        return text->GetComponent<engine::Text>()->text();
    }

    engine::Ptr<engine::GameObject> unit;
    engine::Ptr<DamageTextManager> numbers;
};

TEST_F(DamageTextTest, ThreeHitsInOneFrameShowThreeNumbers) {
    numbers->Show(10);
    numbers->Show(12.5f);
    numbers->Show(50);
    const auto& texts = numbers->TextObjects();
    ASSERT_EQ(texts.size(), 3u);
    // A set drops duplicates, so three entries prove three separate objects and not one that was
    // captioned three times.
    EXPECT_EQ(std::unordered_set<engine::Ptr<DamageText>>(texts.begin(), texts.end()).size(), 3u);
    EXPECT_EQ(Caption(texts[0]), "-10");
    EXPECT_EQ(Caption(texts[1]), "-12.5");
    EXPECT_EQ(Caption(texts[2]), "-50");
    for (const auto& text : texts) {
        EXPECT_TRUE(text->IsShow());
        const engine::Transform& t = text->transform();
        EXPECT_EQ(t.parent().get(), &numbers->transform());
        const engine::Vector3 p = t.localPosition();
        EXPECT_GE(p.x, -0.5f);
        EXPECT_LE(p.x, 0.5f);
        EXPECT_GE(p.y, 0.35f);
        EXPECT_LE(p.y, 0.65f);
        EXPECT_EQ(p.z, 0.0f);
        // The tilt follows the sideways offset: x = 0.3 gives -30 degrees. DeltaAngle compares
        // around the circle, so an angle read back as 330 still matches.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(t.localEulerAngles().z, -100 * p.x), 0, 1e-3f);
        EXPECT_EQ(t.localScale(), engine::Vector3(1));
    }
}

TEST_F(DamageTextTest, ANumberShrinksAwayAndIsReused) {
    numbers->Show(7);
    const auto first = numbers->TextObjects().front();
    Wait(0.15f);
    EXPECT_TRUE(first->IsShow());
    Wait(0.15f);
    EXPECT_FALSE(first->IsShow());
    EXPECT_EQ(first->transform().localScale(), engine::Vector3(0));
    EXPECT_EQ(first->transform().localPosition(), engine::Vector3(0));
    numbers->Show(8);
    numbers->Show(9);
    ASSERT_EQ(numbers->TextObjects().size(), 2u);  // the free one first, then one more
    EXPECT_EQ(Caption(first), "-8");
}

TEST_F(DamageTextTest, ANumberStaysWhereTheHitLandedWhileTheUnitMoves) {
    numbers->Show(3);
    const auto text = numbers->TextObjects().front();
    const engine::Vector3 shown = text->transform().position();
    // The number hangs under the manager, which hangs under the unit, so its world position holds
    // only if the unit's motion is cancelled in each step.
    for (int i = 0; i < 5; ++i) {
        unit->transform().SetPosition({static_cast<float>(i), 0, 2.0f * static_cast<float>(i)});
        Step();
        EXPECT_LT(engine::Distance(text->transform().position(), shown), 1e-5f);
    }
}

TEST_F(DamageTextTest, WithoutATemplateAHitWarnsAndShowsNothing) {
    // Added directly instead of spawned, so no data has given this manager a template to copy
    // numbers from.
    auto bare = engine::GameObject::Create("Bare")->AddComponent<DamageTextManager>();
    bare->Show(5);
    EXPECT_TRUE(bare->TextObjects().empty());
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
}

}  // namespace
}  // namespace hero_test
