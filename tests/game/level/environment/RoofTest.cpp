/*
 * Walks the real hero into and out of roof triggers and checks that physics contact, not a direct
 * call, starts the fades. Moving the hero's rigidbody and stepping two frames lets the trigger
 * report the contact and the roof react; the tests then wait for the fade to finish. One roof
 * switches its renderer off once it is transparent, while the other is hidden and shown by two
 * separate triggers.
 */
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/hero/PlayerHero.h"
#include "game/level/environment/AlphaRoof.h"
#include "game/level/environment/Roof.h"
#include "tests/game/level/LevelViewFixture.h"

namespace level_view_test {
namespace {

using Gorvane::Level::Environment::AlphaRoof;
using Gorvane::Level::Environment::Roof;

// Far enough from the roof at the origin to be clear of its trigger, yet still over the floor,
// which reaches 100 units each way.
constexpr engine::Vector3 kOutside{30, 0, 0};
constexpr engine::Vector3 kUnder{0, 0, 0};

// The hero from its template on a floor, walked in and out of a roof's trigger.
class RoofTest : public LevelViewTest {
protected:
    void SetUp() override {
        LevelViewTest::SetUp();
        auto floor = engine::GameObject::Create("Floor");
        floor->SetLayer(6);
        // A box one unit high centred at -0.5 has its top at height 0, where the hero stands.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        hero = Spawn<Gorvane::Unit::MainHero::PlayerHero>("Hero/PlayerHero");
        ASSERT_TRUE(hero);
        // The hero leaves the origin before the roof appears there, so no test begins with a
        // contact already under way.
        Move(kOutside);
        roof = Spawn<Roof>("Environment/Roof");
        ASSERT_TRUE(roof);
        mesh = Part<engine::Renderer>(*roof, "Mesh");
        Step(3);
    }
    void Move(const engine::Vector3& to) {
        hero->GetComponent<engine::Rigidbody>()->SetPosition(to);
        Step(2);
    }
    float BaseAlpha() const { return mesh->sharedMaterial()->GetColor("_BaseColor").a; }

    engine::Ptr<Gorvane::Unit::MainHero::PlayerHero> hero;
    engine::Ptr<Roof> roof;
    engine::Ptr<engine::Renderer> mesh;
};

TEST_F(RoofTest, TheRoofFadesAwayWhileTheHeroIsUnderIt) {
    const engine::Color color = mesh->sharedMaterial()->GetColor("_BaseColor");
    EXPECT_FLOAT_EQ(roof->Alpha(), 1.0f);
    Move(kUnder);
    EXPECT_LT(roof->Alpha(), 1.0f);
    // While the fade runs the renderer must stay on, or the roof would vanish at once. It goes off
    // only when the alpha has reached zero.
    EXPECT_TRUE(mesh->enabled());
    Wait(0.4f);
    EXPECT_FLOAT_EQ(BaseAlpha(), 0.0f);
    EXPECT_FALSE(mesh->enabled());
    // Only the alpha changes.
    const engine::Color faded = mesh->sharedMaterial()->GetColor("_BaseColor");
    EXPECT_EQ(engine::Vector3(faded.r, faded.g, faded.b), engine::Vector3(color.r, color.g, color.b));

    Move(kOutside);
    // Two frames after leaving, the renderer is already on again; otherwise the fade back in would
    // not be seen.
    EXPECT_TRUE(mesh->enabled());
    EXPECT_GT(roof->Alpha(), 0.0f);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(BaseAlpha(), 1.0f);
    EXPECT_TRUE(mesh->enabled());
}

// In and out again within the fade: the fade-out's end must not switch the roof off afterwards.
TEST_F(RoofTest, AQuickEnterAndLeaveNeverLeavesTheRoofInvisible) {
    Move(kUnder);
    // Leaves the fade-out unfinished when the hero walks out; the long wait then covers the moment
    // at which it would have ended.
    Step(3);
    Move(kOutside);
    Wait(1);
    EXPECT_TRUE(mesh->enabled());
    EXPECT_FLOAT_EQ(BaseAlpha(), 1.0f);
}

TEST_F(RoofTest, OtherBodiesLeaveTheRoofAlone) {
    auto crate = engine::GameObject::Create("Crate");
    // Built outside the trigger and moved in later, so that the crate makes a real entry just as
    // the hero does.
    crate->transform().SetPosition(kOutside + engine::Vector3(0, 1, 5));
    crate->AddComponent<engine::BoxCollider>();
    auto body = crate->AddComponent<engine::Rigidbody>();
    Step(2);
    body->SetPosition({0, 1, 0});
    Wait(1);
    EXPECT_TRUE(mesh->enabled());
    EXPECT_FLOAT_EQ(BaseAlpha(), 1.0f);
}

TEST_F(RoofTest, TheHeroCrossingAnAlphaRoofsTriggersHidesAndShowsIt) {
    auto alpha = Spawn<AlphaRoof>("Environment/AlphaRoof");
    ASSERT_TRUE(alpha);
    alpha->transform().SetPosition({0, 0, 40});
    Step(2);
    // The walk goes along z towards the roof at 40. At 31 the hero touches neither trigger, at 33
    // the exit trigger and at 35 the enter trigger, so coming in it meets exit first and going out
    // it meets exit last.
    Move({0, 0, 40 - 9});  // outside both triggers
    Move({0, 0, 40 - 7});  // through the exit trigger: nothing to show
    EXPECT_FALSE(alpha->IsHidden());
    Move({0, 0, 40 - 5});  // through the enter trigger
    EXPECT_TRUE(alpha->IsHidden());
    Move({0, 0, 40});
    Wait(0.5f);
    EXPECT_FLOAT_EQ(alpha->Alpha(), 0.0f);
    Move({0, 0, 40 - 5});  // on the way out the enter trigger changes nothing
    EXPECT_TRUE(alpha->IsHidden());
    Move({0, 0, 40 - 7});
    EXPECT_FALSE(alpha->IsHidden());
    Wait(0.5f);
    EXPECT_FLOAT_EQ(alpha->Alpha(), 1.0f);
}

}  // namespace
}  // namespace level_view_test
