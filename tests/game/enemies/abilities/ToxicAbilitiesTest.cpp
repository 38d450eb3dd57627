/*
 * Checks the toxic throwers through the life of a damage area: marked on the ground, hit by a
 * thrown blob, perhaps covered by a puddle, then free for another throw. Some tests let an enemy's
 * ability create the areas, and one shows an area directly with a missile prefab. Health() tells
 * when an area hurts, IsShow() whether it is still taken, and the number of areas whether a throw
 * reused one. The waits add up along each test, so their order and lengths matter.
 */
#include "engine/render/Renderer.h"
#include "game/enemies/abilities/AMissile.h"
#include "game/enemies/abilities/DamageArea.h"
#include "game/enemies/abilities/DamageOnTime.h"
#include "game/enemies/abilities/ToxicPuddle.h"
#include "game/enemies/abilities/ToxicSpell.h"
#include "tests/game/enemies/abilities/AbilityFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Spell::AMissile;
using Gorvane::Unit::Characters::Spell::DamageArea;
using Gorvane::Unit::Characters::Spell::DamageOnTime;
using Gorvane::Unit::Characters::Spell::ToxicPuddle;
using Gorvane::Unit::Characters::Spell::ToxicSpell;

// Reads the marker's own renderer, which is not the same as IsShow(): once the blob has landed the
// marker is hidden while the area still counts as shown because of its puddle.
bool MarkerShown(const DamageArea& area) {
    return area.GetComponent<engine::MeshRenderer>()->enabled();
}

TEST_F(AbilityTest, AThrownAreaHurtsTheHeroOnceAndOnlyAfterItsBlobLands) {
    const auto enemy = Engage("Enemies/ToxicThrower", {2, 0, 12});
    const auto spell = SpellOf<ToxicSpell>(enemy);
    ASSERT_TRUE(spell);
    ASSERT_EQ(spell->Areas().size(), 1u) << "the first throw comes with the fight";
    const auto area = spell->Areas()[0];
    ExpectNear(area->transform().position(), HeroGround());
    Wait(0.4f);
    EXPECT_TRUE(MarkerShown(*area));
    EXPECT_FLOAT_EQ(area->Alpha(), DamageArea::kShownAlpha);
    Wait(0.7f);  // the blob is in the air, the marker has faded out
    EXPECT_FALSE(MarkerShown(*area));
    EXPECT_TRUE(area->IgnoreCollision());
    EXPECT_FLOAT_EQ(Health(), 100) << "the hero stands in the marked spot, but nothing has landed";
    Wait(0.4f);
    EXPECT_FLOAT_EQ(Health(), 90) << "the landing hurts";
    EXPECT_TRUE(area->IsShow()) << "its puddle lies there";
    EXPECT_FLOAT_EQ(area->Puddle()->transform().localScale().x, DamageArea::kPuddleScale);
    Wait(0.9f);
    EXPECT_FLOAT_EQ(Health(), 90) << "staying inside does nothing more";
}

TEST_F(AbilityTest, ThreeThrowsWithALongPuddleMakeThreeAreasAndTheFourthTakesTheFirstFreed) {
    const auto enemy = Engage("Enemies/ToxicThrower", {2, 0, 12});
    const auto spell = SpellOf<ToxicSpell>(enemy);
    ASSERT_TRUE(spell);
    spell->Diactivate();
    // Changed while the spell is off, so the old loop adds no throws of its own to the count of
    // areas.
    SetField(*spell, "_useAnimationEvents", true);  // one throw per Activate from here on
    Wait(1);
    spell->Activate();
    Wait(1);
    spell->Activate();
    ASSERT_EQ(spell->Areas().size(), 3u);
    // The first landed at 1.3 s; its puddle grows, lies 3 s and shrinks: free just before 5 s.
    Wait(3.25f);
    // Taken before the fourth throw, so index 0 still means the first area when its reuse is
    // checked.
    const auto areas = spell->Areas();
    EXPECT_FALSE(areas[0]->IsShow());
    EXPECT_TRUE(areas[1]->IsShow() && areas[2]->IsShow());
    spell->Activate();
    EXPECT_EQ(spell->Areas().size(), 3u);
    EXPECT_TRUE(areas[0]->IsShow()) << "the one free area is reused";
}

TEST_F(AbilityTest, AnAreaWithoutAPuddleHurtsOnlyAtItsImpactAndIsThenFree) {
    // The missile comes from the loaded prefab and is handed to the area as it is; no copy is made
    // here.
    const auto missile = engine::Resources::Load<engine::GameObject>("Enemies/Abilities/ToxinBullet")
                             ->GetComponent<AMissile>();
    auto thrower = engine::GameObject::Create("Thrower");
    thrower->transform().SetPosition({2, 1.5f, 12});
    const engine::Ptr<engine::Transform> spawn(&thrower->transform());
    struct Case {
        const char* what;
        bool autoHide;
    };
    // Two ways to have no lasting puddle: the area is told to hide by itself, or its puddle
    // reference is emptied. Both must behave alike.
    for (const Case& c : {Case{"auto-hide", true}, Case{"no puddle", false}}) {
        SCOPED_TRACE(c.what);
        auto area = Spawn<DamageArea>("Enemies/Abilities/ToxicArea");
        ASSERT_TRUE(area);
        if (c.autoHide)
            SetField(*area, "_useAutoHide", true);
        else
            SetField(*area, "_puddle", engine::Ptr<ToxicPuddle>());
        area->Init(missile, 10, 3);
        // Read anew for each case because the impact of the case before has already cost 10: 100
        // to 90 first, then 90 to 80.
        const float before = Health();
        // Away from the hero: it lands on nothing, and must not lie in wait for it.
        area->Show({12, 0.15f, 3}, spawn);
        Wait(1.5f);
        EXPECT_FALSE(area->IsShow()) << "free once its impact is over";
        EXPECT_TRUE(area->IgnoreCollision());
        MoveHero({12, 0, 3});
        Wait(0.3f);
        EXPECT_FLOAT_EQ(Health(), before) << "an unseen area does not hurt a hero walking in";
        // At the hero's feet: the impact hurts once.
        area->Show(HeroGround(), spawn);
        Wait(1.5f);
        EXPECT_FLOAT_EQ(Health(), before - 10);
        EXPECT_FALSE(area->IsShow());
        // Brings the hero back from {12, 0, 3}. The next case starts with a throw at that spot
        // which must land on nobody.
        MoveHero(kSpawn);
        Wait(0.1f);
    }
}

TEST_F(AbilityTest, AMarkingThrowerHitsWhereItsClipMarkedAndOnlyThere) {
    const auto enemy = Engage("Enemies/ToxicMarker", {2, 0, 12});
    const auto spell = SpellOf<DamageOnTime>(enemy);
    ASSERT_TRUE(spell);
    // Steps until the spell has a current area, for 300 steps or 5 s at most. It returns an empty
    // pointer when none came, so callers assert the result before using it.
    auto waitForMark = [&] {
        for (int i = 0; i < 300 && !spell->CurrentArea(); ++i)
            Step();
        return spell->CurrentArea();
    };
    // The clip's Punch marks the hero's spot, its Activate throws 0.9 s later.
    auto mark = waitForMark();
    ASSERT_TRUE(mark);
    ExpectNear(mark->transform().position(), HeroGround());
    MoveHero({12, 0, 3});
    // Long enough for the throw 0.9 s after the mark and for the blob's flight, so the health
    // check comes after the landing.
    Wait(1.6f);
    EXPECT_FALSE(spell->CurrentArea()) << "thrown";
    EXPECT_FLOAT_EQ(Health(), 100) << "the hero left the marked spot in time";
    mark = waitForMark();
    ASSERT_TRUE(mark);
    ExpectNear(mark->transform().position(), {12, 0.15f, 3});
    Wait(1.6f);
    EXPECT_FLOAT_EQ(Health(), 88) << "this time it stood still";

    // A mark not yet thrown at fades away when the ability stops.
    mark = waitForMark();
    ASSERT_TRUE(mark);
    // The area stops counting as shown at once, but its marker needs time to fade, hence the wait
    // before the renderer is checked.
    spell->Diactivate();
    EXPECT_FALSE(mark->IsShow());
    Wait(1);
    EXPECT_FALSE(MarkerShown(*mark));
}

TEST_F(AbilityTest, DiactivateStopsATimedThrowerAtOnceAndAToxicOneAfterItsWait) {
    // A toxic thrower's loop ends after its wait; activated again meanwhile, it is still one loop.
    auto wave = AddWave({{"Enemies/ToxicThrower", {2, 0, 12}}, {"Enemies/ToxicMarker", {-4, 0, 12}}});
    const auto marker = wave->Enemies()[1];
    const auto timed = SpellOf<DamageOnTime>(marker);
    // Both switches go off before the zone starts, so the marker enemy throws from its own timed
    // loop and not from its clip.
    SetField(*timed, "_useAnimationEvents", false);
    SetField(*marker->BehaviourController(), "_useAnimationEventAttack", false);
    StartZone();
    Fight();
    const auto toxic = SpellOf<ToxicSpell>(wave->Enemies()[0]);
    ASSERT_TRUE(toxic && timed);
    ASSERT_EQ(toxic->Areas().size(), 1u);
    ASSERT_EQ(timed->Areas().size(), 1u);
    Wait(0.2f);
    toxic->Diactivate();
    timed->Diactivate();
    Wait(0.1f);
    toxic->Activate();
    timed->Activate();
    // Only 0.3 s have passed since the first throws. The toxic loop picks up again without
    // throwing, while the timed one starts over and needs a second area because its first is still
    // in use.
    EXPECT_EQ(toxic->Areas().size(), 1u) << "its loop is still waiting";
    EXPECT_EQ(timed->Areas().size(), 2u) << "its loop was stopped: a new one throws at once";
    // Brings the time to about 2.6 s after the first throw, past one recharge. A second loop
    // started by Activate would have added a further area.
    Wait(2.3f);
    EXPECT_EQ(toxic->Areas().size(), 2u) << "one throw per recharge, not two loops";
    toxic->Diactivate();
    Wait(5);
    EXPECT_EQ(toxic->Areas().size(), 2u);
}

}  // namespace
}  // namespace enemy_test
