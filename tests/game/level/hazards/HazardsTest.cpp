/*
 * Puts the hero into traps and damaging obstacles and follows its health, and times the movements
 * of spikes, cylinders and animated parts. Traps and obstacles come from templates or are built by
 * hand, with their serialized fields overwritten to give short, round durations. Most checks sit
 * between two expected events, so a frame more or less does not change the result. The hero starts
 * with 100 health, which makes each hit readable as a difference. Animation tests use an obstacle
 * that counts its switches in place of one that hurts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/hazards/ADamageObstacle.h"
#include "game/level/hazards/FirePipe.h"
#include "game/level/hazards/MovingCylinder.h"
#include "game/level/hazards/ObstacleAnimateController.h"
#include "game/level/hazards/RailTrap.h"
#include "game/level/hazards/Spike.h"
#include "game/level/hazards/SpikeModel.h"
#include "game/level/hazards/SpikeTrap.h"
#include "game/level/hazards/StartTrigger.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

using Gorvane::Level::Obstacles::ActivateAnimationType;
using Gorvane::Level::Obstacles::ADamageObstacle;
using Gorvane::Level::Obstacles::FirePipe;
using Gorvane::Level::Obstacles::ObstacleAnimateController;
using Gorvane::Level::Obstacles::Spike;
using Gorvane::Level::Obstacles::StartTrigger;
using Gorvane::Level::Trap::MovingCylinder;
using Gorvane::Level::Trap::RailTrap;
using Gorvane::Level::Trap::SpikeModel;
using Gorvane::Level::Trap::SpikeTrap;

// An obstacle that counts how often it is switched on and off.
class CountingObstacle final : public ADamageObstacle {
public:
    // Calls the base first so that the obstacle keeps its normal behaviour, then counts. Calls are
    // counted, not changes of state, so a repeated switch-on shows up as a second one.
    void OnShow() override {
        ADamageObstacle::OnShow();
        ++shows;
    }
    void OnHide() override {
        ADamageObstacle::OnHide();
        ++hides;
    }
    int shows = 0, hides = 0;
};

// The hero of the hero tests, standing on a wide floor, with hazards placed far from its start.
class HazardsTest : public hero_test::HeroTest {
protected:
    // Two spots far apart and away from the hero's start, so that moving between them surely
    // enters or leaves a hazard.
    static constexpr engine::Vector3 kAt{20, 0, 20};
    static constexpr engine::Vector3 kAway{-20, 0, -20};

    void SetUp() override {
        HeroTest::SetUp();
        InitHero();
    }

    // Spawns a hazard and moves it to the given place. A function that returns a value cannot use
    // the fatal assertions, so a failed spawn is only recorded and a null pointer comes back;
    // callers assert the result before using it.
    template <class T>
    engine::Ptr<T> Place(const char* path, const engine::Vector3& at = kAt) {
        auto hazard = Spawn<T>(path);
        EXPECT_TRUE(hazard) << path;
        if (hazard) hazard->transform().SetPosition(at);
        return hazard;
    }
    void PutHero(const engine::Vector3& at) {
        hero->transform().SetPosition(at);
        // Clears the speed as well, or the hero would carry its fall or drift on from the old
        // place.
        body->SetVelocity({0, 0, 0});
    }
    // A controller on its own object moving `parts` children (or the object itself) up by one unit.
    engine::Ptr<ObstacleAnimateController> Controller(const engine::Ptr<ADamageObstacle>& obstacle,
                                                      int parts) {
        auto go = engine::GameObject::Create("Animated");
        auto controller = go->AddComponent<ObstacleAnimateController>();
        std::vector<engine::Ptr<engine::GameObject>> list;
        for (int i = 0; i < parts; ++i) {
            auto part = engine::GameObject::Create("Part");
            part->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
            list.push_back(part);
        }
        // The fields are filled before the caller initialises the controller. With three parts,
        // the delay of 0.1 s and the duration of 0.2 s make them arrive at 0.2, 0.3 and 0.4 s.
        SetField(*controller, "_currentActivateType", ActivateAnimationType::OnPlayerStartMove);
        SetField(*controller, "_endPosition", engine::Vector3{0, 1, 0});
        // Zero parts selects the other mode, in which the whole object moves.
        SetField(*controller, "_animateParts", parts > 0);
        SetField(*controller, "_parts", list);
        SetField(*controller, "_movableObject", go);
        SetField(*controller, "_partsDelay", 0.1f);
        SetField(*controller, "_animationDuration", 0.2f);
        SetField(*controller, "_obstacle", obstacle);
        return controller;
    }
    engine::Ptr<CountingObstacle> Counting() {
        auto go = engine::GameObject::Create("Obstacle");
        // Comes back inactive; the test decides when to switch it on.
        go->SetActive(false);
        auto obstacle = go->AddComponent<CountingObstacle>();
        return obstacle;
    }
    static float Y(const engine::Ptr<engine::GameObject>& go) { return go->transform().localPosition().y; }
};

// --- traps ---------------------------------------------------------------------------------------------

TEST_F(HazardsTest, ATrapHitsAtOnceThenEverySecondWhileTheHeroStaysAndNeverADeadHero) {
    // Hits fall at about 0, 1 and 2 s after the entry. The checks at 0.9, 1.1 and 2.1 s therefore
    // read 90, 80 and 70.
    auto trap = Place<SpikeTrap>("Hazards/SpikeTrap");
    ASSERT_TRUE(trap);
    ASSERT_FLOAT_EQ(trap->Damage(), 10);
    Step();
    PutHero(kAt);
    Step(2);
    EXPECT_FLOAT_EQ(Health(), 90);
    Wait(0.9f);
    EXPECT_FLOAT_EQ(Health(), 90);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Health(), 80);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(Health(), 70);

    // Leaving inside the pause: no second hit; back after the pause: hit at once.
    Wait(0.3f);
    // The hero leaves about 0.4 s into the pause after the third hit. The pause ends while it is
    // away, so no damage follows and the trap is ready for the next entry.
    PutHero(kAway);
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Health(), 70);
    EXPECT_FALSE(trap->IsIgnoringPlayer());
    PutHero(kAt);
    Step(2);
    EXPECT_FLOAT_EQ(Health(), 60);

    // Killed inside: the pause that ends on a dead hero starts no other.
    hero->TakeDamage(60);
    ASSERT_TRUE(hero->IsDeath());
    // Offers the dead hero to the trap directly while the pause from the last hit is still
    // running. After 1.5 s that pause must be over, and no new one may have begun.
    trap->TrySetDamage(hero);
    Wait(1.5f);
    EXPECT_FALSE(trap->IsIgnoringPlayer());
    EXPECT_FLOAT_EQ(Health(), 0);
}

TEST_F(HazardsTest, SpikesRiseAndSinkUnderTheirOwnParentAndHurtAtAnyHeight) {
    auto trap = Place<SpikeTrap>("Hazards/SpikeTrap");
    ASSERT_TRUE(trap);
    // Set before the first frame, so that the motion starts with these values.
    SetField(*trap, "_startDelay", 0.5f);
    SetField(*trap, "_hideDelay", 0.5f);
    SetField(*trap, "_moveInDuration", 0.25f);
    SetField(*trap, "_showDelay", 1.0f);
    SetField(*trap, "_moveOutDuration", 0.25f);
    SetField(*trap, "_minYValue", -1.0f);
    SetField(*trap, "_maxYValue", 1.0f);
    Step();
    const auto parent = trap->SpikeParent();
    ASSERT_TRUE(parent);
    EXPECT_TRUE(parent->transform().parent() == engine::Ptr<engine::Transform>(&trap->transform()));
    const auto models = trap->GetComponentsInChildren<SpikeModel>();
    ASSERT_EQ(models.size(), 4u);
    // The models are gathered under one parent, so moving that parent moves all the spikes while
    // the trap and its trigger stay in place.
    for (const auto& model : models)
        EXPECT_TRUE(model->transform().parent() == engine::Ptr<engine::Transform>(&parent->transform()));

    // Checked halfway through each plateau: the start delay, the hide delay, up, shown, down, hidden.
    const auto y = [&] { return parent->transform().localPosition().y; };
    // The motion is at rest until 1.0 s, rises until 1.25, stays up until 2.25, sinks until 2.5
    // and stays down until 3.0. One round takes 2 s, and the checks at 0.75, 1.75, 2.75, 3.75 and
    // 4.75 s fall in the middle of the rests.
    Wait(0.75f);
    EXPECT_NEAR(y(), 0, 1e-4f);
    Wait(0.25f + 0.25f + 0.5f);
    EXPECT_NEAR(y(), 1, 1e-4f);
    Wait(0.5f + 0.25f + 0.25f);
    EXPECT_NEAR(y(), -1, 1e-4f);
    Wait(0.25f + 0.25f + 0.5f);
    EXPECT_NEAR(y(), 1, 1e-4f);

    // Down at the bottom, the trap's trigger still hurts.
    Wait(0.5f + 0.25f + 0.25f);
    EXPECT_NEAR(y(), -1, 1e-4f);
    // The hero arrives while the spikes are at their lowest, so the hit shows that the damage does
    // not depend on their height.
    PutHero(kAt);
    Step(2);
    EXPECT_FLOAT_EQ(Health(), 90);
}

TEST_F(HazardsTest, ACylinderSlidesAlongItsLastActiveRailOrItsOwnPointsAndSpinsAtAConstantRate) {
    const auto point = [](const char* name, const engine::Vector3& at) {
        auto go = engine::GameObject::Create(name);
        go->transform().SetPosition(at);
        return engine::Ptr<engine::Transform>(&go->transform());
    };
    const auto rail = [&](const engine::Vector3& from, const engine::Vector3& to, bool active) {
        auto r = engine::GameObject::Create("Rail")->AddComponent<RailTrap>();
        SetField(*r, "_startPoint", point("RailStart", from));
        SetField(*r, "_endPoint", point("RailEnd", to));
        r->gameObject().SetActive(active);
        return r;
    };
    // Which of the two rails are active, whether the motion is inverted, and the points where the
    // cylinder must be first and second.
    struct Case {
        std::vector<bool> active;
        bool inverse;
        engine::Vector3 first, second;
    };
    const engine::Vector3 own0{0, 0, 30}, own1{4, 0, 30};
    const engine::Vector3 a0{10, 0, 30}, a1{14, 0, 30}, b0{20, 0, 30}, b1{24, 0, 30};
    const Case cases[] = {
        {{true, true}, false, b0, b1},        // two active rails: the later one
        {{true, false}, false, a0, a1},       // the later one is off
        {{false, false}, false, own0, own1},  // none: its own points
        {{false, true}, true, b1, b0},        // inverse: from the end
    };
    for (const Case& c : cases) {
        auto go = engine::GameObject::Create("Cylinder");
        // Kept inactive while the fields are filled, because the cylinder chooses its rail and
        // starts moving from them once it is switched on.
        go->SetActive(false);
        auto cylinder = go->AddComponent<MovingCylinder>();
        auto moving = engine::GameObject::Create("Moving");
        auto spinning = engine::GameObject::Create("Spinning");
        SetField(*cylinder, "_rails",
                 std::vector<engine::Ptr<RailTrap>>{rail(a0, a1, c.active[0]), rail(b0, b1, c.active[1])});
        SetField(*cylinder, "_startPoint", point("Start", own0));
        SetField(*cylinder, "_endPoint", point("End", own1));
        SetField(*cylinder, "_movingObject", moving);
        SetField(*cylinder, "_rotateObject", spinning);
        SetField(*cylinder, "_inverseMove", c.inverse);
        SetField(*cylinder, "_startDelay", 0.0f);
        SetField(*cylinder, "_dealyOnPoint", 0.5f);
        SetField(*cylinder, "_moveDuration", 1.0f);
        SetField(*cylinder, "_rotateDuration", 2.0f);
        go->SetActive(true);
        Step();
        EXPECT_LT(engine::Distance(moving->transform().position(), c.first), 0.01f);
        // Half a second of rest plus one second of travel: the cylinder is at the second point
        // after 1.5 s and back at the first after 3 s.
        Wait(0.5f + 1.0f);
        EXPECT_LT(engine::Distance(moving->transform().position(), c.second), 0.05f);
        Wait(0.5f + 1.0f);
        EXPECT_LT(engine::Distance(moving->transform().position(), c.first), 0.05f);
        // A quarter turn every half second about the world's up axis.
        const engine::Vector3 facing = spinning->transform().rotation() * engine::Vector3{0, 0, 1};
        // After 3 s at 2 s a turn the object has turned 540 degrees, which leaves 180, so it faces
        // backwards along z. Comparing facing vectors avoids the double sign of quaternions.
        const float expected = std::fmod(3.0f / 2.0f * 360.0f, 360.0f);
        const engine::Vector3 want = engine::Euler({0, expected, 0}) * engine::Vector3{0, 0, 1};
        EXPECT_LT(engine::Distance(facing, want), 0.1f);
        engine::DestroyImmediate(go.get());
        engine::DestroyImmediate(moving.get());
        engine::DestroyImmediate(spinning.get());
    }
    EXPECT_EQ(_log.Problems(), 0);
}

// --- damaging obstacles --------------------------------------------------------------------------------

TEST_F(HazardsTest, AnObstacleHitsOnEntryAndEveryDelayAndReEntriesNeverDoubleItsRate) {
    auto pipe = Place<FirePipe>("Hazards/FirePipe");
    ASSERT_TRUE(pipe);
    // Keeps the flame on throughout, so only the damage rhythm decides the hits.
    SetField(*pipe, "_constantFlow", true);
    Step();
    PutHero(kAt + engine::Vector3{0, 0, 2});
    Step(2);
    EXPECT_FLOAT_EQ(Health(), 92);  // 8 % of 100
    // In and out four times within one delay: still one hit per half second.
    for (int i = 0; i < 4; ++i) {
        // Each round takes six frames, so the four rounds and the two frames before them last
        // about 0.43 s, less than the half second between hits. A loop started anew by each entry
        // would have hit several times by then.
        PutHero(kAway);
        Step(3);
        PutHero(kAt + engine::Vector3{0, 0, 2});
        Step(3);
    }
    EXPECT_FLOAT_EQ(Health(), 92);
    Wait(0.2f);
    // The second hit also takes 8, down from 92 to 84, so the percentage is of full health and not
    // of what is left.
    EXPECT_FLOAT_EQ(Health(), 84);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Health(), 76);
    PutHero(kAway);
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Health(), 76);
}

TEST_F(HazardsTest, AFirePipeHurtsOnlyWhileItsFlameShows) {
    struct Case {
        bool playOnAwake;
        float healthAfterFirstPeriod;
    };
    // Flow 1 s on, 1 s off; the hero walks in a quarter second after the start.
    for (const Case c : {Case{true, 84}, Case{false, 100}}) {
        auto pipe = Place<FirePipe>("Hazards/FirePipe");
        ASSERT_TRUE(pipe);
        SetField(*pipe, "_flowDuration", 1.0f);
        SetField(*pipe, "_delay", 1.0f);
        SetField(*pipe, "_playOnAwake", c.playOnAwake);
        auto flame = Part<engine::ParticleSystem>(*pipe, "Flame");
        // Refills the hero, since the first case leaves it wounded and both expect to start from
        // 100.
        hero->PlayerHealth()->Init(hero);
        Step();
        EXPECT_EQ(flame->isPlaying(), c.playOnAwake);
        EXPECT_EQ(pipe->IsIgnore(), !c.playOnAwake);
        Wait(0.25f);
        PutHero(kAt + engine::Vector3{0, 0, 2});
        Wait(0.6f);  // ticks at 0.25 and 0.75
        // With the flame on from the start the hero takes two hits, 100 to 84; with it off at
        // first it stays at 100.
        EXPECT_FLOAT_EQ(Health(), c.healthAfterFirstPeriod);
        Wait(1.0f);  // off from 1 to 2: the ticks at 1.25 and 1.75 do nothing
        EXPECT_TRUE(pipe->IsIgnore());
        EXPECT_FALSE(flame->isPlaying());
        EXPECT_FLOAT_EQ(Health(), c.healthAfterFirstPeriod);
        Wait(0.5f);  // on again at 2: the hero still inside is hit at the next tick
        EXPECT_TRUE(flame->isPlaying());
        // The tick at 2.25 s brings the two cases to 76 and 92. The damage loop has kept ticking
        // while the flame was off, and the hero did not have to enter again.
        EXPECT_FLOAT_EQ(Health(), c.healthAfterFirstPeriod - 8);
        // The hero leaves and the pipe is destroyed at once, so nothing of this case can hurt it
        // in the next.
        PutHero(kAway);
        engine::DestroyImmediate(&pipe->gameObject());
        Step(2);
    }
}

TEST_F(HazardsTest, TheHerosDeathEndsTheLoopAndAStaticObstacleHurtsWithoutMoving) {
    auto spike = Place<Spike>("Hazards/Spike");
    ASSERT_TRUE(spike);
    SetField(*spike, "_isStatic", true);
    // A flat 30 in place of a percentage gives 70 on entry and 40 one second later.
    SetField(*spike, "_usePercentDamage", false);
    SetField(*spike, "_damage", 30.0f);
    SetField(*spike, "_delayToSetDamage", 1.0f);
    auto controller = spike->AnimateController();
    auto part = spike->transform().Find("Spikes/Spike1");
    ASSERT_TRUE(controller && part);
    const engine::Vector3 rest = part->localPosition();
    Step();
    // The event that starts an animated obstacle; a static one must ignore it, so its controller
    // stays unstarted and the spike keeps its place.
    UIEventServices::CallOnStartLevel();
    PutHero(kAt);
    Step(2);
    EXPECT_FLOAT_EQ(Health(), 70);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(Health(), 40);
    EXPECT_FALSE(controller->IsStarted());
    EXPECT_EQ(part->localPosition(), rest);

    // Dead inside: the obstacle forgets the hero and hits nothing more.
    hero->TakeDamage(Health());
    ASSERT_TRUE(hero->IsDeath());
    // The reference is dropped as soon as the hero dies, without waiting for the next damage tick.
    EXPECT_FALSE(spike->Hero());
    Wait(1.0f);
    EXPECT_FLOAT_EQ(Health(), 0);
}

TEST_F(HazardsTest, AnAnimationStartsOnceAtTheFirstMoveOrTheTriggerWhicheverComesFirst) {
    // One spike whose trigger the hero walks into, one whose trigger it never reaches.
    auto reached = Place<Spike>("Hazards/Spike");
    auto missed = Place<Spike>("Hazards/Spike", kAt + engine::Vector3{20, 0, 0});
    ASSERT_TRUE(reached && missed);
    Step();
    for (const auto& spike : {reached, missed}) {
        ASSERT_TRUE(spike->AnimateController()->IsInitialised());
        EXPECT_FALSE(spike->AnimateController()->IsStarted());
        auto trigger = Part<StartTrigger>(*spike, "StartTrigger");
        ASSERT_TRUE(trigger);
        EXPECT_TRUE(trigger->Controller() == spike->AnimateController());
    }
    // Four units before the spikes the hero stands in the start trigger but not yet in the
    // damaging one. The other spike is 20 units further along x and stays out of reach until the
    // level starts.
    PutHero(kAt + engine::Vector3{0, 0, -4});
    Step(2);
    EXPECT_TRUE(reached->AnimateController()->IsStarted());
    EXPECT_FALSE(missed->AnimateController()->IsStarted());
    EXPECT_FLOAT_EQ(Health(), 100);  // the start trigger is not the spikes
    UIEventServices::CallOnStartLevel();
    EXPECT_TRUE(missed->AnimateController()->IsStarted());

    // The level start heard twice, then a direct start: one motion.
    auto counting = Counting();
    auto controller = Controller(counting, 3);
    counting->gameObject().SetActive(true);
    Step();
    controller->Init(counting, true);
    UIEventServices::CallOnStartLevel();
    UIEventServices::CallOnStartLevel();
    // By now the controller has been asked to start three times. A second motion would switch the
    // obstacle on again, so the count of shows tells them apart.
    controller->StartAnimate();
    EXPECT_EQ(counting->shows, 1);
    Wait(0.2f);
    EXPECT_EQ(counting->shows, 1);
}

TEST_F(HazardsTest, OnlyTheLastPartsArrivalTurnsThePartsRound) {
    auto obstacle = Counting();
    obstacle->gameObject().SetActive(true);
    auto controller = Controller(obstacle, 3);
    Step();
    controller->Init(obstacle, true);
    // Children come in the order in which they were created, so the index is also the order in
    // which the parts set off.
    const auto parts = [&] {
        std::vector<engine::Ptr<engine::GameObject>> out;
        for (int i = 0; i < 3; ++i)
            out.push_back(
                engine::Ptr<engine::GameObject>(&controller->transform().GetChild(i)->gameObject()));
        return out;
    }();
    controller->StartAnimate();
    // With separate parts the obstacle is switched on at the start itself, without waiting for any
    // part to move.
    EXPECT_EQ(obstacle->shows, 1);
    EXPECT_FALSE(obstacle->IsIgnore());
    // Parts set off 0.1 s apart and take 0.2 s: they arrive at 0.2, 0.3 and 0.4.
    Wait(0.35f);
    EXPECT_NEAR(Y(parts[0]), 1, 0.05f);
    EXPECT_NEAR(Y(parts[1]), 1, 0.05f);
    // At 0.35 s the last part, which set off at 0.2 s, has used 0.15 of its 0.2 s. The first two
    // have arrived and must wait for it at the top.
    EXPECT_GT(Y(parts[2]), 0.5f);  // still on its way out: nobody turned back early
    EXPECT_EQ(obstacle->hides, 0);
    // Back from 0.4, the last part setting off at 0.6 switches the obstacle off.
    Wait(0.15f);
    // At 0.5 s the first part is halfway through its return, which began at 0.4 s, while the last
    // has not yet set off, so the obstacle still hurts.
    EXPECT_LT(Y(parts[0]), 0.9f);
    EXPECT_EQ(obstacle->hides, 0);
    Wait(0.15f);
    EXPECT_EQ(obstacle->hides, 1);
    EXPECT_TRUE(obstacle->IsIgnore());
    // Home at 0.8, then out again.
    Wait(0.15f);
    // At 0.8 s the last part is home and the next round switches the obstacle on a second time.
    EXPECT_EQ(obstacle->shows, 2);
    EXPECT_FALSE(obstacle->IsIgnore());
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(HazardsTest, AWholeObjectSwitchesOnAfterTheWayOutsDelayAndOffAtHome) {
    auto obstacle = Counting();
    obstacle->gameObject().SetActive(true);
    auto controller = Controller(obstacle, 0);
    // Holds back the way out; without it the object would leave at the start.
    SetField(*controller, "_onHideDelay", 0.5f);
    Step();
    controller->Init(obstacle, true);
    auto moving = engine::Ptr<engine::GameObject>(&controller->gameObject());
    controller->StartAnimate();
    Wait(0.4f);
    // Unlike with separate parts, the obstacle is not switched on by the start call but only when
    // the object leaves, at 0.5 s.
    EXPECT_EQ(obstacle->shows, 0);
    EXPECT_NEAR(Y(moving), 0, 1e-4f);
    Wait(0.2f);  // on its way out from 0.5 to 0.7
    EXPECT_EQ(obstacle->shows, 1);
    EXPECT_GT(Y(moving), 0.3f);
    EXPECT_EQ(obstacle->hides, 0);
    Wait(0.35f);  // back from 0.7 to 0.9, then out again after the delay
    // At 0.95 s the object has been home since 0.9 s and waits until about 1.4 s before leaving
    // again, so there is one hide and still only one show.
    EXPECT_EQ(obstacle->hides, 1);
    EXPECT_EQ(obstacle->shows, 1);
    EXPECT_NEAR(Y(moving), 0, 1e-3f);
}

}  // namespace
