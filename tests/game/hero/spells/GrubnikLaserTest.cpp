#include "game/hero/spells/GrubnikLaser.h"

#include <set>

#include "engine/core/Objects.h"
#include "game/hero/spells/PlayerBullet.h"
#include "game/hero/spells/TestSpell.h"
#include "tests/game/hero/spells/SpellFightFixture.h"

namespace spells_test {
namespace {

using MainHero::GrubnikLaser;
using MainHero::PlayerBullet;
using MainHero::TestSpell;

class GrubnikLaserTest : public SpellFightTest {
protected:
    void SetUp() override {
        SpellFightTest::SetUp();
        spell = Equip<GrubnikLaser>("Hero/Spells/GrubnikLaser", EnemyType::Grubnik);
        ASSERT_TRUE(spell);
    }
    // Three spawn points side by side, the last tilted up.
    void ThreePoints() {
        std::vector<engine::Ptr<engine::Transform>> points;
        for (int i = 0; i < 3; ++i) {
            auto go = engine::GameObject::Create(fmt::format("Eye{}", i));
            go->transform().SetParent(engine::Ptr<engine::Transform>(&spell->transform()), false);
            go->transform().SetLocalPosition({static_cast<float>(i - 1) * 0.3f, 0, 0.3f});
            if (i == 2) go->transform().SetLocalRotation(engine::Euler(-20, 0, 0));
            points.push_back(engine::Ptr<engine::Transform>(&go->transform()));
        }
        SetField(*spell, "_bulletSpawnPoints", points);
    }
    // Launch times, one per bullet that went out of the pool.
    void Watch(float seconds) {
        WaitEach(seconds, [&] {
            now += kFrame;
            for (const auto& b : spell->Bullets()) {
                if (!b) continue;
                const bool out = b->gameObject().activeSelf();
                if (out && taken.insert(b.get()).second) launches.push_back(now);
                if (!out) taken.erase(b.get());
            }
        });
    }

    engine::Ptr<GrubnikLaser> spell;
    float now = 0;
    std::set<const PlayerBullet*> taken;
    std::vector<float> launches;
};

TEST_F(GrubnikLaserTest, ThreePointsFireThreeBulletsEverySecondTheFirstVolleyAfterOne) {
    ThreePoints();
    spell->Activate(nullptr);
    Watch(0.98f);
    EXPECT_TRUE(launches.empty());
    Watch(0.04f);
    EXPECT_EQ(launches.size(), 3u) << "three distinct bullets, though none has left its point yet";
    Watch(2.0f);
    EXPECT_EQ(launches.size(), 9u);
    // A tilted point sends its bullet along its own forward, pitch and all.
    Watch(0.25f);
    int climbing = 0;
    for (const auto& b : spell->Bullets())
        if (b && b->OnScene()) climbing += b->transform().forward().y > 0.3f;
    EXPECT_GE(climbing, 1);
    spell->Diactivate();
    const std::size_t fired = launches.size();
    Watch(2);
    EXPECT_EQ(launches.size(), fired);
}

TEST_F(GrubnikLaserTest, AReturnedBulletIsLiveAgainAndThePoolStaysSmallOverAMinute) {
    // Two enemies in the left eye's line of fire, their middles on it.
    const auto& eye = *spell->transform().Find("EyeLeft");
    const engine::Vector3 down{0, -1, 0};
    auto enemy = Target(eye.position() + eye.forward() * 5.0f + down);
    auto dead = Target(eye.position() + eye.forward() * 2.5f + down);
    dead->Neutralize();
    spell->Activate(nullptr);
    Wait(1.6f);
    EXPECT_GE(Lost(enemy), 4) << "through the neutralised one to the living";
    EXPECT_FLOAT_EQ(Lost(dead), 0);
    std::size_t most = 0;
    int liveLaunches = 0;
    int launchesSeen = 0;
    std::set<const PlayerBullet*> flying;
    WaitEach(60, [&] {
        most = std::max(most, spell->Bullets().size());
        for (const auto& b : spell->Bullets()) {
            if (!b) continue;
            if (b->OnScene() && flying.insert(b.get()).second) {
                ++launchesSeen;
                liveLaunches += b->IsLive();
            }
            if (!b->OnScene()) flying.erase(b.get());
        }
    });
    EXPECT_GT(launchesSeen, 100);
    EXPECT_EQ(liveLaunches, launchesSeen) << "every launch is live, also of bullets that hit before";
    // Two points, a volley a second, two seconds of flight at most.
    EXPECT_LE(most, 8u);
}

TEST_F(GrubnikLaserTest, TheTestSpellHomesOnItsEnemyAndLeavesNothingBehind) {
    auto test = Spawn<TestSpell>("Hero/Spells/TestSpell");
    ASSERT_TRUE(test);
    test->transform().SetPosition(HeroAt() + engine::Vector3{0, 1, 0});
    // Homing goes for the enemy's own point: here its middle, clear of the floor.
    auto enemy = Target(HeroAt() + engine::Vector3{6, 1, 6});
    enemy->gameObject().GetComponent<engine::CapsuleCollider>()->SetCenter({0, 0, 0});
    test->Activate(enemy);
    Wait(3.5f);
    EXPECT_GE(Lost(enemy), 2.0f);
    std::size_t most = 0;
    WaitEach(60, [&] {
        most = std::max(most, engine::FindObjectsOfType<PlayerBullet>(true).size());
        // The target walks off after a while: later bullets miss and end at their life time.
        if (enemy && Lost(enemy) > 20) enemy->transform().SetPosition({200, 1, 200});
    });
    EXPECT_LE(most, 6u);
    test->Diactivate();
    Wait(5);
    EXPECT_TRUE(engine::FindObjectsOfType<PlayerBullet>(true).empty());
}

}  // namespace
}  // namespace spells_test
