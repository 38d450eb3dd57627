/*
 * Checks how the eatable people react to the hero and to hazards: a doctor that flees, returns,
 * dies and pays, the detector that notices the hero, the emoji, the roof outline, and what a
 * tentacle finds on a collider. The tests place a template copy or a hand-built object, move the
 * hero in or out of reach, and advance frames with Step or Wait. Results are read from the
 * doctor's current state object, its animator flags, its agent and the shared balance. Since the
 * balance and the UI delegates outlive a single doctor, tests compare against a value read just
 * before the event and unsubscribe what they added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "game/enemies/people/CharacterProvider.h"
#include "game/enemies/people/Doctor.h"
#include "game/enemies/people/EmojiCharacter.h"
#include "game/enemies/people/OtherCharacter.h"
#include "game/enemies/people/PlayerDetector.h"
#include "game/enemies/people/behaviour/DoctorStates.h"
#include "game/hero/tentacles/AEatableCharacter.h"
#include "game/level/environment/Roof.h"
#include "game/level/hazards/FirePipe.h"
#include "game/services/GameEconomy.h"
#include "tests/game/enemies/people/PeopleFixture.h"

namespace people_test {
namespace {

using Gorvane::GameEconomy;
using Gorvane::Unit::Characters::Doctor;
using Gorvane::Unit::Characters::EmojiCharacter;
using Gorvane::Unit::Characters::OtherCharacter;
using Gorvane::Unit::Characters::PlayerDetector;
namespace States = Gorvane::Unit::Characters::Behaviour;
using DoctorParametrData = Doctor::DoctorParametrData;

// A person that counts how often the hero was seen.
class CountingPerson final : public OtherCharacter {
public:
    // The base reaction runs first and the count rises afterwards regardless of what the base did,
    // so `seen` is the number of calls, not of reactions.
    void Activate(const engine::Ptr<Gorvane::Unit::AUnit>& unit) override {
        OtherCharacter::Activate(unit);
        ++seen;
    }
    int seen = 0;
};

// Helpers for doctors in the prepared room; the hero waits at kFar until a test brings it closer.
class DoctorTest : public PeopleTest {
protected:
    // The step after spawning gives the doctor a first frame, so callers can read its state and
    // animator straight away.
    engine::Ptr<Doctor> MakeDoctor(const engine::Vector3& at = {0, 0, 0}) {
        auto doctor = SpawnAt<Doctor>("People/Doctor", at);
        EXPECT_TRUE(doctor);
        Step();
        return doctor;
    }
    // Replaces the whole doctor record in the database, so a field left out of the initializer
    // does not keep its earlier tuning. Call it before MakeDoctor, so that the doctor lives under
    // the new numbers from its first frame.
    void Tune(const DoctorParametrData& data) { SetField(*database, "_doctorData", data); }
    template <class S>
    static S* As(const engine::Ptr<Doctor>& doctor) {
        // Null when the current state is of another type, which lets the tests use this both as a
        // question and as access to the state's own data.
        return dynamic_cast<S*>(doctor->CurrentState());
    }
    bool AnimatorBool(const engine::Ptr<Doctor>& doctor, const char* flag) const {
        return doctor->CharacterProvider()->Animator()->GetBool(flag);
    }
    float Doctors() { return GameEconomy::Instance()->GetBalance(ResourceType::Doctor); }
};

// The hero stands 2 units east of a doctor at the origin, so the escape point is 3 * 2 = 6 units
// west, at x = -6.
TEST_F(DoctorTest, AHeroFromTheEastSendsTheDoctorThreeTimesAsFarWestAndItComesHome) {
    auto doctor = MakeDoctor();
    ASSERT_TRUE(As<States::Idle>(doctor));
    EXPECT_TRUE(AnimatorBool(doctor, "Idle"));
    PutHero({2, 0, 0});
    doctor->Activate(hero);
    // The target is already fixed inside Activate, as it is read below without a step in between.
    // Moving the hero off now keeps it from disturbing the run or the way home.
    PutHero(kFar);
    auto* run = As<States::Run>(doctor);
    ASSERT_TRUE(run);
    EXPECT_LT(engine::Distance(run->Target(), {-6, 0, 0}), 1e-4f);
    EXPECT_TRUE(AnimatorBool(doctor, "Run"));
    EXPECT_FALSE(AnimatorBool(doctor, "Idle"));
    EXPECT_TRUE(doctor->Emoji()->IsShow());
    EXPECT_FLOAT_EQ(doctor->Agent()->speed(), database->DoctorData().MaxEscapeSpeed);

    // There, then home at the return speed, and idle.
    for (int i = 0; i < 60 * 4 && !As<States::ReturnToStart>(doctor); ++i)
        Step();
    // The loop above also ends when its 240 steps run out, so the state has to be asserted before
    // the position and speed mean anything.
    ASSERT_TRUE(As<States::ReturnToStart>(doctor));
    // Height is ignored and 0.3 units are allowed, because an agent stops near its goal rather
    // than exactly on it.
    EXPECT_LT(Planar(doctor->transform().position(), {-6, 0, 0}), 0.3f);
    EXPECT_FLOAT_EQ(doctor->Agent()->speed(), database->DoctorData().ReturnSpeed);
    for (int i = 0; i < 60 * 6 && !As<States::Idle>(doctor); ++i)
        Step();
    ASSERT_TRUE(As<States::Idle>(doctor));
    EXPECT_LT(Planar(doctor->transform().position(), doctor->StartPosition()), 0.3f);
    EXPECT_TRUE(AnimatorBool(doctor, "Idle"));
    EXPECT_FALSE(AnimatorBool(doctor, "Run"));
}

TEST_F(DoctorTest, AShortReturnTimeTurnsTheDoctorBackEarlyAndItNeverSlowsBelowTheLeast) {
    // With 6 as the top speed for 0.2 s and a reduction rate that is huge against the 3.5 down to
    // the floor, the doctor covers roughly 0.2 * 6 + 0.8 * 2.5 = 3.2 of its 6 units before the
    // return time of 1 s is up.
    Tune({.MaxEscapeSpeed = 6,
          .MinEscapeSpeed = 2.5f,
          .ReturnSpeed = 3,
          .MaxSpeedTime = 0.2f,
          .SpeedReductionRate = 100,
          .ReturnTime = 1.0f});
    auto doctor = MakeDoctor();
    PutHero({0, 0, 2});
    doctor->Activate(hero);
    PutHero(kFar);
    ASSERT_TRUE(As<States::Run>(doctor));
    float least = 1e9f;
    while (As<States::Run>(doctor)) {
        Step();
        // The step may just have ended the run, and the agent's speed then belongs to the way
        // home, so the state is asked again before the reading counts.
        if (As<States::Run>(doctor)) least = std::min(least, doctor->Agent()->speed());
    }
    EXPECT_FLOAT_EQ(least, 2.5f);
    ASSERT_TRUE(As<States::ReturnToStart>(doctor));
    // Both bounds follow from the 3.2 units or so covered: well past z = -1, yet more than a unit
    // short of z = -6.
    EXPECT_GT(Planar(doctor->transform().position(), {0, 0, -6}), 1.0f);  // turned back on the way
    EXPECT_LT(doctor->transform().position().z, -1.0f);

    // Seen again on the way home: off once more.
    doctor->Activate(hero);
    EXPECT_TRUE(As<States::Run>(doctor));
}

TEST_F(DoctorTest, EatenFromAnyStateButDeathTheDoctorPaysOneDoctorAndIsGone) {
    int shown = 0;
    // Named rather than passed as a temporary, because the same delegate must be removed at the
    // end. It holds `shown` by reference and must not stay subscribed after this test returns.
    engine::Delegate<void(ResourceType)> onShow(
        [&](ResourceType type) { shown += type == ResourceType::Doctor; });
    UIEventServices::OnShowBalance += onShow;
    const char* const cases[] = {"Idle", "Run", "ReturnToStart", "PermonentDeath"};
    // Each round uses a fresh doctor, since the one before it ends inactive. The names only steer
    // the branches below.
    for (const std::string state : cases) {
        auto doctor = MakeDoctor({5, 0, 5});
        if (state != "Idle") doctor->Activate(hero);
        // The state name is part of the loop condition, so the other cases take no steps here. For
        // the return case up to 6 s are allowed for the doctor to finish its run.
        for (int i = 0; i < 60 * 6 && state == "ReturnToStart" && !As<States::ReturnToStart>(doctor); ++i)
            Step();
        // The doctor is already running at this point, so this case goes from the run into the
        // obstacle death before it is eaten.
        if (state == "PermonentDeath") doctor->OnObstacleDeath();
        // The balance carries over from round to round, so the payment is measured as a
        // difference.
        const float before = Doctors();
        const int shownBefore = shown;
        doctor->Death();
        EXPECT_FLOAT_EQ(Doctors(), before + 1) << state;
        EXPECT_EQ(shown, shownBefore + 1) << state;
        EXPECT_TRUE(As<States::Death>(doctor)) << state;
        EXPECT_FALSE(doctor->gameObject().activeSelf()) << state;
        // Eaten again (a second tentacle, a late call): nothing more.
        doctor->Death();
        // An obstacle death arriving after the eating must neither pay again nor bring the doctor
        // into another state that could be eaten.
        doctor->OnObstacleDeath();
        EXPECT_FLOAT_EQ(Doctors(), before + 1) << state;
        EXPECT_EQ(shown, shownBefore + 1) << state;
    }
    UIEventServices::OnShowBalance -= onShow;
    EXPECT_EQ(_log.Problems(), 0);
}

// An obstacle death pays nothing by itself here; the body remains and yields its one doctor when
// it is eaten later.
TEST_F(DoctorTest, AnObstacleKilledDoctorStandsStillShrinksAndCanStillBeEaten) {
    auto doctor = MakeDoctor();
    doctor->Activate(hero);
    Wait(0.3f);
    doctor->OnObstacleDeath();
    ASSERT_TRUE(As<States::PermonentDeath>(doctor));
    EXPECT_FALSE(doctor->Agent()->hasPath());
    // Taken right after the death and compared about 1.6 s later, to show that no leftover path or
    // speed carries the body on.
    const engine::Vector3 fell = doctor->transform().position();
    auto capsule = doctor->GetComponent<engine::CapsuleCollider>();
    // The two waits bracket the end of the shrinking: the capsule still has height at 0.4 s and
    // has none at 0.6 s.
    Wait(0.4f);
    EXPECT_GT(capsule->height(), 0.0f);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(capsule->height(), 0.0f);
    EXPECT_EQ(capsule->center(), engine::Vector3(0, 0, 0));
    doctor->Activate(hero);  // the hero near a body: nothing
    doctor->OnObstacleDeath();
    EXPECT_TRUE(As<States::PermonentDeath>(doctor));
    Wait(1);
    EXPECT_LT(Planar(doctor->transform().position(), fell), 0.05f);
    const float before = Doctors();
    doctor->Death();
    EXPECT_FLOAT_EQ(Doctors(), before + 1);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(DoctorTest, ADoctorWalkingIntoABurningPipeDiesForGoodAndAnUnlitPipeLeavesItAlone) {
    for (const bool burning : {false, true}) {
        // The rounds lie 10 units apart, at z = 10 and z = 20, because the first pipe and doctor
        // are still in the scene during the second.
        const engine::Vector3 at{-10, 0, 10 + (burning ? 10.0f : 0.0f)};
        auto pipe = SpawnAt<Gorvane::Level::Obstacles::FirePipe>("Hazards/FirePipe", at);
        ASSERT_TRUE(pipe);
        // Written between spawning and the first step, so the pipe begins its first frame with
        // these values.
        SetField(*pipe, "_playOnAwake", burning);
        SetField(*pipe, "_constantFlow", true);
        Step();
        auto doctor = MakeDoctor(at + engine::Vector3{0, 0, 2});
        Step(3);
        // The two expectations are opposites, so a doctor in some third state fails in either
        // round.
        EXPECT_EQ(As<States::PermonentDeath>(doctor) != nullptr, burning);
        EXPECT_EQ(As<States::Idle>(doctor) != nullptr, !burning);
    }
}

// --- detector ---

class DetectorTest : public PeopleTest {
protected:
    // The person is a bare object and the sensor is its child, so the trigger sphere of radius 4
    // is centred on the person. Init names whom to notify and comes before the first step, ahead
    // of any contact.
    void SetUp() override {
        PeopleTest::SetUp();
        auto go = engine::GameObject::Create("Person");
        go->transform().SetPosition(kAt);
        person = go->AddComponent<CountingPerson>();
        auto sensor = engine::GameObject::Create("Detector");
        sensor->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
        sensor->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto sphere = sensor->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(4);
        sphere->SetIsTrigger(true);
        detector = sensor->AddComponent<PlayerDetector>();
        detector->Init(person);
        Step();
    }
    // The obstacle component is given along with the box because a wall must be told from other
    // colliders. Placed 2 units from the person, it lies well inside the sphere.
    engine::Ptr<engine::GameObject> Wall(const engine::Vector3& at) {
        auto wall = engine::GameObject::Create("Wall");
        wall->transform().SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->SetSize({1, 3, 1});
        wall->AddComponent<engine::NavMeshObstacle>();
        return wall;
    }
    // The hero walks into the detector and out again.
    int Visit() {
        // Returns the calls made during this visit alone. Steps follow both moves so physics
        // registers the entry and the exit; without the exit the next visit would not be a new
        // entry.
        const int before = person->seen;
        PutHero(kAt + engine::Vector3{1, 0, 0});
        Step(3);
        PutHero(kFar);
        Step(3);
        return person->seen - before;
    }
    static constexpr engine::Vector3 kAt{-30, 0, -30};
    engine::Ptr<CountingPerson> person;
    engine::Ptr<PlayerDetector> detector;
};

TEST_F(DetectorTest, AWallInsideHidesTheHeroUntilItLeavesAndTwoWallsNeverClearEachOther) {
    EXPECT_EQ(Visit(), 1);
    auto a = Wall(kAt + engine::Vector3{0, 1, 2});
    Step(2);
    EXPECT_TRUE(detector->IsWall());
    EXPECT_EQ(Visit(), 0);
    // The second wall stands on the opposite side, so both overlap the sphere at once. A plain
    // yes/no flag would be cleared when the first one left; the count goes from 2 to 1 and still
    // hides the hero.
    auto b = Wall(kAt + engine::Vector3{0, 1, -2});
    Step(2);
    EXPECT_EQ(detector->WallCount(), 2);
    a->transform().SetPosition(kFar + engine::Vector3{10, 0, 0});
    Step(2);
    EXPECT_TRUE(detector->IsWall());  // the other one still stands between
    EXPECT_EQ(Visit(), 0);
    // The walls are parked at x = 90 and x = 70, either side of the hero's own resting place at
    // 80.
    b->transform().SetPosition(kFar + engine::Vector3{-10, 0, 0});
    Step(2);
    EXPECT_FALSE(detector->IsWall());
    EXPECT_EQ(Visit(), 1);
}

// --- emoji ---

TEST_F(PeopleTest, OneEmojiAtATimeUpOverTheHeadAndGoneAfterItsShow) {
    auto emoji = SpawnAt<EmojiCharacter>("People/Emoji", {0, 0, 0});
    ASSERT_TRUE(emoji);
    const auto& label = *emoji->EmojiText();
    emoji->Show(3);
    EXPECT_TRUE(emoji->IsShow());
    EXPECT_EQ(label.text(), "<sprite=3>");
    EXPECT_EQ(label.spriteIndices(), std::vector<int>{3});
    // The text is set at once while the label is still transparent, so the show starts from
    // nothing and fades in.
    EXPECT_FLOAT_EQ(label.color().a, 0);
    emoji->Show(5);  // dropped while one shows
    EXPECT_EQ(label.text(), "<sprite=3>");
    Wait(0.6f);
    EXPECT_NEAR(label.transform().localPosition().y, EmojiCharacter::kShowHeight, 1e-3f);
    EXPECT_NEAR(label.transform().localScale().x, 1, 1e-3f);
    EXPECT_NEAR(label.color().a, 1, 1e-3f);
    // This makes 1.3 s since Show. The emptied text and the reset height, scale and alpha leave
    // the label ready for the next Show, which is accepted below.
    Wait(0.7f);
    EXPECT_FALSE(emoji->IsShow());
    EXPECT_EQ(label.text(), "");
    EXPECT_NEAR(label.transform().localPosition().y, EmojiCharacter::kLowHeight, 1e-3f);
    EXPECT_NEAR(label.transform().localScale().x, 0, 1e-3f);
    EXPECT_NEAR(label.color().a, 0, 1e-3f);
    emoji->Show(5);
    EXPECT_EQ(label.text(), "<sprite=5>");
}

// --- roofs and outlines ---

TEST_F(DoctorTest, APersonEatenUnderARoofLeavesItsListWithTheOutlineOnThenOff) {
    auto roof = SpawnAt<Gorvane::Level::Environment::Roof>("Environment/Roof", {10, 0, 10});
    ASSERT_TRUE(roof);
    auto doctor = MakeDoctor({11, 0, 11});
    Step(2);
    ASSERT_EQ(roof->Characters().size(), 1u);
    // The link is kept on both sides: the roof lists the person and the person knows its roof.
    EXPECT_TRUE(roof->Characters()[0] == doctor);
    EXPECT_TRUE(doctor->Roof() == roof);
    auto outline = doctor->Outliner();
    ASSERT_TRUE(outline);
    EXPECT_FALSE(outline->enabled());  // off from the start

    // The hero under the roof: no outline; gone: outlined through the roof.
    PutHero({10, 0, 8});
    Step(2);
    EXPECT_FALSE(outline->enabled());
    PutHero(kFar);
    Step(2);
    EXPECT_TRUE(outline->enabled());

    bool outlinedWhenLetGo = false;
    // The roof lets the person go with its outline on before the person's death turns it off.
    engine::Delegate<void(ResourceType)> peek(
        [&](ResourceType) { outlinedWhenLetGo = roof->Characters().empty(); });
    UIEventServices::OnShowBalance += peek;
    doctor->Death();
    UIEventServices::OnShowBalance -= peek;
    EXPECT_TRUE(outlinedWhenLetGo);
    EXPECT_TRUE(roof->Characters().empty());
    EXPECT_FALSE(outline->enabled());
}

// --- what a tentacle sees ---

TEST_F(DoctorTest, ATentacleFindsThePersonOnItsColliderAndSwallowsItsModel) {
    auto doctor = MakeDoctor({3, 0, 3});
    ASSERT_TRUE(doctor);
    using Gorvane::Unit::MainHero::Tentacle::AEatableCharacter;
    // A tip looks the person up on the collider it touches.
    const auto collider = doctor->GetComponent<engine::Collider>();
    ASSERT_TRUE(collider);
    // The lookup asks for the base type and must find the doctor, since a tip knows nothing of the
    // concrete kind of person.
    const engine::Ptr<AEatableCharacter> eatable = collider->GetComponent<AEatableCharacter>();
    ASSERT_TRUE(eatable == doctor);
    const auto model = eatable->EatenModel();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model == engine::Ptr<engine::Transform>(&doctor->CharacterProvider()->RegularObject()->transform()));

    // Eaten through that view: one doctor, as from the doctor itself.
    const float before = Doctors();
    // The call goes through the base pointer, so it must reach the same payment and deactivation
    // as a direct call.
    eatable->Death();
    Step();
    EXPECT_FLOAT_EQ(Doctors(), before + 1);
    EXPECT_FALSE(doctor->gameObject().activeSelf());
}

}  // namespace
}  // namespace people_test
