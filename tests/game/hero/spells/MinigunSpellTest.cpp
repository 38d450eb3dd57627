/*
 * Checks a spell that fires through separate guns, each with its own bullet pool. The fixture
 * spawns two guns and then the spell, steps one frame so that they find each other, and records
 * the hand events the spell raises. Watch turns pool states into launch times per gun, which the
 * tests compare with a one-second start delay and a shot every 0.15 s. Other tests read enemy
 * health, pool size and the number of guns that joined.
 */
#include "game/hero/spells/MinigunSpell.h"

#include <cmath>
#include <set>

#include "game/hero/MinigunAttack.h"
#include "game/hero/spells/MainHeroBullet.h"
#include "game/hero/spells/MinigunPart.h"
#include "game/services/Services.h"
#include "tests/game/hero/spells/SpellFightFixture.h"

namespace spells_test {
namespace {

using MainHero::MainHeroBullet;
using MainHero::MinigunAttack;
using MainHero::MinigunPart;
using MainHero::MinigunSpell;

class MinigunSpellTest : public SpellFightTest {
protected:
    void SetUp() override {
        SpellFightTest::SetUp();
        ::Services::OnActionHand += _onHand;
        left = Gun("Hero/Parts/Minigun_hand_left", {-0.5f, 1, 0});
        right = Gun("Hero/Parts/Minigun_hand_right", {0.5f, 1, 0});
        spell = Equip<MinigunSpell>("Hero/Spells/Minigun", EnemyType::Minigun);
        ASSERT_TRUE(left && right && spell);
        Step(1, kFrame);  // the spell starts and calls its guns
    }
    // The event is reached through Services and not through the fixture, while the handler
    // captures this. Left subscribed, it would later be called on a destroyed fixture.
    void TearDown() override {
        ::Services::OnActionHand -= _onHand;
        SpellFightTest::TearDown();
    }
    engine::Ptr<MinigunPart> Gun(const std::string& path, const engine::Vector3& offset) {
        auto gun = Spawn<MinigunPart>(path);
        if (gun) gun->transform().SetPosition(HeroAt() + offset);
        return gun;
    }
    // Launch times of each gun's bullets.
    void Watch(float seconds) {
        WaitEach(seconds, [&] {
            // Time adds up over successive calls, so launch times from several Watch calls in one
            // test share one scale.
            now += kFrame;
            for (auto* gun : {left.get(), right.get()}) {
                if (!gun) continue;
                for (const auto& b : gun->BulletsPool()) {
                    // A bullet counts as a launch when it is first seen on scene. It leaves the
                    // set once off scene, so the same pooled object counts again on its next
                    // flight.
                    if (b && b->OnScene() && flying.insert(b.get()).second) {
                        (gun == left.get() ? leftShots : rightShots).push_back(now);
                        EXPECT_NEAR(b->transform().forward().y, 0, 1e-4f) << "a bullet flies level";
                    }
                    if (b && !b->OnScene()) flying.erase(b.get());
                }
            }
        });
    }

    engine::Ptr<MinigunPart> left, right;
    engine::Ptr<MinigunSpell> spell;
    std::vector<MinigunAttack> hands;
    float now = 0;
    std::set<const MainHeroBullet*> flying;
    std::vector<float> leftShots, rightShots;

private:
    // Kept as a member because the same delegate is handed over for subscribing and for
    // unsubscribing.
    engine::Delegate<void(MinigunAttack)> _onHand{[this](MinigunAttack a) { hands.push_back(a); }};
};

TEST_F(MinigunSpellTest, TwoGunsFireLevelBulletsIndependentlyFromTheirOwnPools) {
    ASSERT_EQ(spell->Miniguns().size(), 2u);
    // One hand tilted down, one up: the bullets fly level all the same.
    left->transform().SetRotation(engine::Euler(30, 0, 0));
    right->transform().SetRotation(engine::Euler(-25, 20, 0));
    spell->Activate(nullptr);
    Watch(0.95f);
    EXPECT_TRUE(leftShots.empty());
    EXPECT_TRUE(hands.empty());
    Watch(1.5f);
    // Two guns fire, yet the start is announced once: the event belongs to the spell, not to the
    // gun.
    EXPECT_EQ(hands, (std::vector<MinigunAttack>{MinigunAttack::StartAttack}));
    // With shots from 1.0 s on, every 0.15 s, about ten fit before 2.45 s. Nine leaves room for
    // launches that slip to the next frame.
    ASSERT_GE(leftShots.size(), 9u);
    ASSERT_EQ(leftShots.size(), rightShots.size());
    for (std::size_t i = 1; i < leftShots.size(); ++i)
        EXPECT_NEAR(leftShots[i] - leftShots[i - 1], 0.15f, 1.5f * kFrame) << i;
    for (const auto& b : left->BulletsPool())
        for (const auto& other : right->BulletsPool())
            EXPECT_NE(b, other);
    spell->Diactivate();
    EXPECT_EQ(hands.back(), MinigunAttack::EndAttack);
    const std::size_t shots = leftShots.size();
    Watch(1);
    EXPECT_EQ(leftShots.size(), shots) << "silent after the stop";
}

TEST_F(MinigunSpellTest, ABulletHurtsOnceSkipsTheNeutralisedAndEveryOneComesBack) {
    // With one gun silent, the health lost can be put down to the left gun's bullets.
    right->gameObject().SetActive(false);
    const engine::Vector3 muzzle = left->SpawnPoint()->position();
    auto dead = Target({muzzle.x, 0, muzzle.z + 3});
    dead->Neutralize();
    auto enemy = Target({muzzle.x, 0, muzzle.z + 6});
    enemy->gameObject().SetLayer(6);  // an obstacle layer too: still one hit a bullet
    spell->Activate(nullptr);
    Wait(1.0f + 0.5f);
    // A bullet takes 2 health, so half the loss is the number of hits and has to be a whole
    // number.
    const float hits = Lost(enemy) / 2;
    EXPECT_GE(hits, 2);
    EXPECT_FLOAT_EQ(hits, std::round(hits));
    EXPECT_FLOAT_EQ(Lost(dead), 0);
    // Nothing in their way: bullets come back after their life time, so the pool stays small.
    enemy->transform().SetPosition({100, 0, 100});
    std::size_t most = 0;
    WaitEach(60, [&] { most = std::max(most, left->BulletsPool().size()); });
    // 3 / 0.15 gives 20 bullets aloft, and the limit adds three as margin. A pool that did not
    // reuse bullets would reach some 400 in the minute.
    EXPECT_LE(most, 23u);  // 3 s of flight, a shot every 0.15 s
}

TEST_F(MinigunSpellTest, AStopWithinTheStartDelayAnnouncesNoStartAndLateGunsStillJoin) {
    spell->Activate(nullptr);
    Wait(0.5f);
    spell->Diactivate();
    Wait(1);
    // The stop at 0.5 s falls inside the one-second delay, so listeners get an end without a start
    // before it and must cope with that.
    EXPECT_EQ(hands, (std::vector<MinigunAttack>{MinigunAttack::EndAttack}));
    EXPECT_TRUE(left->BulletsPool().empty());

    // A gun switched on after the spell started joins at the next fight.
    auto late = Gun("Hero/Parts/Minigun_hand_left", {0, 1, 1});
    ASSERT_TRUE(late);
    spell->Activate(nullptr);
    EXPECT_EQ(spell->Miniguns().size(), 3u);
    Wait(1.2f);
    EXPECT_FALSE(late->BulletsPool().empty());
    spell->Activate(nullptr);
    EXPECT_EQ(spell->Miniguns().size(), 3u) << "a gun joins once";
}

}  // namespace
}  // namespace spells_test
