/*
 * Checks a damage zone that opens a second after activation, hurts whoever is inside on a fixed
 * beat and also hurts on entry. The tests move enemies between a point inside and a point outside,
 * then read the health lost, the list of enemies held by the spell and the width of the visible
 * disc. Waits end between beats, so a hit can be put down to one cause.
 */
#include "game/hero/spells/JetpackArea.h"

#include "tests/game/hero/spells/SpellFightFixture.h"

namespace spells_test {
namespace {

using MainHero::JetpackArea;

class JetpackAreaTest : public SpellFightTest {
protected:
    void SetUp() override {
        SpellFightTest::SetUp();
        spell = Equip<JetpackArea>("Hero/Spells/JetpackArea", EnemyType::Jetpack);
        ASSERT_TRUE(spell);
        Wait(0.1f);
    }
    // The disc's scale is its diameter, so fully grown it equals twice the area radius.
    float DiscX() const { return spell->VisibleArea()->transform().localScale().x; }
    engine::Vector3 Inside() const { return HeroAt() + engine::Vector3{1, 0, 0}; }
    engine::Vector3 Outside() const { return HeroAt() + engine::Vector3{8, 0, 0}; }

    engine::Ptr<JetpackArea> spell;
};

TEST_F(JetpackAreaTest, TheFirstPeriodicHitComesAsTheZoneOpensAndThenEveryCooldown) {
    auto inside = Target(Inside());  // there before the zone opens
    auto dead = Target(Inside() + engine::Vector3{0, 0, 0.5f});
    dead->Neutralize();
    EXPECT_FLOAT_EQ(DiscX(), 0);
    spell->Activate(nullptr);
    // Hits of 4 are due at 1, 2 and 3 s. The checks fall at 0.95 (0 lost), 1.05 (4), 2.05 (8) and
    // 3.05 (12).
    Wait(0.95f);
    EXPECT_FLOAT_EQ(Lost(inside), 0) << "contacts count only once open";
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Lost(inside), 4) << "hit at the opening, before the disc has grown";
    EXPECT_LT(DiscX(), 2 * spell->AreaRadius());
    Wait(0.5f);
    EXPECT_FLOAT_EQ(DiscX(), 2 * spell->AreaRadius());
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Lost(inside), 8);
    spell->Activate(nullptr);  // open already: nothing changes
    Wait(1);
    EXPECT_FLOAT_EQ(Lost(inside), 12);
    EXPECT_FLOAT_EQ(Lost(dead), 0);
}

TEST_F(JetpackAreaTest, AnEntryHurtsAtOnceAndEveryReentryAgain) {
    spell->Activate(nullptr);
    Wait(1.1f);
    // Placed after the opening beat at 1 s. Both entries and their checks are over by 1.5 s,
    // before the beat at 2 s, so the 8 lost comes from two entries alone.
    auto enemy = Target(Outside());
    Wait(0.1f);
    enemy->transform().SetPosition(Inside());
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Lost(enemy), 4);
    enemy->transform().SetPosition(Outside());
    Wait(0.1f);
    EXPECT_TRUE(spell->Enemies().empty());
    enemy->transform().SetPosition(Inside());
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Lost(enemy), 8);
}

TEST_F(JetpackAreaTest, ClosingForgetsWhoWasInsideAndTheNextOpeningFindsThemAfresh) {
    auto stays = Target(Inside());
    spell->Activate(nullptr);
    Wait(1.1f);
    ASSERT_EQ(spell->Enemies().size(), 1u);
    spell->Diactivate();
    EXPECT_TRUE(spell->Enemies().empty());
    EXPECT_TRUE(spell->IgnoresCollision());
    // The one who walks away while it is closed is not hit at the next opening.
    stays->transform().SetPosition(Outside());
    Wait(0.6f);
    EXPECT_FLOAT_EQ(DiscX(), 0);
    // The first opening has already cost this enemy health, so the second is compared with the
    // loss so far and not with zero.
    const float before = Lost(stays);
    spell->Activate(nullptr);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(Lost(stays), before);
    EXPECT_TRUE(spell->Enemies().empty());
    spell->OnZoneComplated();
    EXPECT_FALSE(spell->IsActive());
}

}  // namespace
}  // namespace spells_test
