// A minute of fighting with the body-item spells equipped from the item table, through the hero's
// own attack road, with a death and a revive in the middle.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Objects.h"
#include "game/hero/spells/DamageScythe.h"
#include "game/hero/spells/RocketDamageArea.h"
#include "game/hero/spells/RocketLauncher.h"
#include "game/hero/spells/RocketMissle.h"
#include "game/hero/spells/ScytheSpell.h"
#include "game/hero/spells/SpeakerDamageWave.h"
#include "game/hero/spells/SpeakerWave.h"
#include "game/hero/spells/SpiderPet.h"
#include "game/hero/spells/SpiderSpell.h"
#include "game/hero/spells/SpiralDamage.h"
#include "tests/game/hero/spells/SpellWaveFixture.h"

namespace spells_test {
namespace {

using namespace MainHero;

// The skull and the speaker share the head: two sets of equipment cover every spell.
const std::vector<std::vector<EnemyType>> kEquipment{
    {EnemyType::Rocket, EnemyType::KlevetsBoomerang, EnemyType::Skull, EnemyType::Spider},
    {EnemyType::Speaker},
};

// The parameter is an index into kEquipment. Busy tells what is out at this moment, Pools counts
// the objects that exist, and Fight runs the game while it gathers what Busy reports.
class SpellsOverTimeTest : public SpellWaveTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    // GetParam already works in the constructor, and the list must be filled before BeforeHero
    // copies it into the profile.
    SpellsOverTimeTest() {
        for (EnemyType family : kEquipment[GetParam()])
            saved.emplace_back(Gorvane::Merge::SavedBodyPart{{family, 0}});
    }

    // What each equipped spell has out in the world right now.
    std::map<std::string, bool> Busy() const {
        // Only equipped spells get a key, so the loops over the result never blame a spell that
        // the hero does not wear.
        std::map<std::string, bool> busy;
        if (const auto s = SpellOf<RocketLauncher>()) {
            bool out = false;
            // A rocket counts as out by its model's active flag, not by that of its own object.
            for (const auto& m : s->Missles())
                out = out || m->Model()->activeSelf();
            busy["rockets"] = out;
        }
        if (const auto s = SpellOf<ScytheSpell>()) {
            bool out = false;
            for (const auto& m : s->Scythes())
                out = out || m->gameObject().activeSelf();
            busy["scythes"] = out;
        }
        // The skull is busy on its way back too, so it must have finished its return to count as
        // idle.
        if (const auto s = SpellOf<SpiralDamage>()) busy["skull"] = s->IsLaunch() || s->IsReturn();
        if (const auto s = SpellOf<SpiderSpell>()) {
            bool out = false;
            for (const auto& p : s->Pets())
                out = out || p->IsRunning();
            busy["spiders"] = out;
        }
        if (const auto s = SpellOf<SpeakerWave>()) {
            bool out = false;
            for (const auto& w : s->WavesPool())
                out = out || w->OnScene();
            busy["speaker"] = out;
        }
        return busy;
    }
    static std::map<std::string, std::size_t> Pools() {
        // All five keys are always there, with 0 for a spell not worn, so two results can be
        // compared as whole maps.
        return {{"rockets", engine::FindObjectsOfType<RocketMissle>(true).size()},
                {"areas", engine::FindObjectsOfType<RocketDamageArea>(true).size()},
                {"scythes", engine::FindObjectsOfType<DamageScythe>(true).size()},
                {"pets", engine::FindObjectsOfType<SpiderPet>(true).size()},
                {"waves", engine::FindObjectsOfType<SpeakerDamageWave>(true).size()}};
    }
    // Runs for `seconds`; the spells that had something out at some point.
    std::map<std::string, bool> Fight(float seconds) {
        // The first call supplies the names and the loop clears the flags, so only what is out
        // after a frame stepped here counts as seen.
        std::map<std::string, bool> seen = Busy();
        for (auto& [name, was] : seen)
            was = false;
        for (float t = 0; t < seconds; t += kDt) {
            Step(1, kDt);
            for (const auto& [name, now] : Busy())
                seen[name] = seen[name] || now;
            // The target is checked after each frame, since a wrong choice could be replaced by a
            // right one before the fight ends.
            if (const auto rockets = SpellOf<RocketLauncher>()) {
                EXPECT_NE(rockets->LastTarget(), fallen);
            }
        }
        return seen;
    }

    engine::Ptr<Enemy> fallen;
};

TEST_P(SpellsOverTimeTest, EverySpellFightsOnAfterADeathAndAReviveWithItsPoolsBounded) {
    ASSERT_EQ(Spells()->Spells().size(), kEquipment[GetParam()].size()) << "every item brought its spell";
    std::vector<engine::Ptr<Enemy>> enemies;
    // The living stand 5 to about 7.2 units away, with health so high that they should last
    // through both fights.
    for (const engine::Vector3& at : {engine::Vector3{0, 0, 5}, {4, 0, 6}, {-5, 0, 4}, {3, 0, -6}})
        enemies.push_back(Target(at, 1e7f));
    // The farthest of all has fallen already: no spell goes for it.
    fallen = Target({0, 0, 14});
    fallen->Neutralize();
    enemies.push_back(fallen);
    // The wave lists the fallen enemy too: UnitAt gives null for it, but EnemyAt still hands it
    // out.
    hero->ToStartAttack(MakeWave(enemies));

    for (const auto& [name, seen] : Fight(20))
        EXPECT_TRUE(seen) << name << " never attacked";
    // Twenty seconds of fighting set the pool sizes that the second fight must not exceed.
    const auto pools = Pools();

    hero->TakeDamage(1e6f);
    ASSERT_TRUE(hero->IsDeath());
    // What was already out gets three seconds to come home before every spell must be idle.
    Wait(3);
    for (const auto& [name, busy] : Busy())
        EXPECT_FALSE(busy) << name << " goes on for the dead hero";

    // Nothing here starts the attack again after the revive, so the spells have to resume by
    // themselves. The 37 seconds complete the minute: 20 + 3 + 37 = 60.
    manager->RebornPlayer();
    for (const auto& [name, seen] : Fight(37))
        EXPECT_TRUE(seen) << name << " stopped for good at the death";
    // The counts must be equal and not just small, so a spell that made new objects after the
    // revive would fail here.
    EXPECT_EQ(Pools(), pools) << "the spells reuse what they made";
    EXPECT_EQ(_log.Count(engine::LogType::Error), 0);
}

// The range excludes its end, giving the indices 0 and 1; a set added to kEquipment becomes a case
// by itself.
INSTANTIATE_TEST_SUITE_P(Equipment, SpellsOverTimeTest, ::testing::Range<std::size_t>(0, kEquipment.size()));

}  // namespace
}  // namespace spells_test
