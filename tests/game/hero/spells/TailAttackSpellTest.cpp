/*
 * Runs the tail attack spell against an enemy 12 units in front of the hero and checks when its
 * tails strike, where they stand and whom they hurt. Watch steps the game and turns the tails'
 * animator states into lists of strike start times, which the tests compare with the expected
 * schedule. The clock and those lists belong to the fixture and carry over from one Watch call to
 * the next, so a later call adds to what an earlier one recorded.
 */
#include "game/hero/spells/TailAttackSpell.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "game/hero/spells/AttackFieldOfView.h"
#include "game/hero/spells/DamageTail.h"
#include "tests/game/hero/spells/SpellFightFixture.h"

namespace spells_test {
namespace {

using MainHero::DamageTail;
using MainHero::TailAttackSpell;

class TailAttackSpellTest : public SpellFightTest {
protected:
    void SetUp() override {
        SpellFightTest::SetUp();
        spell = Equip<TailAttackSpell>("Hero/Spells/TailAttack", EnemyType::TailSkeleton);
        ASSERT_TRUE(spell && spell->AttackFieldOfView());
        enemy = Target(HeroAt() + engine::Vector3{0, 0, 12});
    }
    static bool Striking(const DamageTail& tail) {
        return tail.Animator()->GetCurrentAnimatorStateInfo(0).IsName("Attack");
    }
    // Game times at which a tail went into its strike, per tail.
    void Watch(float seconds) {
        // The tail list is read anew every frame because it grows while the spell runs. A new tail
        // starts as not striking here, so one first seen in mid-strike still counts as a strike.
        WaitEach(seconds, [&] {
            now += kFrame;
            const auto& tails = spell->Tails();
            shows.resize(tails.size());
            striking.resize(tails.size(), false);
            for (std::size_t i = 0; i < tails.size(); ++i) {
                const bool s = tails[i] && Striking(*tails[i]);
                // Recording just the change into the strike gives one entry per strike, however
                // many frames the clip lasts.
                if (s && !striking[i]) shows[i].push_back(now);
                striking[i] = s;
            }
        });
    }

    engine::Ptr<TailAttackSpell> spell;
    engine::Ptr<Enemy> enemy;
    float now = 0;
    std::vector<std::vector<float>> shows;
    std::vector<bool> striking;
};

TEST_F(TailAttackSpellTest, TailsComeOneAfterAnotherAndTheNextStrikeWaitsForTheLastToSink) {
    spell->Activate(enemy);
    Watch(6);
    ASSERT_EQ(spell->Tails().size(), 3u);
    ASSERT_EQ(shows.size(), 3u);
    const float tol = 2.5f * kFrame;
    // First strike after the start delay, 0.2 s apart.
    for (std::size_t i = 0; i < 3; ++i) {
        // Two strikes are demanded here because the loop further down reads shows[i][1].
        ASSERT_GE(shows[i].size(), 2u) << i;
        EXPECT_NEAR(shows[i][0], 1.0f + 0.2f * static_cast<float>(i), tol) << i;
    }
    // The last tail sinks 0.95 s after it rose; the cooldown of 2 s runs from there, then 0.1 s apart.
    const float next = 1.4f + 0.95f + 2.0f;
    // The second round is due at 1.4 + 0.95 + 2.0 = 4.35 s, then 4.45 s and 4.55 s, well inside
    // the 6 s watched.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(shows[i][1], next + 0.1f * static_cast<float>(i), tol) << i;
}

TEST_F(TailAttackSpellTest, EveryTailPointIsOnTheGroundInTheSquareInSightAndWithinReach) {
    spell->Activate(enemy);
    const auto& cone = *spell->AttackFieldOfView();
    // Counts the tails looked at, so the test cannot pass on a run in which nothing struck.
    int checked = 0;
    WaitEach(12, [&] {
        for (const auto& tail : spell->Tails()) {
            if (!tail || !Striking(*tail)) continue;
            const engine::Vector3 p = tail->transform().position();
            const engine::Vector3 d = p - HeroAt();
            EXPECT_EQ(p.y, 0);
            EXPECT_LE(std::abs(d.x), 5.0f);
            EXPECT_LE(std::abs(d.z), 5.0f);
            EXPECT_LE(std::hypot(d.x, d.z), cone.ViewRadius() + 1e-3f);
            EXPECT_GT(d.z, 0) << "in front of the hero";
            ++checked;
        }
    });
    EXPECT_GT(checked, 0);
    for (int i = 0; i < 200; ++i) {
        engine::Vector3 p;
        ASSERT_TRUE(spell->TakePoint(p));
        EXPECT_TRUE(cone.CheckPoint(p));
    }
}

TEST_F(TailAttackSpellTest, AStrikeHurtsTheLivingInsideTheTailAndSkipsTheNeutralised) {
    spell->Activate(enemy);
    // 1.05 s falls after the first tail's strike at 1.0 s and before the second's at 1.2 s. The
    // enemy can then be moved onto a tail that has already risen.
    Watch(1.05f);
    ASSERT_FALSE(spell->Tails().empty());
    const auto& tail = spell->Tails()[0];
    enemy->transform().SetPosition(tail->transform().position());
    auto dead = Target(tail->transform().position() + engine::Vector3{0.3f, 0, 0});
    dead->Neutralize();
    Watch(0.6f);
    EXPECT_FLOAT_EQ(Lost(enemy), spell->Damage());
    EXPECT_FLOAT_EQ(Lost(dead), 0);
}

TEST_F(TailAttackSpellTest, WithNoGroundInSightTheTailsSitOutAndTheStrikesGoOn) {
    // A cone pointing at nothing: no draw can pass.
    engine::testing::SetField(*spell->AttackFieldOfView(), "_viewAngle", 0.0f);
    spell->Activate(enemy);
    Watch(8);
    EXPECT_EQ(spell->Tails().size(), 3u) << "the tails are made, though none rose";
    for (const auto& s : shows)
        EXPECT_TRUE(s.empty());
    // Sight comes back: the next strike shows them.
    engine::testing::SetField(*spell->AttackFieldOfView(), "_viewAngle", 120.0f);
    // The lists are still empty at this point, so an entry found below must come from the restored
    // sight.
    Watch(3);
    int shown = 0;
    for (const auto& s : shows)
        shown += !s.empty();
    EXPECT_EQ(shown, 3);
}

TEST_F(TailAttackSpellTest, AStrikeCutShortEndsOnTheTailsItShowed) {
    spell->Activate(enemy);
    // The cut falls between the first strike at 1.0 s and the second at 1.2 s.
    Watch(1.1f);  // one tail out of three
    spell->Diactivate();
    Watch(2);
    ASSERT_EQ(spell->Tails().size(), 1u);
    spell->Activate(enemy);
    Watch(10);
    ASSERT_EQ(shows.size(), 1u);
    // Start delay, then a strike every 0.95 s clip + 2 s cooldown with the one tail there is.
    EXPECT_GE(shows[0].size(), 4u);
    spell->Diactivate();
    const std::size_t before = shows[0].size();
    // 6 s is about two periods of 2.95 s, long enough for a strike that was still scheduled to
    // show.
    Watch(6);
    EXPECT_EQ(shows[0].size(), before);
}

}  // namespace
}  // namespace spells_test
