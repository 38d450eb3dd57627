/*
 * Follows people from the moment they come within reach of a hero with three tentacles until they
 * are eaten or let go. A person is queued, becomes the target of one tentacle, is touched by its
 * tip, carried in and swallowed, and then the tentacle rests; a doctor adds one to the Doctor
 * balance on the way. The tests place people, step frames through Until() and watch the states
 * with HolderOf(), Busy() and AllResting(). Doctor detection is switched through a static call, so
 * the fixture turns it on again in TearDown(). Tests that loop over cases keep one hero, and so
 * clear away each person before the next case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Objects.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/hero/tentacles/TentacleTip.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/enemies/people/Doctor.h"
#include "game/enemies/people/OtherCharacter.h"
#include "game/enemies/people/Swat.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/hero/tentacles/TentaclesReach.h"
#include "game/hero/tentacles/behaviour/TentacleStates.h"
#include "game/services/GameEconomy.h"
#include "tests/game/enemies/people/PeopleFixture.h"

namespace people_test {
namespace {

using Gorvane::GameEconomy;
using Gorvane::Unit::Characters::Doctor;
using Gorvane::Unit::Characters::OtherCharacter;
using Gorvane::Unit::Characters::Swat;
using Gorvane::Unit::MainHero::Tentacle::AEatableCharacter;
using Gorvane::Unit::MainHero::Tentacle::Tentacle;
using Gorvane::Unit::MainHero::Tentacle::TentaclesManager;
using Gorvane::Unit::MainHero::Tentacle::TentaclesReach;
namespace TentacleStates = Gorvane::Unit::MainHero::Tentacle::Behaviour;

// A person whose death does what the test says; by default it goes, as the people of a level do.
class HostilePerson final : public OtherCharacter {
public:
    // The callback is copied into a local first: if it destroys this person, the onDeath member
    // goes with it, while the copy being run stays alive.
    void Death() override {
        OtherCharacter::Death();
        // The callback may destroy this very object: nothing of it is touched after the call.
        if (const std::function<void()> what = onDeath)
            what();
        else
            gameObject().SetActive(false);
    }
    engine::Ptr<engine::Transform> EatenModel() const override { return model; }

    std::function<void()> onDeath;
    // A separate object, so that a test can destroy the model alone and leave the person in place.
    engine::Ptr<engine::Transform> model;
};

// The hero is put at the origin, so a person's world position is also its offset from the hero.
class TentaclesReachTest : public PeopleTest {
protected:
    void BeforeHero() override { engine::PlayerPrefs::SetInt(TentaclesManager::kTentaclesCountKey, 3); }
    void SetUp() override {
        PeopleTest::SetUp();
        PutHero({0, 0, 0});
        Step();
    }
    void TearDown() override {
        // Undoes what StillDoctor() switched off; the setting is not tied to one doctor and could
        // otherwise carry over into a later test.
        Services::CallOnDoctorDetection(true);
        PeopleTest::TearDown();
    }

    TentaclesManager& Manager() const { return *hero->TentaclesManager(); }
    const std::vector<engine::Ptr<Tentacle>>& Row() const { return Manager().ActiveTentacles(); }
    template <class S>
    static bool In(const Tentacle& t) {
        return dynamic_cast<const S*>(t.CurrentState()) != nullptr;
    }
    // Tentacles reaching for, carrying or swallowing a person.
    int Busy() const {
        // The states are joined by a logical or, so one tentacle adds at most 1 and the result
        // cannot exceed the length of the row.
        int n = 0;
        for (const auto& t : Row())
            n += In<TentacleStates::Targeting>(*t) || In<TentacleStates::Docking>(*t) || In<TentacleStates::Eat>(*t);
        return n;
    }
    // Asks for both the idle state and an empty target, since a tentacle can hold a target without
    // going for it, as one does while aiming.
    bool AllResting() const {
        for (const auto& t : Row())
            if (!In<TentacleStates::Idle>(*t) || t->Target()) return false;
        return true;
    }
    // Ask with a live person: a null one equals the empty target of a resting tentacle, and that
    // tentacle would be returned.
    engine::Ptr<Tentacle> HolderOf(const engine::Ptr<AEatableCharacter>& person) const {
        for (const auto& t : Row())
            if (t->Target() == person) return t;
        return nullptr;
    }
    // A doctor who stays put: its detector is blind.
    engine::Ptr<Doctor> StillDoctor(const engine::Vector3& at) {
        auto doctor = SpawnAt<Doctor>("People/Doctor", at);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; callers get the pointer either way.
        EXPECT_TRUE(doctor);
        Services::CallOnDoctorDetection(false);
        return doctor;
    }
    engine::Ptr<HostilePerson> Hostile(const engine::Vector3& at) {
        auto go = engine::GameObject::Create("Hostile");
        go->transform().SetPosition(at);
        auto capsule = go->AddComponent<engine::CapsuleCollider>();
        // A height of 1.8 around a centre at 0.9 makes the capsule stand on the ground, from 0 to
        // 1.8 above the person's position.
        capsule->SetCenter({0, 0.9f, 0});
        capsule->SetHeight(1.8f);
        capsule->SetRadius(0.4f);
        auto model = engine::GameObject::Create("HostileModel");
        model->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
        auto person = go->AddComponent<HostilePerson>();
        person->model = engine::Ptr<engine::Transform>(&model->transform());
        return person;
    }
    // Steps until `done` holds or `limit` seconds pass; the time it took.
    float Until(const std::function<bool()>& done, float limit) {
        // The condition is tested before each step, so one that already holds costs no time and
        // returns 0. A result below `limit` means success; at or above it, time ran out. Because
        // the condition runs once a frame, callers also use it to sample things along the way.
        float t = 0;
        for (; t < limit && !done(); t += 1.0f / 60)
            Step();
        return t;
    }
    // The balance carries over between cases, so tests compare it with a value read beforehand and
    // not with a fixed number.
    float Doctors() const { return GameEconomy::Instance()->GetBalance(ResourceType::Doctor); }
};

TEST_F(TentaclesReachTest, TheHeroCarriesTheReachWithItsTentacles) {
    const auto reach = Manager().GetComponent<TentaclesReach>();
    ASSERT_TRUE(reach);
    EXPECT_GT(reach->Reach(), 0);
    EXPECT_EQ(Row().size(), 3u);
    EXPECT_TRUE(AllResting()) << "nobody near";
}

TEST_F(TentaclesReachTest, APersonInReachIsEatenByOneTentacleAndTheDoctorPays) {
    int shown = 0;
    engine::Delegate<void(ResourceType)> onShow([&](ResourceType type) { shown += type == ResourceType::Doctor; });
    UIEventServices::OnShowBalance += onShow;
    const float before = Doctors();
    const auto doctor = StillDoctor({1, 0, 3.5f});
    ASSERT_LT(Until([&] { return HolderOf(doctor) != nullptr; }, 1), 1) << "queued and reached for";
    // Held from here on, so the later checks are about this same tentacle and not whichever one
    // has the doctor by then.
    const engine::Ptr<Tentacle> holder = HolderOf(doctor);
    EXPECT_TRUE(In<TentacleStates::Targeting>(*holder));
    EXPECT_TRUE(holder->Tip()->IsReady());
    EXPECT_EQ(doctor->TentacleLink(), holder);
    // Being reached for does not take a person off the queue; it empties only once the meal is
    // over.
    ASSERT_EQ(Manager().QueuedCharacters().size(), 1u);

    // The tip reaches the doctor by itself.
    int busy = 0;
    ASSERT_LT(Until(
                  [&] {
                      // Keeps the highest count seen in any frame, which would show a second
                      // tentacle joining in even for a moment.
                      busy = std::max(busy, Busy());
                      return !doctor->gameObject().activeSelf();
                  },
                  2),
              2)
        << "the tip touched the doctor";
    // The event is static while the delegate writes to the local `shown`, so it is taken off once
    // the meal has been counted.
    UIEventServices::OnShowBalance -= onShow;
    EXPECT_EQ(busy, 1) << "one tentacle for one person";
    EXPECT_FALSE(doctor->gameObject().activeSelf());
    // The doctor is switched off and paid for at the touch, while the tentacle is still carrying
    // the model in; the balance is read again after the swallowing to show it is not paid twice.
    EXPECT_TRUE(In<TentacleStates::Docking>(*holder));
    EXPECT_FLOAT_EQ(Doctors(), before + 1);
    EXPECT_EQ(shown, 1);
    Until([&] { return AllResting(); }, 3);
    EXPECT_TRUE(AllResting()) << "swallowed, and the tentacle rests";
    EXPECT_TRUE(Manager().QueuedCharacters().empty());
    EXPECT_FLOAT_EQ(Doctors(), before + 1) << "eaten once";
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TentaclesReachTest, ADoctorFourUnitsAwayIsEatenByTheFrameLoopAlone) {
    struct Case {
        const char* where;
        // The diagonal places are as far off as the straight ones: 2.83 squared is about 8, and
        // the root of 8 + 8 is 4.
        engine::Vector3 at;
    };
    // In front, on either side and behind: the reaching tentacle is the first one, on the front left.
    const Case cases[] = {{"in front", {0, 0, 4}},
                          {"front right", {2.83f, 0, 2.83f}},
                          {"on the left", {-4, 0, 0}},
                          {"on the right", {4, 0, 0}},
                          {"behind", {0, 0, -4}},
                          {"behind right", {2.83f, 0, -2.83f}}};
    for (const Case& c : cases) {
        const float before = Doctors();
        const auto doctor = StillDoctor(c.at);
        bool docked = false;
        const float took = Until(
            [&] {
                // Remembered across frames, because the docking state may have passed by the time
                // the loop ends.
                for (const auto& t : Row())
                    docked = docked || In<TentacleStates::Docking>(*t);
                return Doctors() > before;
            },
            3);
        EXPECT_LT(took, 3) << c.where << ": the tip touched the doctor";
        EXPECT_TRUE(docked) << c.where << ": taken by a tentacle";
        EXPECT_FALSE(doctor->gameObject().activeSelf()) << c.where;
        Until([&] { return AllResting(); }, 3);
        EXPECT_TRUE(AllResting()) << c.where << ": swallowed, and the tentacles rest";
        EXPECT_FLOAT_EQ(Doctors(), before + 1) << c.where << ": eaten once";
        // Destroy() does its work later, so a step follows before the next doctor is placed.
        engine::Destroy(doctor->gameObject());
        Step();
    }
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TentaclesReachTest, APersonGoneFromReachReleasesItsTentacleAndABodyIsStillEaten) {
    struct Case {
        // Compared as text further down, so a renamed case must be renamed there too, or nothing
        // would happen to its doctor.
        const char* what;
        // True where a body remains to be eaten: the tentacle must then keep its target and the
        // balance rise by 1, where the other cases expect a release and no change.
        bool stays;
    };
    const Case cases[] = {{"destroyed", false},
                          {"switched off", false},
                          {"flees out of reach", false},
                          {"killed by an obstacle", true}};
    for (const Case& c : cases) {
        const std::string what = c.what;
        const float before = Doctors();
        const auto doctor = StillDoctor({1.5f, 0, 3.5f});
        const engine::Ptr<AEatableCharacter> person = doctor;
        ASSERT_LT(Until([&] { return HolderOf(person) != nullptr; }, 1), 1) << what;
        const engine::Ptr<Tentacle> holder = HolderOf(person);
        if (what == "destroyed") engine::Destroy(doctor->gameObject());
        if (what == "switched off") doctor->gameObject().SetActive(false);
        // About 21 units from the hero, in one jump, so the doctor leaves while the tentacle is
        // already on its way.
        if (what == "flees out of reach") doctor->Agent()->Warp({15, 0, 15});
        if (what == "killed by an obstacle") doctor->OnObstacleDeath();
        if (c.stays) {
            Step();
            EXPECT_EQ(HolderOf(person), holder) << what << ": the body is still reached for";
            EXPECT_TRUE(In<TentacleStates::Targeting>(*holder)) << what;
            EXPECT_LT(Until([&] { return Doctors() > before; }, 2), 2) << what << ": the tip takes the body";
        }
        // A body needs time to be carried in and swallowed; a release is given one second.
        Wait(c.stays ? 3 : 1);
        EXPECT_FLOAT_EQ(Doctors(), before + (c.stays ? 1 : 0)) << what;
        EXPECT_TRUE(AllResting()) << what;
        EXPECT_TRUE(Manager().QueuedCharacters().empty()) << what;
        // The pointer tests false once its doctor is destroyed, so that case has no link to read
        // and nothing to clear away.
        if (doctor) {
            EXPECT_EQ(doctor->TentacleLink(), nullptr) << what;
            engine::Destroy(doctor->gameObject());
        }
        Step();
    }
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TentaclesReachTest, ASoldierTouchingTheHeroStillGetsATentacleWhileTheOthersGoForDoctors) {
    const auto left = StillDoctor({-3, 0, 2.5f});
    const auto right = StillDoctor({3, 0, 2.5f});
    const auto soldier = SpawnAt<Swat>("People/StaticSwat", {0, 0, 1.2f});
    ASSERT_TRUE(soldier);
    // The holder is checked before HardTarget() is called on it, since HolderOf() gives null until
    // the soldier has a tentacle. The result of Until() is unused; the assertions below report a
    // failure.
    Until([&] { return HolderOf(left) && HolderOf(right) && HolderOf(soldier) && HolderOf(soldier)->HardTarget(); },
          2);
    const auto forSoldier = HolderOf(soldier);
    ASSERT_TRUE(forSoldier);
    EXPECT_TRUE(forSoldier->HardTarget()) << "the soldier gave itself to its tentacle";
    EXPECT_EQ(soldier->TentacleLink(), forSoldier);
    EXPECT_TRUE(HolderOf(left) && HolderOf(right) && HolderOf(left) != HolderOf(right));
    EXPECT_NE(HolderOf(left), forSoldier);
    EXPECT_NE(HolderOf(right), forSoldier);
    // Three people and three tentacles: the whole row is at work, with no tentacle shared.
    EXPECT_EQ(Busy(), 3);
    EXPECT_LT(Until([&] { return !soldier->gameObject().activeSelf(); }, 2), 2) << "eaten";
    EXPECT_LT(Until([&] { return !left->gameObject().activeSelf() && !right->gameObject().activeSelf(); }, 2), 2)
        << "and the doctors too";
}

TEST_F(TentaclesReachTest, TheVolleysGoOnWhilePeopleWaitAndAreReachedForOnceTheFightEnds) {
    const auto enemy = engine::GameObject::Create("Enemy");
    enemy->transform().SetPosition({0, 0, 12});
    const engine::Ptr<engine::Transform> at(&enemy->transform());
    // The attack starts before the people arrive, so the tentacles are already taken by the fight
    // when there is somebody to eat.
    Manager().AttackEnemy(at);
    Step();
    const auto doctor = StillDoctor({-2, 0, 3});
    // Touching the hero mid-fight, the soldier is handed to an aiming tentacle.
    const auto soldier = SpawnAt<Swat>("People/StaticSwat", {0, 0, 1.2f});
    int volleys = 0;
    bool shooting = false;
    int busy = 0;
    for (int frame = 0; frame < 180; ++frame) {
        if (frame % 12 == 0) Manager().AttackEnemy(at);
        Step();
        // Adds 1 only in the frame where shooting begins, so a volley lasting many frames counts
        // once.
        volleys += Manager().IsShooting() && !shooting;
        shooting = Manager().IsShooting();
        busy = std::max(busy, Busy());
    }
    EXPECT_EQ(busy, 0) << "every tentacle aims while the fight lasts";
    EXPECT_GE(volleys, 7);
    const auto forSoldier = HolderOf(soldier);
    ASSERT_TRUE(forSoldier) << "handed over during the fight";
    EXPECT_TRUE(forSoldier->HardTarget());
    // A target given during the fight is only kept; the tentacle goes on aiming and sets out after
    // StopAttack().
    EXPECT_TRUE(In<TentacleStates::Aiming>(*forSoldier));

    Manager().StopAttack();
    Step();
    EXPECT_TRUE(In<TentacleStates::Targeting>(*forSoldier)) << "the soldier's tentacle goes for it now";
    const auto forDoctor = HolderOf(doctor);
    ASSERT_TRUE(forDoctor) << "the waiting doctor gets a tentacle";
    EXPECT_NE(forDoctor, forSoldier);
    EXPECT_TRUE(In<TentacleStates::Targeting>(*forDoctor));
    EXPECT_LT(Until([&] { return !doctor->gameObject().activeSelf() && !soldier->gameObject().activeSelf(); }, 3),
              3)
        << "both reached and eaten";
}

TEST_F(TentaclesReachTest, APersonThatTakesItselfAwayInsideItsDeathLeavesTheTentaclesSound) {
    const char* const cases[] = {"destroys itself", "destroys itself at once", "destroys its model",
                                 "destroys the next person"};
    for (const std::string what : cases) {
        const auto first = Hostile({1, 0, 3});
        const auto next = Hostile({-1, 0, 3.5f});
        int nextDeaths = 0;
        // Each callback replaces the default switching-off in Death(), so it has to take the
        // person out of the scene itself. The pointers are captured by value and the counter by
        // reference.
        next->onDeath = [&nextDeaths, next] {
            ++nextDeaths;
            next->gameObject().SetActive(false);
        };
        first->onDeath = [&, first, next] {
            if (what == "destroys itself") engine::Destroy(first->gameObject());
            // The person is gone before its own Death() returns, so the tentacle that called it
            // must not use it afterwards.
            if (what == "destroys itself at once") engine::DestroyImmediate(&first->gameObject());
            if (what == "destroys its model") {
                // By now the model rides in the tentacle's core.
                engine::DestroyImmediate(&first->model->gameObject());
                first->gameObject().SetActive(false);
            }
            if (what == "destroys the next person") {
                // This one is another tentacle's target at that moment, so a tentacle not involved
                // in the death loses its person too.
                if (next) engine::DestroyImmediate(&next->gameObject());
                first->gameObject().SetActive(false);
            }
        };
        // Both must be held before the first one dies; otherwise the last case would remove a
        // person nobody was reaching for.
        ASSERT_LT(Until([&] { return HolderOf(first) && HolderOf(next); }, 1), 1) << what;
        // Covers both endings: a destroyed person makes the pointer test false, and the others are
        // switched off.
        ASSERT_LT(Until([&] { return !first || !first->gameObject().activeSelf(); }, 2), 2) << what << ": reached";
        // The flow goes on: the other person is still taken, unless the first one took it away.
        if (what == "destroys the next person") {
            EXPECT_FALSE(next) << what;
        } else {
            EXPECT_LT(Until([&] { return nextDeaths > 0; }, 2), 2) << what;
            // Exactly one death: the trouble with the first person must not make the second be
            // eaten twice.
            EXPECT_EQ(nextDeaths, 1) << what;
        }
        Wait(3);
        for (const auto& t : Row())
            EXPECT_TRUE(In<TentacleStates::Idle>(*t)) << what;
        EXPECT_TRUE(Manager().QueuedCharacters().empty()) << what;
        // Whoever is still there, switched off or not, is removed so that the next case begins
        // with two new people.
        if (first) engine::Destroy(first->gameObject());
        if (next) engine::Destroy(next->gameObject());
        Step();
    }
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace people_test
