#include "game/hero/spells/BonesAttack.h"

#include <cmath>
#include <memory>
#include <set>

#include "engine/physics/BoxCollider.h"
#include "game/hero/spells/BonesAttackEvents.h"
#include "game/hero/spells/DamageBone.h"
#include "tests/game/hero/spells/SpellFightFixture.h"
#include "toolkit/events/LESAggregator.h"

namespace spells_test {
namespace {

using MainHero::BonesAttack;
using MainHero::DamageBone;

class BonesAttackTest : public SpellFightTest {
protected:
    void SetUp() override {
        SpellFightTest::SetUp();
        spell = Equip<BonesAttack>("Hero/Spells/BonesAttack", EnemyType::Coffin);
        ASSERT_TRUE(spell);
    }
    engine::Ptr<engine::Transform> SpawnPoint() const { return spell->transform().Find("SpawnPoint"); }
    // Each bone's turn from the spawn point's forward at the moment it leaves, in order of leaving.
    std::vector<float> Fan(float seconds) {
        std::vector<float> angles;
        std::set<const DamageBone*> flying;
        WaitEach(seconds, [&] {
            const engine::Vector3 forward = SpawnPoint()->forward();
            for (const auto& bone : spell->BonesPool()) {
                if (!bone) continue;
                if (bone->OnScene() && flying.insert(bone.get()).second)
                    angles.push_back(engine::SignedAngle(forward, bone->transform().forward(), engine::Vec3::up));
                if (!bone->OnScene()) flying.erase(bone.get());
            }
        });
        return angles;
    }

    engine::Ptr<BonesAttack> spell;
};

TEST_F(BonesAttackTest, TheFanSweepsToOneSideThenTheOther) {
    auto enemy = Target(HeroAt() + engine::Vector3{0, 0, 40});
    spell->Activate(enemy);
    const std::vector<float> angles = Fan(1.0f + 0.32f + 1.2f + 0.32f + 0.05f);
    const std::vector<float> expected{0, -15, -30, -45, 0, 15, 30, 45};
    ASSERT_EQ(angles.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(angles[i], expected[i], 0.05f) << i;
    EXPECT_EQ(spell->AttackCount(), 2);
    EXPECT_FLOAT_EQ(spell->StepAngle(0), -15);
    EXPECT_FLOAT_EQ(spell->StepAngle(7), 15);
}

TEST_F(BonesAttackTest, EachVolleyIsAnnouncedOnTheItemsHub) {
    auto hub = engine::GameObject::Create("Part")->AddComponent<Quarn::Events::LESAggregator>();
    int volleys = 0;
    auto token = std::make_shared<int>();
    hub->AddListener<MainHero::BonesAttackEvents>(
        token, [&](const MainHero::BonesAttackEvents& e) { volleys += e == MainHero::BonesAttackEvents::StartAttck; });
    spell->SetAggregator(hub);
    spell->Activate(Target(HeroAt() + engine::Vector3{0, 0, 40}));
    Wait(1.0f + 1.52f * 2 + 0.1f);
    EXPECT_EQ(volleys, 3);
}

TEST_F(BonesAttackTest, ABoneHurtsOnceGoesThroughTheNeutralisedAndStopsOnObstacles) {
    const engine::Vector3 ahead = HeroAt() + engine::Vector3{0, 0, 4};
    auto dead = Target(ahead);
    dead->Neutralize();
    auto behind = Target(ahead + engine::Vector3{0, 0, 3});
    // Straight ahead only: one bone a volley.
    SetField(*spell, "_missleCount", 1);
    spell->Activate(behind);
    Wait(1.6f);
    EXPECT_FLOAT_EQ(Lost(dead), 0);
    EXPECT_FLOAT_EQ(Lost(behind), spell->Damage()) << "one bone, one hit";
    ASSERT_EQ(spell->BonesPool().size(), 1u);
    EXPECT_FALSE(spell->BonesPool()[0]->OnScene());
    EXPECT_FALSE(spell->BonesPool()[0]->gameObject().activeSelf());

    // An enemy whose collider lies on an obstacle layer is hurt once, the bone freed once.
    behind->gameObject().SetLayer(6);
    Wait(1.2f + 0.5f);
    EXPECT_FLOAT_EQ(Lost(behind), 2 * spell->Damage());
    EXPECT_EQ(spell->BonesPool().size(), 1u);
}

TEST_F(BonesAttackTest, BonesThatMeetNothingComeBackSoThePoolStaysSmallOverAMinute) {
    // The target far behind a clear floor: nothing ever stops a bone.
    spell->Activate(Target(HeroAt() + engine::Vector3{0, 0, 500}));
    std::size_t most = 0;
    WaitEach(60, [&] {
        spell->Activate(nullptr);  // the hero's search asks again every pass
        most = std::max(most, spell->BonesPool().size());
    });
    // 4 s of flight against a volley every 1.52 s: at most three volleys of four bones aloft.
    EXPECT_LE(most, 16u);
    EXPECT_GE(spell->AttackCount(), 30);
}

}  // namespace
}  // namespace spells_test
