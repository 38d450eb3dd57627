// The brain boss and the soldiers it steers: ties drawn to each, the fight turned on and off by the
// hero's coming and going, and the soldiers set free, harmless and edible, when the brain dies.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderers.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/abilities/ControlLine.h"
#include "game/enemies/brain/BrainController.h"
#include "game/enemies/brain/BrainSwat.h"
#include "game/enemies/brain/behaviour/BrainSwatStates.h"
#include "game/enemies/people/EmojiCharacter.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "tests/game/enemies/abilities/AbilityFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Spell::BrainController;
using Gorvane::Unit::Characters::Spell::ControlLine;
using Gorvane::Unit::Characters::Spell::Character::BrainSwat;
namespace States = Gorvane::Unit::Characters::Spell::Character::Behaviour;
using TentaclesManager = Gorvane::Unit::MainHero::Tentacle::TentaclesManager;
using Tentacle = Gorvane::Unit::MainHero::Tentacle::Tentacle;
using Gorvane::Unit::MainHero::Tentacle::AEatableCharacter;

class BrainTest : public AbilityTest {
protected:
    void BeforeHero() override { engine::PlayerPrefs::SetInt(TentaclesManager::kTentaclesCountKey, 2); }

    // The brain at `at`, in the zone's first wave, tied to soldiers standing at `posts`, all set up;
    // the fight has not begun.
    void Place(const engine::Vector3& at, const std::vector<engine::Vector3>& posts) {
        AddBrain(at);
        ASSERT_TRUE(controller);
        for (const auto& post : posts) soldiers.push_back(Soldier(post));
        SetField(*controller, "_brainSwats", soldiers);
        StartZone();
    }
    // The brain in the zone's first wave. It fights as a plain enemy here: a boss wave's fall pays the
    // zone's special reward into a profile these tests do not load.
    void AddBrain(const engine::Vector3& at) {
        auto wave = AddWave({{"Enemies/BrainBoss", at}});
        brain = wave->Enemies()[0];
        SetField(*brain, "_isBoss", false);
        controller = SpellOf<BrainController>(brain);
    }
    static engine::Ptr<BrainSwat> Soldier(const engine::Vector3& at) {
        const auto go = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Enemies/Brain/BrainSwat"), at,
                                            engine::Quaternion{1, 0, 0, 0});
        return go ? go->GetComponent<BrainSwat>() : nullptr;
    }
    template <class S>
    static bool In(const engine::Ptr<BrainSwat>& swat) {
        return dynamic_cast<S*>(swat->CurrentState()) != nullptr;
    }
    // Steps until the soldier is in state S; false after `seconds`.
    template <class S>
    bool Until(const engine::Ptr<BrainSwat>& swat, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (In<S>(swat)) return true;
            Step();
        }
        return In<S>(swat);
    }
    static float Yaw(const BrainSwat& swat) { return swat.transform().eulerAngles().y; }
    // Degrees from a to b the short way, -180..180.
    static float Turn(float a, float b) { return std::remainder(b - a, 360.0f); }
    void KeepHeroAlive() { hero->PlayerHealth()->RecoveryHealth(100); }
    engine::Ptr<engine::Collider> HeroBody() const { return hero->GetComponent<engine::Collider>(); }
    engine::Vector3 StartPoint() const { return brain->transform().Find("Spell/StartPoint")->position(); }
    Tentacle& TentacleAt(std::size_t i) const { return *hero->TentaclesManager()->ActiveTentacles().at(i); }

    engine::Ptr<Enemy> brain;
    engine::Ptr<BrainController> controller;
    std::vector<engine::Ptr<BrainSwat>> soldiers;
};

TEST_F(BrainTest, EachSoldierIsTiedByALineAsLongAsItsDistanceCallsForAndTheLinesGoWithTheBrain) {
    // Soldiers whose anchors stand 20 and 2 units from the brain's start point.
    AddBrain({2, 0, 14});
    ASSERT_TRUE(controller);
    const engine::Vector3 start = StartPoint();
    struct Tie {
        float distance, length;
    };
    const std::vector<Tie> ties{{20, 30}, {2, 1.4f}};
    for (const Tie& tie : ties) {
        auto swat = Soldier({0, 0, 0});
        const float rise = start.y - swat->AnchorLine()->position().y;
        const float across = std::sqrt(tie.distance * tie.distance - rise * rise);
        swat->transform().SetPosition({start.x - across, 0, start.z});
        soldiers.push_back(swat);
    }
    SetField(*controller, "_brainSwats", soldiers);
    StartZone();
    Fight();
    Step();
    ASSERT_EQ(controller->Lines().size(), 2u);
    for (std::size_t i = 0; i < ties.size(); ++i) {
        SCOPED_TRACE(ties[i].distance);
        const auto line = controller->Lines()[i]->GetComponent<engine::LineRenderer>();
        const engine::Vector3 end = soldiers[i]->AnchorLine()->position();
        EXPECT_NEAR(engine::Distance(StartPoint(), end), ties[i].distance, 1e-3f);
        ASSERT_EQ(line->positionCount(), 11);
        ExpectNear(line->GetPosition(0), StartPoint());
        ExpectNear(line->GetPosition(10), end);
        // The middle hangs above the straight way by three quarters of the sag of that length.
        const float sag = ControlLine::Sag(ties[i].distance, ties[i].length);
        ExpectNear(line->GetPosition(5), (StartPoint() + end) * 0.5f + engine::Vector3{0, 0.75f * sag, 0}, 1e-2f);
    }
    EXPECT_GT(ControlLine::Sag(20, 30), 4.9f) << "the far tie hangs: its length is more than the distance";
    EXPECT_NEAR(controller->TrailLenght(), 1.4f, 1e-3f) << "the last line drawn is the near one";

    brain->TakeDamage(1e9f);
    ASSERT_TRUE(brain->IsNeutralize());
    EXPECT_TRUE(controller->Disabled());
    for (const auto& line : controller->Lines()) EXPECT_FALSE(line->gameObject().activeSelf());
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(BrainTest, ControlledSoldiersShootAndHurtAtATouchAndOnceTheBrainDiesATouchHandsThemToATentacle) {
    Place({2, 0, 14}, {{-3, 0, 12}, {7, 0, 12}});
    ASSERT_TRUE(In<States::Idle>(soldiers[0]) && In<States::Idle>(soldiers[1])) << "on watch until the fight";
    Fight();
    for (const auto& swat : soldiers) {
        EXPECT_TRUE(In<States::Shot>(swat));
        EXPECT_TRUE(swat->IsActivate());
        EXPECT_TRUE(swat->Emoji()->IsShow());
    }
    Wait(2);
    EXPECT_LT(Health(), 100) << "their clips shot at the hero";
    KeepHeroAlive();
    // Seen again by its detector while shooting: nothing happens, not even an emoji.
    ASSERT_FALSE(soldiers[0]->Emoji()->IsShow());
    soldiers[0]->Activate(hero);
    EXPECT_FALSE(soldiers[0]->Emoji()->IsShow());
    // A controlled soldier touched: 10 at each touch.
    float before = Health();
    soldiers[0]->OnTriggerEnter(HeroBody());
    soldiers[0]->OnTriggerEnter(HeroBody());
    EXPECT_FLOAT_EQ(Health(), before - 2 * BrainSwat::kTouchDamage);

    brain->TakeDamage(1e9f);
    ASSERT_TRUE(brain->IsNeutralize());
    for (const auto& swat : soldiers) {
        EXPECT_TRUE(In<States::Neutral>(swat));
        EXPECT_EQ(swat->gameObject().layer(), BrainSwat::kNeutralLayer);
        EXPECT_TRUE(swat->UseTrigger());
        // The brain's fight calls no longer move it.
        swat->Activate(hero);
        swat->PlayerEscape(hero);
        EXPECT_TRUE(In<States::Neutral>(swat));
    }
    Wait(1);  // shots already on their way land
    KeepHeroAlive();
    before = Health();
    Wait(2);
    EXPECT_FLOAT_EQ(Health(), before) << "neutral soldiers do not shoot";

    // Touched with every tentacle busy, the soldier waits for one and is handed to the first free.
    TentacleAt(0).SetIsEat(true);
    TentacleAt(1).SetIsEat(true);
    soldiers[1]->OnTriggerEnter(HeroBody());
    EXPECT_FLOAT_EQ(Health(), before) << "a neutral soldier does not hurt";
    Step(3);
    EXPECT_FALSE(soldiers[1]->TentacleLink());
    TentacleAt(1).SetIsEat(false);
    Step(2);
    EXPECT_TRUE(TentacleAt(1).Target() == engine::Ptr<AEatableCharacter>(soldiers[1].get()));
    EXPECT_TRUE(TentacleAt(1).HardTarget());
    EXPECT_FALSE(TentacleAt(0).Target());

    // Eaten, it is gone for good: the brain's calls find nothing to switch to.
    soldiers[1]->Death();
    EXPECT_TRUE(In<States::Death>(soldiers[1]));
    EXPECT_FALSE(soldiers[1]->gameObject().activeSelf());
    soldiers[1]->Activate(hero);
    soldiers[1]->PlayerEscape(hero);
    soldiers[1]->OnBrainDeath();
    soldiers[1]->Death();
    EXPECT_TRUE(In<States::Death>(soldiers[1]));
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(BrainTest, TheTentaclesNeverReachForASoldierTheBrainSteersAndDoForOneItLeftFree) {
    Place({2, 0, 14}, {{-3, 0, 12}});
    const auto swat = soldiers[0];
    const auto reachedBy = [&] {
        for (const auto& tentacle : hero->TentaclesManager()->ActiveTentacles())
            if (tentacle && tentacle->Target() == engine::Ptr<AEatableCharacter>(swat.get())) return true;
        return false;
    };
    // Before the fight, when free tentacles go for whoever stands near: a few steps off the soldier,
    // within their reach and out of its touch.
    MoveHero(swat->transform().position() + engine::Vector3{3, 0, 0});
    bool reached = false;
    for (int i = 0; i < 60; ++i, Step()) reached = reached || reachedBy();
    EXPECT_FALSE(reached) << "a steered soldier is no food";
    EXPECT_FALSE(swat->IsDead());

    // The brain falls, the fight is over, and the soldier it left stands there.
    MoveHero(kSpawn);
    Fight();
    KeepHeroAlive();
    brain->TakeDamage(1e9f);
    ASSERT_TRUE(In<States::Neutral>(swat));
    Wait(1);
    KeepHeroAlive();
    MoveHero(swat->transform().position() + engine::Vector3{3, 0, 0});
    for (int i = 0; i < 120 && !reached; ++i, Step()) reached = reachedBy() || swat->IsDead();
    EXPECT_TRUE(reached) << "a freed one is";
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(BrainTest, AnEscapedHeroIsChasedThenOneSearchRunsAndEndsWithItsStateAndTheWalkHomeStopsFifteenUnitsOff) {
    // A runs the whole way; B shows how many searches run; C is called back to shoot mid-search.
    // A wide floor: the hero runs far enough that no soldier catches up and sees it again.
    auto field = engine::GameObject::Create("Field");
    field->SetLayer(6);
    field->transform().SetPosition({0, -0.5f, -30});
    field->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 60});
    field->AddComponent<engine::NavMeshSource>();
    Place({2, 0, 16}, {{2, 0, 13}, {-2, 0, 13}, {6, 0, 13}});
    const auto a = soldiers[0], b = soldiers[1], c = soldiers[2];
    Fight();
    ASSERT_TRUE(In<States::Shot>(a));
    // The hero leaves the brain's reach.
    MoveHero({2, 0, -50});
    ASSERT_TRUE(Until<States::Pursue>(a, 0.2f));
    ASSERT_TRUE(In<States::Pursue>(b) && In<States::Pursue>(c));
    EXPECT_FALSE(a->IsActivate());
    const float away = engine::Distance(a->transform().position(), hero->transform().position());
    Wait(1);
    KeepHeroAlive();
    EXPECT_LT(engine::Distance(a->transform().position(), hero->transform().position()), away - 9)
        << "it runs at the hero";
    const auto* pursue = dynamic_cast<States::Pursue*>(a->CurrentState());
    while (!pursue->Searching()) Step();
    const float heading = Yaw(*a);
    Step(20);
    EXPECT_EQ(engine::KillTweens(b->transform()), 1) << "one search, however many steps pass";
    c->CurrentState()->OnShot(engine::Ptr<engine::Transform>(&hero->transform()));
    ASSERT_TRUE(In<States::Shot>(c));
    EXPECT_FALSE(engine::Tweens::IsTweening(c->transform())) << "the search ended with its state";

    // The look round: to 30 degrees either side of where it stopped, then home, 2.5 s after it began.
    float most = 0, least = 0, searched = 20.0f / 60;
    for (; searched < 4 && In<States::Pursue>(a); searched += 1.0f / 60) {
        most = std::max(most, Turn(heading, Yaw(*a)));
        least = std::min(least, Turn(heading, Yaw(*a)));
        Step();
    }
    EXPECT_NEAR(most, 30, 0.5f);
    EXPECT_NEAR(least, -30, 0.5f);
    EXPECT_NEAR(searched, 2.5f, 0.1f);
    ASSERT_TRUE(In<States::ReturnHome>(a));
    EXPECT_TRUE(In<States::Shot>(c)) << "a search cut short sends nobody home";
    // Home is within 15 units of the brain, not the post it left.
    ASSERT_TRUE(Until<States::Shot>(a, 20)) << "back on watch, and the brain still fights the hero";
    const float fromBrain = engine::Distance(a->transform().position(), brain->transform().position());
    EXPECT_LE(fromBrain, States::ReturnHome::kHomeReach);
    EXPECT_GT(fromBrain, States::ReturnHome::kHomeReach - 0.5f);
    EXPECT_TRUE(In<States::Pursue>(b)) << "its search gone, B is left chasing nothing";
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(BrainTest, ASoldierThatCannotGetWithinReachOfTheBrainTakesUpItsWatchWhereItStands) {
    // The brain stands on a floor of its own, which no path from the room reaches.
    auto island = engine::GameObject::Create("Island");
    island->SetLayer(6);
    island->transform().SetPosition({70, -0.5f, 0});
    island->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 10});
    island->AddComponent<engine::NavMeshSource>();
    Place({70, 0, 0}, {{-10, 0, -10}});
    MoveHero({-15, 0, 15});  // out of the soldier's sight on its way
    const auto swat = soldiers[0];
    swat->CurrentState()->OnReturnHome();
    ASSERT_TRUE(In<States::ReturnHome>(swat));
    ASSERT_TRUE(Until<States::Idle>(swat, 20)) << "it gives up at the end of the way it has";
    const engine::Vector3 stopped = swat->transform().position();
    EXPECT_GT(engine::Distance(stopped, brain->transform().position()), States::ReturnHome::kHomeReach);
    Wait(3);
    EXPECT_TRUE(In<States::Idle>(swat));
    EXPECT_LT(engine::Distance(swat->transform().position(), stopped), 1e-3f) << "and stays there";
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(BrainTest, AMinuteOfFightingReusesTheSoldiersBulletsAndKeepsTheObjectsBounded) {
    Place({2, 0, 14}, {{-3, 0, 12}, {7, 0, 12}});
    Fight();
    const auto pools = [&] {
        std::size_t n = 0;
        for (const auto& swat : soldiers) n += swat->BulletsPool().size();
        return n;
    };
    std::size_t firstHalf = 0, secondHalf = 0;
    float lowest = 100;
    for (int second = 0; second < 60; ++second) {
        KeepHeroAlive();
        Wait(1);
        lowest = std::min(lowest, Health());
        if (second < 10) continue;
        std::size_t& peak = second < 35 ? firstHalf : secondHalf;
        peak = std::max(peak, LiveObjects());
    }
    EXPECT_FALSE(hero->IsDeath());
    EXPECT_LT(lowest, 100) << "they fought";
    EXPECT_LE(pools(), 6u) << "a handful of bullets, reused shot after shot";
    EXPECT_LE(secondHalf, firstHalf);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(BrainTest, AMissingOrDestroyedSoldierLeavesTheOthersSteeredAndAnUntiedOneIgnoresTheHero) {
    AddBrain({2, 0, 14});
    ASSERT_TRUE(controller);
    soldiers = {Soldier({-3, 0, 12}), nullptr, Soldier({7, 0, 12})};
    SetField(*controller, "_brainSwats", soldiers);
    StartZone();
    EXPECT_TRUE(_log.Contains("soldier 1 is missing"));
    _log.Clear();
    // Destroyed while it sweeps its gaze on watch.
    Wait(1);
    engine::Destroy(&soldiers[0]->gameObject());
    Fight();
    EXPECT_FALSE(soldiers[0]);
    EXPECT_TRUE(In<States::Shot>(soldiers[2]));
    EXPECT_FALSE(controller->Lines()[0]->gameObject().activeSelf()) << "a tie to nobody is not drawn";
    EXPECT_TRUE(controller->Lines()[2]->gameObject().activeSelf());

    // A soldier no brain ever tied: the hero's coming and touch pass it by.
    auto untied = Soldier({10, 0, 5});
    untied->Activate(hero);
    untied->PlayerEscape(hero);
    const float before = Health();
    untied->OnTriggerEnter(HeroBody());
    EXPECT_FLOAT_EQ(Health(), before);
    EXPECT_FALSE(untied->CurrentState());
    Wait(1);
    brain->TakeDamage(1e9f);
    EXPECT_TRUE(In<States::Neutral>(soldiers[2]));
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace enemy_test
