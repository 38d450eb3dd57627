// The items worn in the lobby bring their spells into the level, and those spells fight a minute
// of waves without their pools growing.
#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Objects.h"
#include "framework/playerdata/ProfManager.h"
#include "game/hero/spells/BonesAttack.h"
#include "game/hero/spells/DamageBone.h"
#include "game/hero/spells/DamageTail.h"
#include "game/hero/spells/FlyingHands.h"
#include "game/hero/spells/GrubnikLaser.h"
#include "game/hero/spells/JetpackArea.h"
#include "game/hero/spells/MainHeroBullet.h"
#include "game/hero/spells/MinigunPart.h"
#include "game/hero/spells/MinigunSpell.h"
#include "game/hero/spells/PlayerBullet.h"
#include "game/hero/spells/TailAttackSpell.h"
#include "game/lobby/SavedItems.h"
#include "tests/game/hero/spells/SpellFightFixture.h"

namespace spells_test {
namespace {

using Gorvane::Merge::SavedBodyPart;

// One case of the suite: the name ends up in the test's name, and each item is a family with its
// level.
struct Outfit {
    const char* name;
    std::vector<std::pair<EnemyType, int>> items;
};

// Each case dresses the hero in one outfit through the saved profile, so the spells arrive by way
// of the items and not through Equip of the base fixture.
class SpellsFromItemsTest : public SpellFightTest, public ::testing::WithParamInterface<Outfit> {
protected:
    void BeforeHero() override {
        auto& profile = HyperFramework::PlayerData::ProfManager::Instance();
        profile.Initialize();
        engine::AnyList& bucket = profile.DataGameProgress.SavedData[UserDataSaved::PlayerBodyParts];
        // The profile is a single shared instance, so the list is emptied first; a leftover item
        // would bring a spell too many and break the count of spells.
        bucket.clear();
        for (const auto& [family, level] : GetParam().items)
            bucket.emplace_back(SavedBodyPart{{family, level}});
    }
    template <class T>
    static std::size_t Count() {
        // The argument true takes in inactive objects, so shots resting in a pool are counted
        // along with those in flight.
        return engine::FindObjectsOfType<T>(true).size();
    }
};

TEST_P(SpellsFromItemsTest, WornItemsBringTheirSpellsWhichFightAMinuteWithBoundedPools) {
    const auto& spells = hero->SpellManager()->Spells();
    ASSERT_EQ(spells.size(), GetParam().items.size());
    for (const auto& [family, level] : GetParam().items) {
        const auto& data = hero->SpellManager()->BodyItemsData();
        ASSERT_TRUE(data.count(family)) << EnemyTypeName(family);
        EXPECT_EQ(data.at(family), level);
        const bool found = std::any_of(spells.begin(), spells.end(),
                                       [&](const auto& s) { return s && s->GetEnemyType() == family; });
        EXPECT_TRUE(found) << EnemyTypeName(family);
    }
    // One frame passes before the miniguns are counted, as the two hands' guns are expected to
    // have joined by then.
    Step(1, kFrame);
    for (const auto& s : spells) {
        if (const auto minigun = s->GetComponent<MainHero::MinigunSpell>()) {
            EXPECT_EQ(minigun->Miniguns().size(), 2u) << "both hands' guns joined";
        }
    }

    // A ring of enemies around the hero, one of them already felled.
    std::vector<engine::Ptr<Enemy>> enemies;
    // Eight enemies stand 45 degrees apart, even ones 6 units away and odd ones 2. Number 0 is at
    // (0, 0, 6), number 1 at about (1.41, 0, 1.41).
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45 * engine::Mathf::Deg2Rad;
        const float r = i % 2 ? 2.0f : 6.0f;
        enemies.push_back(Target(HeroAt() + engine::Vector3{std::sin(a) * r, 0, std::cos(a) * r}));
    }
    // The felled one is number 7, on the inner ring at 2 units, so it stands as close to the hero
    // as any of the living.
    enemies.back()->Neutralize();
    std::map<std::string, std::size_t> most;
    float t = 0;
    // In every 20 seconds the last two are a pause, with Diactivate called each frame. Otherwise
    // Activate is called about once in 12 frames, since 0.2 s is 12 frames of 1/60 s.
    WaitEach(60, [&] {
        t += kFrame;
        // The hero's search asks every 0.2 s, at the nearest enemy; a pause every 20 s.
        if (std::fmod(t, 20.0f) > 18)
            hero->SpellManager()->Diactivate();
        else if (std::fmod(t, 0.2f) < kFrame)
            hero->SpellManager()->Activate(enemies[0]);
        // The peaks are taken after every frame, because a count at the end would miss a pool that
        // had grown and shrunk again. A missing key starts at 0.
        most["bones"] = std::max(most["bones"], Count<MainHero::DamageBone>());
        most["minigun"] = std::max(most["minigun"], Count<MainHero::MainHeroBullet>());
        most["laser"] = std::max(most["laser"], Count<MainHero::PlayerBullet>());
        most["tails"] = std::max(most["tails"], Count<MainHero::DamageTail>());
    });
    // The limits hold for both outfits; a kind of shot that the outfit does not bring stays at 0
    // and passes.
    EXPECT_LE(most["bones"], 16u);
    EXPECT_LE(most["minigun"], 2 * 23u);
    EXPECT_LE(most["laser"], 8u);
    EXPECT_LE(most["tails"], 3u);
    float lost = 0;
    // The sum leaves out the last entry, the felled enemy, which is checked on its own. One hit on
    // one living enemy is enough for the sum to pass.
    for (std::size_t i = 0; i + 1 < enemies.size(); ++i)
        lost += Lost(enemies[i]);
    EXPECT_GT(lost, 0) << "the spells hurt the living";
    EXPECT_FLOAT_EQ(Lost(enemies.back()), 0) << "and never the felled";
}

// The outfit's name becomes part of the test name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Outfits, SpellsFromItemsTest,
                         ::testing::Values(Outfit{"LaserMinigunTailCoffin",
                                                  {{EnemyType::Grubnik, 2},
                                                   {EnemyType::Minigun, 0},
                                                   {EnemyType::TailSkeleton, 4},
                                                   {EnemyType::Coffin, 1}}},
                                           Outfit{"HandsJetpack", {{EnemyType::Hander, 3}, {EnemyType::Jetpack, 7}}}),
                         [](const ::testing::TestParamInfo<Outfit>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace spells_test
