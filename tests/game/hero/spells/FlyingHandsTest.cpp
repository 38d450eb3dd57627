/*
 * Checks a spell of four spheres on a turning ring by stepping simulated time and looking just
 * before and just after a phase should change. The fixture equips the spell for each test and
 * reads it through two probes, the scale of the spheres and the yaw of the spell. Expected moments
 * add up from the spell's settings and a start delay of one second, written here as 1.0f. The last
 * test leaves the ring idle and sets a single sphere by hand among enemies.
 */
#include "game/hero/spells/FlyingHands.h"

#include <cmath>

#include "engine/physics/SphereCollider.h"
#include "game/hero/spells/DamageSphere.h"
#include "tests/game/hero/spells/SpellFightFixture.h"

namespace spells_test {
namespace {

using MainHero::DamageSphere;
using MainHero::FlyingHands;

class FlyingHandsTest : public SpellFightTest {
protected:
    void SetUp() override {
        SpellFightTest::SetUp();
        spell = Equip<FlyingHands>("Hero/Spells/FlyingHands", EnemyType::Hander);
        ASSERT_TRUE(spell);
        ASSERT_EQ(spell->Spheres().size(), 4u);
    }
    // Scale stands for the phase: all at 1 is fully out, all at 0 fully in. In mid-flight both
    // AllAt(1) and AllAt(0) are false, so a false answer does not mean the opposite end.
    bool AllAt(float scale) const {
        for (const auto& s : spell->Spheres())
            if (std::abs(s->transform().localScale().x - scale) > 1e-3f) return false;
        return true;
    }
    float Yaw() const { return spell->transform().eulerAngles().y; }

    engine::Ptr<FlyingHands> spell;
};

// A full turn takes 5 s, so 1.25 s gives 90 degrees, 2.5 s gives 180, and 5 s gives 360, which
// DeltaAngle folds to 0.
TEST_F(FlyingHandsTest, TheRingTurnsOncePerPeriodWhateverTheSpheresDo) {
    const float start = Yaw();
    Wait(1.25f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(start, Yaw()), 90, 1);
    spell->Activate(nullptr);
    Wait(1.25f);
    // Half a turn may come out as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(engine::Mathf::DeltaAngle(start, Yaw())), 180, 1);
    Wait(2.5f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(start, Yaw()), 0, 1);
}

TEST_F(FlyingHandsTest, TheSpheresStayOutForTheirLifeTimeFromTheLastOneOutAndComeBackAfterTheCooldown) {
    const auto& s = spell->Settings();  // out 0.4, life 3, back 0.4, cooldown 1.5
    spell->Activate(nullptr);
    Wait(1.0f + s.InDuration - 0.05f);
    EXPECT_FALSE(AllAt(1));
    Wait(0.1f);
    ASSERT_TRUE(AllAt(1));
    const engine::Vector3 out = spell->Spheres()[0]->transform().localPosition();
    EXPECT_NEAR(out.x, 2.5f, 1e-3f);
    EXPECT_NEAR(out.y, 1, 1e-3f);
    spell->Activate(nullptr);  // changes nothing
    // Counted from the activation, the spheres are out at 1.4 s and due back from 4.4. This wait
    // ends at 4.35, the next ones at 4.9 (in since 4.8), 6.2 (cooldown until 6.3) and 6.85 (out
    // since 6.7).
    Wait(s.LifeTime - 0.1f);
    EXPECT_TRUE(AllAt(1)) << "still out";
    Wait(0.1f + s.OutDuration + 0.05f);
    EXPECT_TRUE(AllAt(0)) << "back in";
    Wait(s.CoolDown - 0.2f);
    EXPECT_TRUE(AllAt(0));
    Wait(0.2f + s.InDuration + 0.05f);
    EXPECT_TRUE(AllAt(1)) << "out again";
}

TEST_F(FlyingHandsTest, AStopMidFlightStartsTheNextFightAfresh) {
    const auto& s = spell->Settings();
    spell->Activate(nullptr);
    Wait(1.2f);  // halfway out
    spell->Diactivate();
    Wait(0.1f);
    spell->Activate(nullptr);
    EXPECT_EQ(spell->CompleteChecker(), 0);
    Wait(1.0f - 0.05f);
    EXPECT_FALSE(AllAt(1)) << "the fly-back stopped where it was";
    Wait(0.05f + s.InDuration + 0.05f);
    ASSERT_TRUE(AllAt(1));
    EXPECT_EQ(spell->CompleteChecker(), 0);
    // Out for the life time, then back: the counts of the cut flight left nothing behind.
    Wait(s.LifeTime + s.OutDuration);
    EXPECT_TRUE(AllAt(0));
    Wait(s.CoolDown + s.InDuration + 0.1f);
    EXPECT_TRUE(AllAt(1));

    // Stopped for good: back in, and they stay in.
    spell->OnZoneComplated();
    // 3.3 s covers the way back, a cooldown and a new flight out, and ends within the life time
    // that would follow, so a cycle that went on would show here.
    Wait(s.OutDuration + s.CoolDown + s.InDuration + 1);
    EXPECT_TRUE(AllAt(0));
}

TEST_F(FlyingHandsTest, ASphereHurtsOncePerEntryAndNeverTheNeutralised) {
    auto go = engine::GameObject::Create("Sphere");
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto sphere = go->AddComponent<DamageSphere>();
    sphere->SetDamageValue(5);
    const engine::Vector3 at = HeroAt() + engine::Vector3{6, 0, 0};
    go->transform().SetPosition(at + engine::Vector3{0, 1, 0});
    auto enemy = Target(at);
    auto dead = Target(at + engine::Vector3{0.2f, 0, 0});
    dead->Neutralize();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Lost(enemy), 5);
    Wait(1);
    EXPECT_FLOAT_EQ(Lost(enemy), 5) << "staying inside is no new hit";
    // The wait between the two moves matters: physics must step while the enemy is outside, or
    // there is no exit and no second entry.
    enemy->transform().SetPosition(at + engine::Vector3{5, 0, 0});
    Wait(0.1f);
    enemy->transform().SetPosition(at);
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Lost(enemy), 10);
    EXPECT_FLOAT_EQ(Lost(dead), 0);
}

}  // namespace
}  // namespace spells_test
