#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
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
    engine::Ptr<engine::Transform> model;
};

class TentaclesReachTest : public PeopleTest {
protected:
    void BeforeHero() override { engine::PlayerPrefs::SetInt(TentaclesManager::kTentaclesCountKey, 3); }
    void SetUp() override {
        PeopleTest::SetUp();
        PutHero({0, 0, 0});
        Step();
    }
    void TearDown() override {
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
        int n = 0;
        for (const auto& t : Row())
            n += In<TentacleStates::Targeting>(*t) || In<TentacleStates::Docking>(*t) || In<TentacleStates::Eat>(*t);
        return n;
    }
    bool AllResting() const {
        for (const auto& t : Row())
            if (!In<TentacleStates::Idle>(*t) || t->Target()) return false;
        return true;
    }
    engine::Ptr<Tentacle> HolderOf(const engine::Ptr<AEatableCharacter>& person) const {
        for (const auto& t : Row())
            if (t->Target() == person) return t;
        return nullptr;
    }
    // A doctor who stays put: its detector is blind.
    engine::Ptr<Doctor> StillDoctor(const engine::Vector3& at) {
        Services::CallOnDoctorDetection(false);
        auto doctor = SpawnAt<Doctor>("People/Doctor", at);
        EXPECT_TRUE(doctor);
        return doctor;
    }
    engine::Ptr<HostilePerson> Hostile(const engine::Vector3& at) {
        auto go = engine::GameObject::Create("Hostile");
        go->transform().SetPosition(at);
        auto capsule = go->AddComponent<engine::CapsuleCollider>();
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
        float t = 0;
        for (; t < limit && !done(); t += 1.0f / 60)
            Step();
        return t;
    }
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
    int mostBusy = 0;
    const float took = Until(
        [&] {
            mostBusy = std::max(mostBusy, Busy());
            return !doctor->gameObject().activeSelf();
        },
        4);
    UIEventServices::OnShowBalance -= onShow;
    EXPECT_LT(took, 4) << "a tentacle reached it and took it";
    EXPECT_EQ(mostBusy, 1) << "one tentacle for one person";
    EXPECT_FLOAT_EQ(Doctors(), before + 1);
    EXPECT_EQ(shown, 1);
    Until([&] { return AllResting(); }, 3);
    EXPECT_TRUE(AllResting()) << "swallowed, and the tentacle rests";
    EXPECT_TRUE(Manager().QueuedCharacters().empty());
    EXPECT_FLOAT_EQ(Doctors(), before + 1) << "eaten once";
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TentaclesReachTest, APersonGoneFromReachReleasesItsTentacleAndABodyIsStillEaten) {
    struct Case {
        const char* what;
        bool eaten;
    };
    const Case cases[] = {{"destroyed", false},
                          {"switched off", false},
                          {"flees out of reach", false},
                          {"killed by an obstacle", true}};
    for (const Case& c : cases) {
        const std::string what = c.what;
        const float before = Doctors();
        const auto doctor = StillDoctor({1.5f, 0, 4.5f});
        const engine::Ptr<AEatableCharacter> person = doctor;
        ASSERT_LT(Until([&] { return HolderOf(person) != nullptr; }, 1), 1) << what;
        const engine::Ptr<Tentacle> holder = HolderOf(person);
        EXPECT_TRUE(In<TentacleStates::Targeting>(*holder)) << what;
        if (what == "destroyed") engine::Destroy(doctor->gameObject());
        if (what == "switched off") doctor->gameObject().SetActive(false);
        if (what == "flees out of reach") doctor->Agent()->Warp({15, 0, 15});
        if (what == "killed by an obstacle") doctor->OnObstacleDeath();
        Wait(3);
        EXPECT_FLOAT_EQ(Doctors(), before + (c.eaten ? 1 : 0)) << what;
        EXPECT_TRUE(AllResting()) << what;
        EXPECT_TRUE(Manager().QueuedCharacters().empty()) << what;
        if (doctor) EXPECT_EQ(doctor->TentacleLink(), nullptr) << what;
        if (doctor) engine::Destroy(doctor->gameObject());
        Step();
    }
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TentaclesReachTest, ASoldierTouchingTheHeroStillGetsATentacleWhileTheOthersGoForDoctors) {
    const float before = Doctors();
    const auto left = StillDoctor({-3, 0, 2.5f});
    const auto right = StillDoctor({3, 0, 2.5f});
    const auto soldier = SpawnAt<Swat>("People/StaticSwat", {0, 0, 1.2f});
    ASSERT_TRUE(soldier);
    bool handedOver = false;
    Until(
        [&] {
            if (const auto t = HolderOf(soldier)) handedOver |= t->HardTarget();
            return !left->gameObject().activeSelf() && !right->gameObject().activeSelf() &&
                   !soldier->gameObject().activeSelf();
        },
        8);
    EXPECT_TRUE(handedOver) << "the soldier gave itself to a tentacle";
    EXPECT_FALSE(soldier->gameObject().activeSelf()) << "eaten";
    EXPECT_FALSE(left->gameObject().activeSelf());
    EXPECT_FALSE(right->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Doctors(), before + 2);
}

TEST_F(TentaclesReachTest, TheVolleysGoOnWhilePeopleWaitAndAreEatenOnceTheFightEnds) {
    const auto enemy = engine::GameObject::Create("Enemy");
    enemy->transform().SetPosition({0, 0, 12});
    const engine::Ptr<engine::Transform> at(&enemy->transform());
    Manager().AttackEnemy(at);
    const float before = Doctors();
    const auto doctor = StillDoctor({-2, 0, 3});
    // Touching the hero mid-fight, the soldier is handed to an aiming tentacle.
    const auto soldier = SpawnAt<Swat>("People/StaticSwat", {1, 0, 1});
    int volleys = 0;
    bool shooting = false;
    for (int frame = 0; frame < 180; ++frame) {
        if (frame % 12 == 0) Manager().AttackEnemy(at);
        Step();
        volleys += Manager().IsShooting() && !shooting;
        shooting = Manager().IsShooting();
        EXPECT_EQ(Busy(), 0) << "every tentacle aims while the fight lasts";
    }
    EXPECT_GE(volleys, 7);
    EXPECT_TRUE(doctor->gameObject().activeSelf());
    EXPECT_TRUE(soldier->gameObject().activeSelf());

    Manager().StopAttack();
    Until([&] { return !doctor->gameObject().activeSelf() && !soldier->gameObject().activeSelf(); }, 6);
    EXPECT_FALSE(doctor->gameObject().activeSelf()) << "the waiting doctor is eaten after the fight";
    EXPECT_FALSE(soldier->gameObject().activeSelf()) << "the soldier handed over in the fight too";
    EXPECT_FLOAT_EQ(Doctors(), before + 1);
}

TEST_F(TentaclesReachTest, APersonThatTakesItselfAwayInsideItsDeathLeavesTheTentaclesSound) {
    const char* const cases[] = {"destroys itself", "destroys itself at once", "destroys its model",
                                 "destroys the next person"};
    for (const std::string what : cases) {
        const auto first = Hostile({1, 0, 3});
        const auto next = Hostile({-1, 0, 3.5f});
        int firstDeaths = 0;
        int nextDeaths = 0;
        next->onDeath = [&nextDeaths, next] {
            ++nextDeaths;
            next->gameObject().SetActive(false);
        };
        first->onDeath = [&, first, next] {
            ++firstDeaths;
            if (what == "destroys itself") engine::Destroy(first->gameObject());
            if (what == "destroys itself at once") engine::DestroyImmediate(&first->gameObject());
            if (what == "destroys its model") {
                // By now the model rides in the tentacle's core.
                engine::DestroyImmediate(&first->model->gameObject());
                first->gameObject().SetActive(false);
            }
            if (what == "destroys the next person") {
                if (next) engine::DestroyImmediate(&next->gameObject());
                first->gameObject().SetActive(false);
            }
        };
        Until([&] { return firstDeaths > 0; }, 4);
        ASSERT_EQ(firstDeaths, 1) << what;
        // The flow goes on: the other person is still taken, unless the first one took it away.
        Until([&] { return !next || nextDeaths > 0; }, 4);
        if (what == "destroys the next person") {
            EXPECT_FALSE(next) << what;
        } else {
            EXPECT_EQ(nextDeaths, 1) << what;
        }
        Wait(3);
        EXPECT_EQ(firstDeaths, 1) << what;
        for (const auto& t : Row())
            EXPECT_TRUE(In<TentacleStates::Idle>(*t)) << what;
        EXPECT_TRUE(Manager().QueuedCharacters().empty()) << what;
        if (first) engine::Destroy(first->gameObject());
        if (next) engine::Destroy(next->gameObject());
        Step();
    }
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace people_test
