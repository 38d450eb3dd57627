/*
 * Checks the skull spell's cycle of launch, sweep, return and pause, the ways to stop it, and its
 * damage on contact. The fixture equips the skull item and listens on the hub of the part that
 * carries it, keeping the announced events in order. Tests activate the spell through the hero's
 * manager, step until it is launched, and then compare its flags, the head's visibility and the
 * recorded events.
 */
#include "game/hero/spells/SpiralDamage.h"

#include <memory>

#include "game/hero/spells/DamageHead.h"
#include "game/hero/spells/SpiralAttack.h"
#include "tests/game/hero/spells/SpellWaveFixture.h"

namespace spells_test {
namespace {

using MainHero::SpiralAttack;
using MainHero::SpiralDamage;

class SpiralDamageTest : public SpellWaveTest {
protected:
    SpiralDamageTest() { Equip({EnemyType::Skull}); }
    void SetUp() override {
        SpellWaveTest::SetUp();
        skull = SpellOf<SpiralDamage>();
        ASSERT_TRUE(skull);
        // The part is looked up after the base SetUp, which steps one frame for the slot parts to
        // start.
        const auto hub = PartHub("Skull_head");
        ASSERT_TRUE(hub);
        // The callback holds the fixture's address, so it must not run once the fixture is gone.
        hub->AddListener<SpiralAttack>(token, [this](const SpiralAttack& a) { events.push_back(a); });
    }
    int Count(SpiralAttack a) const { return static_cast<int>(std::count(events.begin(), events.end(), a)); }

    engine::Ptr<SpiralDamage> skull;
    std::shared_ptr<int> token = std::make_shared<int>();
    std::vector<SpiralAttack> events;
};

TEST_F(SpiralDamageTest, ASweepLastsFiveSecondsASecondLaunchIsIgnoredAndTheNextStartsTwoSecondsAfterTheReturn) {
    EXPECT_FALSE(skull->Head()->IsShown()) << "hidden on the hero";
    // The parent is noted before the launch so that the skull can be checked to hang in the same
    // place after its return.
    const auto parent = skull->transform().parent();
    Spells()->Activate(nullptr);
    const float start = StepUntil([&] { return skull->IsLaunch(); }, 2);
    EXPECT_NEAR(start, skull->StartDelay(), 2 * kDt);
    EXPECT_EQ(events, (std::vector<SpiralAttack>{SpiralAttack::OnStartAttack}));
    EXPECT_TRUE(skull->Head()->IsShown());
    // These thirty steps are the 0.5 s added to the measured sweep below: 0.5 + 4.5 makes the full
    // 5.
    Step(30);
    skull->Launch();
    EXPECT_EQ(Count(SpiralAttack::OnStartAttack), 1) << "one sweep at a time";
    const float sweep = StepUntil([&] { return !skull->IsLaunch(); }, 8);
    EXPECT_NEAR(sweep + 0.5f, 5, 2 * kDt);
    EXPECT_GT(glm::length(skull->TargetPoint()->localPosition()), 1) << "it spiralled outward";

    // The end is announced when the skull is home again, not when the sweep is over, so the head
    // is already hidden and the parent restored.
    ASSERT_GE(StepUntil([&] { return Count(SpiralAttack::OnEndAttack) == 1; }, 3), 0);
    EXPECT_FALSE(skull->Head()->IsShown());
    EXPECT_EQ(skull->transform().parent(), parent) << "back on the hero";
    // No new Activate is needed: the spell launches again by itself, two seconds after the end was
    // announced.
    const float next = StepUntil([&] { return skull->IsLaunch(); }, 4);
    EXPECT_NEAR(next, 2, 2 * kDt);
    EXPECT_EQ(Count(SpiralAttack::OnStartAttack), 2);
}

TEST_F(SpiralDamageTest, StoppingEndsTheSweepAndItsContactsAndAnnouncesItsEndOnce) {
    using Stop = void (MainHero::AdditionalSpellManager::*)();
    // All three ways to stop must leave the spell in the same state, so one body runs for each.
    const Stop stops[] = {&MainHero::AdditionalSpellManager::Diactivate,
                          &MainHero::AdditionalSpellManager::OnZoneCompleted,
                          &MainHero::AdditionalSpellManager::OnPlayerDeath};
    for (const Stop stop : stops) {
        // Events pile up over the rounds, and the exact comparison below needs a list that starts
        // empty.
        events.clear();
        const auto enemy = Target({0, 0, 3});
        Spells()->Activate(nullptr);
        ASSERT_GE(StepUntil([&] { return skull->IsLaunch(); }, 2), 0);
        Step(20);
        ((*Spells()).*stop)();
        ((*Spells()).*stop)();  // the hero stops more than once: one end is announced
        EXPECT_FALSE(skull->IsLaunch());
        EXPECT_FALSE(skull->IsReturn());
        EXPECT_FALSE(skull->Head()->IsShown());
        EXPECT_EQ(events, (std::vector<SpiralAttack>{SpiralAttack::OnStartAttack, SpiralAttack::OnEndAttack}));
        // The sweep does not go on: the enemy it would have swept is left alone.
        const float hp = Hp(enemy);
        // The head is put at the middle of the enemy's capsule, one unit above its feet, so
        // contacts still switched on would hurt it.
        skull->Head()->transform().SetPosition(enemy->transform().position() + engine::Vector3{0, 1, 0});
        // Ten seconds are longer than a sweep of five and a pause of two together, so a cycle
        // still running would announce a new start.
        Step(10 * 60);
        EXPECT_FLOAT_EQ(Hp(enemy), hp);
        EXPECT_EQ(events.size(), 2u) << "no sweep after the stop";
        // The next round puts a new enemy on the same spot, so the old one is taken out of the
        // way.
        enemy->gameObject().SetActive(false);
    }
}

TEST_F(SpiralDamageTest, TheSkullHurtsWhatItTouchesOncePerEntry) {
    // At 30 units the enemy stays out of the sweep until the test moves it into contact.
    const auto enemy = Target({30, 0, 0});
    Spells()->Activate(nullptr);
    ASSERT_GE(StepUntil([&] { return skull->IsLaunch(); }, 2), 0);
    // The enemy steps into the skull's path and stays in it.
    int hits = 0;
    float last = Hp(enemy);
    for (int i = 0; i < 40; ++i) {
        // The enemy is moved along with the head on every step, one unit lower to bring its
        // capsule's middle level with it, so the contact never breaks.
        enemy->transform().SetPosition(skull->Head()->transform().position() - engine::Vector3{0, 1, 0});
        Step(1);
        // Counts the steps in which health fell, so damage repeated during one contact would show
        // as more than one hit.
        hits += Hp(enemy) < last;
        last = Hp(enemy);
    }
    EXPECT_EQ(hits, 1) << "once until it leaves";
    // Several steps far away let the contact end; without them the return would not be a new
    // entry.
    enemy->transform().SetPosition({100, 0, 100});
    Step(3);
    enemy->transform().SetPosition(skull->Head()->transform().position() - engine::Vector3{0, 1, 0});
    Step(3);
    EXPECT_FLOAT_EQ(Hp(enemy), 1000 - 2 * skull->Damage()) << "again after it came back";
}

}  // namespace
}  // namespace spells_test
