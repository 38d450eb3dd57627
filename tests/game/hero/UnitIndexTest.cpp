/*
 * Sends value events from a plain unit to a badge and checks the number and text the badge keeps,
 * its colour, and that it stops listening once disabled.
 */
#include "game/hero/UnitIndex.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "game/hero/AUnit.h"
#include "tests/game/hero/UnitFixture.h"

namespace hero_test {
namespace {

using Gorvane::Unit::PostType;
using Gorvane::Unit::UnitIndex;

class PlainUnit final : public Gorvane::Unit::AUnit {};

TEST_F(UnitTest, AUnitBadgeCountsItsUnitsEventsUntilDisabled) {
    auto unit = engine::GameObject::Create("Unit")->AddComponent<PlainUnit>();
    auto go = engine::GameObject::Create("Badge");
    auto text = go->AddComponent<engine::TextRenderer>();
    auto mesh = go->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(engine::Material::Create("Badge"));
    auto badge = go->AddComponent<UnitIndex>();
    // The badge is built by hand here, so its references are set by field name, before Init writes
    // the text.
    ASSERT_TRUE(engine::testing::SetField(*badge, "_indexText", text));
    ASSERT_TRUE(engine::testing::SetField(*badge, "_meshRenderer", mesh));

    // The pack carries the type first and the amount as an int second.
    auto post = [&](PostType type, int amount) {
        unit->DispatchEvent(Tolvic::Observer::ERespond(
            DispatchedType::PostData, Tolvic::Observer::Pack{std::any(type), std::any(amount)}));
    };
    badge->Init(3, unit);
    EXPECT_EQ(text->text(), "3");
    post(PostType::ValueUp, 2);
    EXPECT_EQ(badge->Value(), 5);
    EXPECT_EQ(text->text(), "5");
    // An amount of 0 takes the value from 5 to 0; it is not 5 - 0.
    post(PostType::ValueDown, 0);
    EXPECT_EQ(text->text(), "0");

    badge->UpdateState(true);
    badge->UpdateState(false);  // once safe it stays safe
    EXPECT_EQ(mesh->material()->GetColor(UnitIndex::kColorProperty), engine::Color::Green());

    badge->SetEnabled(false);
    // A badge that still listened would stand at 4 after this.
    post(PostType::ValueUp, 4);
    EXPECT_EQ(badge->Value(), 0);
}

}  // namespace
}  // namespace hero_test
