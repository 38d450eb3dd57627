/*
 * Shows amount texts through a manager, advances the engine clock in hundredths of a second and
 * reads back each text's wording, colour, alpha, position and place in the pool. The fixture
 * instantiates the manager from its template before a test, so those tests begin with a manager
 * that has shown nothing. Two tests build their own manager instead: one without a template, and
 * one for the plus-one texts, which must move and be reused in the same way. Time matters
 * throughout: a text counts as in use until its fade-out ends, and that decides whether the next
 * Show reuses it or adds another.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteAsset.h"
#include "game/GameTypes.h"
#include "game/level/AmountFx.h"
#include "game/level/AmountFxManager.h"
#include "game/level/PlusOneFx.h"
#include "game/level/PlusOneManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SetField.h"

namespace {

using engine::Color;
using engine::Ptr;

// The hero's amount texts, made from the game's own templates.
class AmountFxTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
        auto go = engine::Instantiate(engine::Resources::Load<engine::GameObject>("FX/AmountFxManager"));
        ASSERT_TRUE(go);
        manager = go->GetComponent<AmountFxManager>();
        ASSERT_TRUE(manager);
    }
    static engine::Text& TextOf(const Ptr<AmountFx>& fx) { return *fx->GetComponent<engine::Text>(); }
    // Adding 0.5 rounds to the nearest whole frame, since a float quotient may land just under it
    // and the cast would then drop a frame. Wait(0.25f) asks for 25 frames of 0.01 s.
    void Wait(float seconds) { Step(static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }

    Ptr<AmountFxManager> manager;
};

TEST_F(AmountFxTest, TextAndColourFollowTheValueIconAndDifficulty) {
    struct Case {
        float value;
        int sprite, difficulty;
        const char* text;
        Color color;
    };
    // Zero and negative values leave just the icon tag with its leading space; positive ones get a
    // plus sign, and 15000 is shortened to 15K while 1500 stays whole. Difficulty 0 gives white, 1
    // and 2 give yellow.
    const Case cases[] = {
        {0, 0, 0, " <sprite=0>", Color::White()},
        {1500, 0, 1, "+1500 <sprite=0>", Color::Yellow()},
        {15000, 3, 2, "+15K <sprite=3>", Color::Yellow()},
        {-4, 1, 0, " <sprite=1>", Color::White()},
    };
    for (const Case& c : cases) {
        manager->Show(c.value, c.sprite, c.difficulty);
        // No time passes between the shows, so the earlier texts are still in use and the newest
        // one is at the back of the pool.
        const Ptr<AmountFx> fx = manager->Pool().back();
        EXPECT_EQ(TextOf(fx).text(), c.text) << c.value;
        EXPECT_EQ(TextOf(fx).color(), c.color) << c.value;
    }
    // Another difficulty keeps the colour the text had.
    Wait(1);
    // One second outlasts the whole life of a text, so the next Show takes the front one again
    // instead of adding a fifth.
    Ptr<AmountFx> first = manager->Pool().front();
    // Red is a colour none of the cases sets. Finding it after difficulty 5 proves that the colour
    // was left alone.
    TextOf(first).SetColor(Color::Red());
    manager->Show(10, 0, 5);
    EXPECT_EQ(TextOf(first).text(), "+10 <sprite=0>");
    EXPECT_EQ(TextOf(first).color().r, 1.0f);
    EXPECT_EQ(TextOf(first).color().g, 0.0f);
}

TEST_F(AmountFxTest, ATextRisesFadesAndIsFreeAfterItsFadeOut) {
    manager->Show(100, 0, 0);
    const Ptr<AmountFx> fx = manager->Pool().front();
    EXPECT_TRUE(fx->IsShow());
    // Forcing the alpha to zero makes the value of 1 a quarter of a second later prove a fade-in,
    // not a leftover.
    TextOf(fx).SetAlpha(0);
    Wait(0.25f);
    EXPECT_NEAR(TextOf(fx).alpha(), 1.0f, 1e-4f);
    Wait(0.2f);
    EXPECT_NEAR(TextOf(fx).alpha(), 1.0f, 1e-4f);  // held
    // This brings the clock to 0.70 s, with the text still in use; 0.04 s later it must be free.
    // The life of a text therefore ends between 0.70 and 0.74 s.
    Wait(0.25f);
    EXPECT_TRUE(fx->IsShow());
    Wait(0.04f);
    EXPECT_FALSE(fx->IsShow());
    EXPECT_NEAR(TextOf(fx).alpha(), 0.0f, 1e-4f);
}

TEST_F(AmountFxTest, ThePoolGrowsOnlyWhenEveryTextIsInUse) {
    manager->Show(10, 0, 0);
    // At 0.35 s the first text is about halfway through its life, so the second Show cannot take
    // it and the pool grows to two.
    Wait(0.35f);
    manager->Show(20, 1, 0);
    ASSERT_EQ(manager->Pool().size(), 2u);
    Wait(0.8f);  // both have faded
    const Ptr<AmountFx> first = manager->Pool().front();
    EXPECT_FALSE(first->IsShow());
    EXPECT_FALSE(manager->Pool().back()->IsShow());
    manager->Show(30, 0, 0);
    EXPECT_EQ(manager->Pool().size(), 2u);
    // Both texts are free here and the front one is chosen. Its height must be reset as well, or
    // the new rise would start where the last one ended.
    EXPECT_TRUE(first->IsShow());
    EXPECT_EQ(TextOf(first).text(), "+30 <sprite=0>");
    EXPECT_NEAR(first->transform().localPosition().y, 0.0f, 0.02f);  // starts its rise from the bottom
    EXPECT_EQ(&first->transform().parent()->gameObject(), &manager->gameObject());
}

TEST_F(AmountFxTest, ADestroyedTextLeavesThePool) {
    manager->Show(10, 0, 0);
    Wait(1);
    // The text is destroyed from outside the manager, and the step lets that take effect. A size
    // of one after the next Show means the dead entry was dropped; had it stayed, there would be
    // two.
    engine::Destroy(&manager->Pool().front()->gameObject());
    Step();
    manager->Show(20, 0, 0);
    ASSERT_EQ(manager->Pool().size(), 1u);
    EXPECT_TRUE(manager->Pool().front()->IsShow());
}

TEST_F(AmountFxTest, TheIconSetHoldsTheCoinThenTheTokensInGridOrder) {
    const Ptr<AmountFx> fx = manager->Create();
    const Ptr<engine::SpriteAsset> icons = TextOf(fx).spriteAsset();
    ASSERT_TRUE(icons);
    // SpriteAt takes a position, so the order is part of what is checked: 0 is the Dna icon and 1
    // to 4 are the tokens.
    const char* expected[] = {"UI/Icons/Dna", "UI/Icons/TokenMonster", "UI/Icons/TokenMechanical",
                              "UI/Icons/TokenPlants", "UI/Icons/TokenNecromancy"};
    ASSERT_EQ(icons->sprites().size(), std::size(expected));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(engine::Resources::PathOf(*icons->SpriteAt(i)), expected[i]);
    // One past the end and one before the start must both give an empty pointer.
    EXPECT_FALSE(icons->SpriteAt(5));
    EXPECT_FALSE(icons->SpriteAt(-1));
}

TEST_F(AmountFxTest, AManagerWithoutTemplateShowsNothing) {
    auto bare = engine::GameObject::Create("bare")->AddComponent<AmountFxManager>();
    bare->Show(10, 0, 0);
    EXPECT_TRUE(bare->Pool().empty());
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
}

TEST_F(AmountFxTest, PlusOneTextsShareTheMotionAndKeepTheirText) {
    auto origin = engine::GameObject::Create("PlusOne");
    auto label = origin->AddComponent<engine::Text>();
    label->SetText("+1");
    auto plusOne = origin->AddComponent<PlusOneFx>();
    // SetField finds the member by its name and reports failure, so renaming the field stops the
    // test here.
    ASSERT_TRUE(engine::testing::SetField(*plusOne, "_text", label));
    auto plus = engine::GameObject::Create("PlusOnes")->AddComponent<PlusOneManager>();
    ASSERT_TRUE(engine::testing::SetField(*plus, "_textOrigin", plusOne));
    plus->Show();
    plus->Show();
    ASSERT_EQ(plus->Pool().size(), 2u);
    EXPECT_EQ(plus->Pool().front()->GetComponent<engine::Text>()->text(), "+1");
    EXPECT_TRUE(plus->Pool().front()->IsShow());
    // After 0.8 s both texts are free, so the third Show reuses one and the pool stays at two.
    Wait(0.8f);
    EXPECT_FALSE(plus->Pool().front()->IsShow());
    plus->Show();
    EXPECT_EQ(plus->Pool().size(), 2u);
}

}  // namespace
