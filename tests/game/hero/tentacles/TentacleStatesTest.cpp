/*
 * Drives the tentacles through resting, reaching, docking, eating, aiming and the enemy grab, and
 * checks what these states leave on the tail, the core and the carried body. Orders go to one
 * tentacle or through the manager; the tests then step frames and read the tail length and core
 * fill back. Timings and lengths come from a tentacle's state settings, which Tune replaces, and
 * InitStates puts the tentacle back into Idle between cases. Two field visitors let the preset
 * test compare whole records without naming their parameters.
 */
#include <cmath>
#include <map>
#include <string>

#include "engine/render/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/hero/tentacles/AimTentacle.h"
#include "game/hero/tentacles/TailPreset.h"
#include "game/hero/tentacles/TentacleCore.h"
#include "game/hero/tentacles/TentacleTip.h"
#include "game/hero/tentacles/TentaclesBullet.h"
#include "game/hero/tentacles/TentaclesFX.h"
#include "game/level/settings/TentaclesData.h"
#include "game/lobby/MergeCamera.h"
#include "tests/game/hero/tentacles/TentaclesFixture.h"

namespace hero_test {
namespace {

using Gorvane::Settings::TentacleState;
using Gorvane::Settings::TentaclesData;
using Tentacles::TentacleStateSettings;

class TentacleStatesTest : public TentaclesTest {
protected:
    void SetUp() override {
        TentaclesTest::SetUp();
        InitHero();
    }
    // Replaces the whole settings record. Callers therefore copy StateSettings(), change what they
    // need and write it back, which keeps the other values.
    static void Tune(Tentacle& t, const TentacleStateSettings& settings) {
        SetField(t, "tentacleStateSettings", settings);
    }
    static float Length(const Tentacle& t) { return t.Tail()->LengthMultiplier; }
    static float Fill(const Tentacle& t) { return t.Core()->Fill(); }
};

// Every parameter of the tail as text, by its stored name.
struct FieldText {
    // A record's Fields calls the visitor with a name and a value for its parameters, so two
    // records of different types can be compared by name through this map. A type without a branch
    // below is left out silently; a new kind of parameter needs a branch here and one in Distinct.
    std::map<std::string, std::string> out;

    // The trailing pack takes whatever else Fields passes along with a parameter, so the visitor
    // does not depend on it.
    template <class T, class... Extra>
    void operator()(const char* name, const T& value, Extra&&...) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            // Going through double gives numbers, bools and enums one form: true, 1 and 1.0f all
            // read 1.000000. A parameter may thus have different number types in the two records.
            out[name] = std::to_string(static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, engine::Vector2>) {
            out[name] = std::to_string(value.x) + "," + std::to_string(value.y);
        } else if constexpr (std::is_same_v<T, engine::Vector3>) {
            out[name] = std::to_string(value.x) + "," + std::to_string(value.y) + "," + std::to_string(value.z);
        } else if constexpr (std::is_same_v<T, engine::Quaternion>) {
            // w and x are enough here because Distinct turns its quaternions about x alone.
            out[name] = std::to_string(value.w) + "," + std::to_string(value.x);
        } else if constexpr (std::is_same_v<T, engine::AnimationCurve>) {
            // A curve is reduced to its key count and first value, which is where Distinct puts
            // its running number. An empty curve gives "0:" without reading a key.
            out[name] = std::to_string(value.length()) + ":" + (value.length() ? std::to_string(value[0].value) : "");
        }
    }
};

// Gives each parameter of a record a value no default has.
struct Distinct {
    int n = 0;
    template <class T, class... Extra>
    void operator()(const char*, T& value, Extra&&...) {
        // The count goes up for every parameter visited, so neighbouring numbers differ, such as
        // 101 and 102, and a copy into the wrong field shows.
        ++n;
        // bool has to come before the arithmetic branch, which would accept it too: 101 cast to
        // bool is true, the same as a default of true.
        if constexpr (std::is_same_v<T, bool>) {
            value = !value;
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(2);
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = static_cast<T>(100 + n);
        } else if constexpr (std::is_same_v<T, engine::Vector2>) {
            value = {static_cast<float>(n), 7};
        } else if constexpr (std::is_same_v<T, engine::Vector3>) {
            value = {static_cast<float>(n), 7, 9};
        } else if constexpr (std::is_same_v<T, engine::Quaternion>) {
            value = engine::Euler(static_cast<float>(n), 0, 0);
        } else if constexpr (std::is_same_v<T, engine::AnimationCurve>) {
            value = engine::AnimationCurve::Linear(0, static_cast<float>(n), 1, 2);
        }
    }
};

TEST_F(TentacleStatesTest, APresetCarriesEveryTailParameterButTheFourTheStatesSetThemselves) {
    TentaclesData::TailSettingData preset;
    Distinct distinct;
    preset.Fields(distinct);
    engine::TailAnimator& tail = *At(0).Tail();
    // Taken before the preset is applied; it is the reference for the four parameters that must
    // not change.
    FieldText before;
    tail.Fields(before);
    Tentacles::ApplyTailPreset(preset, tail);
    FieldText after, wanted;
    tail.Fields(after);
    preset.Fields(wanted);
    int copied = 0;
    for (const auto& [name, value] : wanted.out) {
        // The at() calls below throw when the tail has no parameter of that name, so a name that
        // differs between the two records fails the test.
        if (name == "IKMaxStretching" || name == "IKStretchCurve" || name == "IKSelectiveChain" ||
            name == "LengthMultiplier") {
            EXPECT_EQ(after.out.at(name), before.out.at(name)) << name << " is the states' own";
        } else {
            EXPECT_EQ(after.out.at(name), value) << name;
            ++copied;
        }
    }
    // Pins how many parameters were compared, so one that drops out of Fields is noticed. Adding a
    // copied parameter to the preset means raising this number.
    EXPECT_EQ(copied, 64);
}

TEST_F(TentacleStatesTest, InitLeavesIdleWithNoPreviousStateTheIKLimitsAndOwnMaterials) {
    for (std::size_t i = 0; i < 3; ++i) {
        const Tentacle& t = At(i);
        EXPECT_TRUE(In<States::Idle>(t));
        EXPECT_EQ(t.PreviousState(), nullptr);
        const auto& limits = t.Tail()->IKLimitSettings;
        // The sizes must agree before the loop uses b to index both lists.
        ASSERT_EQ(limits.size(), Tentacle::kIKAngleLimits.size());
        for (std::size_t b = 0; b < limits.size(); ++b) {
            EXPECT_FLOAT_EQ(limits[b].AngleLimit, static_cast<float>(Tentacle::kIKAngleLimits[b])) << b;
            EXPECT_FLOAT_EQ(limits[b].TwistAngleLimit, 20);
            EXPECT_TRUE(limits[b].UseInChain);
        }
        EXPECT_EQ(t.MeshRenderer()->gameObject().layer(), 13);
        const auto shared = engine::Resources::Load<engine::Material>("Hero/Materials/Tentacle");
        EXPECT_NE(t.MeshRenderer()->sharedMaterial(), shared) << "each tentacle has its own copy";
        EXPECT_FLOAT_EQ(Fill(t), 0);
        EXPECT_TRUE(t.Tail()->UseIK);
        EXPECT_EQ(t.Tail()->IKTarget, engine::Ptr<engine::Transform>(&t.Aim()->transform()));
    }
}

TEST_F(TentacleStatesTest, MatchingPresetsApplyInOrderAndAnIgnoringTentacleKeepsItsOwn) {
    const auto data = engine::AssetStore::Create<TentaclesData>();
    TentaclesData::TentaclesStateData first, second, other;
    first.State = second.State = TentacleState::Aiming;
    other.State = TentacleState::Idle;
    first.TailSetting.Curling = 0.1f;
    second.TailSetting.Curling = 0.9f;
    other.TailSetting.Curling = 0.5f;
    // Two entries match Aiming, so Curling goes to 0.1 and then 0.9. Stopping at the first match
    // would leave 0.1, and using the Idle entry would leave 0.5.
    SetField(*data, "_tentaclesData", std::vector<TentaclesData::TentaclesStateData>{first, second, other});
    Tentacle& t = At(0);
    t.InitStates(data);
    t.AttackEnemy(Point({0, 0, 8}));
    EXPECT_FLOAT_EQ(t.Tail()->Curling, 0.9f) << "the later entry wins";

    Tentacle& own = At(1);
    SetField(own, "ignoreDataParametrs", true);
    own.InitStates(data);
    // Set after InitStates, so that a change made there cannot hide what AttackEnemy does to the
    // value.
    own.Tail()->Curling = 0.42f;
    own.AttackEnemy(Point({0, 0, 8}));
    EXPECT_FLOAT_EQ(own.Tail()->Curling, 0.42f);
}

TEST_F(TentacleStatesTest, AConvergingRampReachesItsEndAfterAboutHalfItsTimeAndNeverOvershoots) {
    Tentacle& t = At(0);
    TentacleStateSettings s = t.StateSettings();
    s._resetTime = 1;
    s._defaultLenghtValue = 1;
    Tune(t, s);
    t.Tail()->LengthMultiplier = 3;
    t.InitStates(t.TentaclesData());  // Idle again, ramping from 3 to 1 over 1 s
    float last = 3;
    float reached = -1;
    // The loop ends at the first exact hit. If the end is not reached within 60 frames, reached
    // stays -1 and the check after the loop fails.
    for (int frame = 1; frame <= 60 && reached < 0; ++frame) {
        Step(1, 1.0f / 60.0f);
        const float now = Length(t);
        EXPECT_LE(now, last) << frame;
        EXPECT_GE(now, 1.0f) << frame;
        last = now;
        // The exact comparison is intended: the ramp has to land on its end value, not just near
        // it.
        if (now == 1.0f) reached = static_cast<float>(frame) / 60.0f;
    }
    // The tolerance accepts frames 28 to 32 of the 60 that the 1 s ramp time would take.
    EXPECT_NEAR(reached, 0.5f, 0.04f);
}

TEST_F(TentacleStatesTest, ARampOverALongFrameEndsExactlyAtItsEndValue) {
    // The enemy reach keeps whatever length its ramp stopped at, so its last step must be the end.
    struct Case {
        float time, frame;
    };
    // The pairs cover a frame longer than the ramp, frames that divide its time evenly and one
    // that does not (0.6 s by 0.25 s), a ramp of zero time, which must not yield NaN, and an
    // ordinary frame rate.
    const Case cases[] = {{1, 2}, {0.5f, 0.25f}, {0.6f, 0.25f}, {1, 0.5f}, {0, 1.0f / 60.0f}, {1, 1.0f / 60.0f}};
    Tentacle& t = At(0);
    const auto anchor = Point({0, 0, 6}, "Anchor");
    for (const Case& c : cases) {
        TentacleStateSettings s = t.StateSettings();
        s._enemyTargetTime = c.time;
        s._enemyMaxLenghtValue = 2.5f;
        Tune(t, s);
        t.InitStates(t.TentaclesData());
        // Set after InitStates and with no step before SetEnemyTarget, so the ramp climbs from
        // exactly 1 towards 2.5.
        t.Tail()->LengthMultiplier = 1;
        t.SetEnemyTarget(anchor, {1, 1, 1});
        ASSERT_TRUE(In<States::TargetingEnemy>(t));
        // Three spare frames show that the length stays put after the ramp: 0.6 s in frames of
        // 0.25 s gives 3 + 3 = 6, and a ramp of zero time still gets 3.
        const int frames = static_cast<int>(std::ceil(c.time / c.frame)) + 3;
        for (int i = 0; i < frames; ++i) {
            Step(1, c.frame);
            ASSERT_FALSE(std::isnan(Length(t)));
            ASSERT_GE(Length(t), 1.0f);
            ASSERT_LE(Length(t), 2.5f);
        }
        EXPECT_EQ(Length(t), 2.5f) << c.time << " s in frames of " << c.frame;
    }
}

TEST_F(TentacleStatesTest, TheReachFollowsTheDistanceBetweenTheRestAndTheLongestLength) {
    Tentacle& t = At(0);
    TentacleStateSettings s = t.StateSettings();
    s._maxLenghtValue = 3;
    s._defaultLenghtValue = 1.5f;
    Tune(t, s);
    const struct {
        float distance, length;
    } cases[] = {{20, 3}, {4, 1.5f}, {8, 2}, {12, 3}};
    // The pairs fit a quarter of the distance held between 1.5 and 3: 8 gives 2 and 12 gives 3,
    // while 4 would give 1 and is raised to 1.5, and 20 would give 5 and is cut to 3.
    for (const auto& c : cases) {
        const auto person = Person(t.transform().position() + engine::Vector3(0, 0, c.distance));
        t.LookToAim(person);
        ASSERT_TRUE(In<States::Targeting>(t));
        EXPECT_TRUE(t.Tip()->IsReady());
        // The person points back at the tentacle that reaches for it, and ResetTarget has to clear
        // that link, or the person would stay tied to a resting tentacle.
        EXPECT_EQ(person->TentacleLink(), Manager().ActiveTentacles()[0]);
        Step(1);
        EXPECT_FLOAT_EQ(Length(t), c.length) << c.distance;
        t.ResetTarget();
        EXPECT_TRUE(In<States::Idle>(t)) << "a dropped reach rests";
        EXPECT_EQ(person->TentacleLink(), nullptr);
    }
    // Without a target the reset still tells the state, and a reaching tentacle rests.
    t.LookToAim(Person({0, 0, 5}));
    t.SetTargetCharacter(nullptr);
    t.ResetTarget();
    EXPECT_TRUE(In<States::Idle>(t));
}

TEST_F(TentacleStatesTest, ATakenPersonIsDockedEatenAndTheTentacleRestsAgain) {
    Tentacle& t = At(0);
    const auto person = Person({3, 0, 3});
    SetField(t, "Auto", false);
    t.SetTarget(person);
    EXPECT_EQ(person->deaths, 0) << "a tentacle that does not act by itself takes nobody";
    EXPECT_TRUE(In<States::Idle>(t));

    SetField(t, "Auto", true);
    t.SetTarget(person);  // the ready tip touched it while resting: straight through reach to docking
    EXPECT_TRUE(In<States::Docking>(t));
    EXPECT_EQ(person->deaths, 1);
    EXPECT_TRUE(t.IsEat());
    // The person has already died at the take, so there is no target left. What the tentacle
    // carries from here on is the model, hung on the core.
    EXPECT_EQ(t.Target(), nullptr);
    EXPECT_EQ(person->model->parent(), t.Core()->MeatAncor());

    Wait(t.StateSettings().FillingCoreTime() + 0.05f);
    EXPECT_FLOAT_EQ(Fill(t), 1) << "full, and the docking ramp runs";
    Wait(2.0f);
    EXPECT_TRUE(In<States::Idle>(t)) << "docked, eaten and back at rest";
    EXPECT_FALSE(t.IsEat());
    EXPECT_FALSE(person->model->gameObject().activeSelf());
    EXPECT_EQ(person->model->parent(), nullptr);
    EXPECT_FLOAT_EQ(Fill(t), 0);
    int played = 0;
    // Plays are summed over the pool because the same effect object may be used again; counting
    // objects could give one where two effects were played.
    for (const auto& fx : Manager().Fx()->FxPool())
        played += fx->playCount();
    EXPECT_EQ(played, 2) << "one at the dock, one at the swallow";
}

TEST_F(TentacleStatesTest, AnAttackOrderDropsACarriedModelAndEmptiesTheCore) {
    struct Case {
        float wait;  // after the take: docking, then eating
        float emptyTime;
    };
    // 0.5 s after the take the tentacle is docking and its core should empty in 0.25 s. After 1.3
    // s it is eating, and the core should empty in 0.15 s.
    const Case cases[] = {{0.5f, 0.25f}, {1.3f, 0.15f}};
    Tentacle& t = At(0);
    TentacleStateSettings s = t.StateSettings();
    s._eatTime = 2;  // the swallow lasts a second
    Tune(t, s);
    for (const Case& c : cases) {
        // The case before leaves the tentacle aiming, so the state and the core are both reset
        // before the next take.
        t.InitStates(t.TentaclesData());
        t.Core()->HardReset();
        const auto person = Person({3, 0, 3});
        t.SetTarget(person);
        Wait(c.wait);
        ASSERT_TRUE(In<States::Docking>(t) || In<States::Eat>(t));
        const bool docking = In<States::Docking>(t);
        // Ties the wait to the state it is meant to hit. If changed timings moved the order into
        // the other state, the test would stop here instead of measuring the wrong emptying time.
        ASSERT_EQ(docking, c.emptyTime == 0.25f);
        t.AttackEnemy(Point({0, 0, 9}));
        EXPECT_TRUE(In<States::Aiming>(t));
        EXPECT_FALSE(person->model->gameObject().activeSelf()) << "dropped at once";
        // The two waits bracket the end of the emptying: for 0.25 s the core still holds something
        // at 0.22 s and is empty at 0.28 s.
        Wait(c.emptyTime - 0.03f);
        EXPECT_GT(Fill(t), 0);
        Wait(0.06f);
        EXPECT_FLOAT_EQ(Fill(t), 0) << "empty after " << c.emptyTime << " s";
    }
}

TEST_F(TentacleStatesTest, ANewCoreRampReplacesTheRunningOne) {
    Tentacles::TentacleCore& core = *At(0).Core();
    int firstDone = 0, secondDone = 0;
    core.ChangeMaterialValue(1, 1.0f, [&] { ++firstDone; });
    Wait(0.1f);
    core.ChangeMaterialValue(0, 0.25f, [&] { ++secondDone; });
    // Read with no step in between, so the jump to full happens in the call itself, although the
    // first ramp had run just 0.1 s of its 1 s.
    EXPECT_FLOAT_EQ(core.Fill(), 1) << "an emptying starts full";
    Wait(0.3f);
    EXPECT_FLOAT_EQ(core.Fill(), 0);
    // This goes past the moment when the first ramp would have ended, so a ramp still running
    // would have filled the core again and raised firstDone.
    Wait(1.0f);
    EXPECT_FLOAT_EQ(core.Fill(), 0) << "the first ramp does not come back";
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    core.ChangeMaterialValue(1, 0.25f);
    EXPECT_FLOAT_EQ(core.Fill(), 0) << "a filling starts empty";
    Wait(0.3f);
    EXPECT_FLOAT_EQ(core.Fill(), 1);
}

TEST_F(TentacleStatesTest, AimingAgainEveryFifthOfASecondKeepsTheWindUpAndShootsOnce) {
    Tentacle& t = At(0);
    const auto enemy = Point({0, 0, 9}, "Enemy");
    t.AttackEnemy(enemy);
    EXPECT_FLOAT_EQ(Length(t), States::Aiming::kLength);
    EXPECT_FLOAT_EQ(t.Tail()->IKBaseReactionWeight, States::Aiming::kReactionWeight);
    EXPECT_EQ(t.Aim()->Target(), enemy);
    EXPECT_FLOAT_EQ(t.Aim()->YOffset(), States::Aiming::kAimHeight);
    t.Shot();
    // The cast gives null when the current state is not Aiming, and the assertion below catches
    // that before the pointer is used.
    const auto* aiming = dynamic_cast<const States::Aiming*>(t.CurrentState());
    ASSERT_TRUE(aiming && aiming->IsWindingUp());
    float shotAt = -1;
    float reaction = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        // The order repeated on frame 12 falls inside the wind-up, which ends near frame 23. If it
        // restarted the wind-up, the shot would come at about 0.2 + 0.38 = 0.58 s, outside the
        // tolerance.
        if (frame % 12 == 0) t.AttackEnemy(enemy);
        Step(1);
        if (shotAt < 0 && !Manager().BulletsPool().empty()) {
            shotAt = static_cast<float>(frame) / 60.0f;
            // Read in the frame the shot appears, because the repeated orders that follow could
            // set the speed anew.
            reaction = t.Tail()->ReactionSpeed;
        }
    }
    EXPECT_NEAR(shotAt, 0.38f, 0.04f);
    // The first shot has nothing to hit and is still out after this one second, so a second shot
    // would need another pool entry.
    EXPECT_EQ(Manager().BulletsPool().size(), 1u) << "one order, one shot";
    EXPECT_FLOAT_EQ(reaction, States::Aiming::kShotReaction) << "the tentacle lets go as it shoots";
    t.OnEndAttackEnemy();
    EXPECT_TRUE(In<States::Idle>(t));
}

TEST_F(TentacleStatesTest, APreviewAimSitsBesideTheLobbyCamera) {
    auto camera = engine::GameObject::Create("LobbyCamera");
    camera->transform().SetPosition({10, 2, 0});
    camera->AddComponent<Gorvane::Merge::MergeCamera>();
    Tentacle& t = At(0);
    t.FakeAttack();
    EXPECT_TRUE(In<States::Aiming>(t));
    // The aim sits at the camera's position plus (-2, 0.5, 0): (10, 2, 0) gives (8, 2.5, 0).
    EXPECT_NEAR(engine::Distance(t.Aim()->transform().position(), {8, 2.5f, 0}), 0, 1e-4f);
    camera->transform().SetPosition({0, 4, 4});
    // The aim has to follow a camera that moves, so one step later it must have the same offset
    // from the new place.
    Step(1);
    EXPECT_NEAR(engine::Distance(t.Aim()->transform().position(), {-2, 4.5f, 4}), 0, 1e-4f);
}

TEST_F(TentacleStatesTest, TheEnemyGrabLiftsSwallowsAndRestsWithoutAnyEatingEffect) {
    // With no effects object, a state that waited for an effect to finish would hang, and the
    // waits below would catch it.
    SetField(Manager(), "_tentaclesFX", engine::Ptr<Tentacles::TentaclesFX>());
    const auto anchor = Point({0, 0, 4}, "EnemyAnchor");
    bool called = false;
    Manager().SetEnemy(anchor, {2, 2, 2}, false, [&] { called = true; });
    Wait(0.4f);
    EXPECT_TRUE(called);
    for (const auto& tentacle : Manager().ActiveTentacles())
        EXPECT_TRUE(In<States::TargetingEnemy>(*tentacle));
    // For the grab, the main tentacle's core leaves its bone and hangs on the aim. It must be put
    // back after the swallow, which the last loop checks by the bone's name.
    EXPECT_EQ(At(0).Core()->transform().parent(), engine::Ptr<engine::Transform>(&At(0).Aim()->transform()));

    // The switch to docking is checked with no step in between, so OnComplete has to move all the
    // tentacles itself.
    Manager().OnComplete(anchor);
    for (const auto& tentacle : Manager().ActiveTentacles())
        EXPECT_TRUE(In<States::DockingEnemy>(*tentacle));
    // The main tentacle lifts the anchor once its core is full, effect or not.
    Wait(At(0).StateSettings().FillingEnemyCoreTime() + At(0).StateSettings().ChangeTransformTime() + 0.1f);
    for (const auto& tentacle : Manager().ActiveTentacles())
        EXPECT_TRUE(In<States::EatEnemy>(*tentacle));
    Wait(5.0f);
    EXPECT_FALSE(anchor->gameObject().activeSelf()) << "swallowed";
    for (const auto& tentacle : Manager().ActiveTentacles()) {
        EXPECT_TRUE(In<States::Idle>(*tentacle));
        EXPECT_EQ(tentacle->Core()->transform().parent()->name(), "Bone09") << "the core is back on its bone";
    }
}

TEST_F(TentacleStatesTest, AGrabDuringAnAttackStartsNothing) {
    // The attack comes first, so the grab finds the tentacles aiming and has to leave them so.
    Manager().AttackEnemy(Point({0, 0, 9}));
    bool called = false;
    Manager().SetEnemy(Point({0, 0, 4}), {1, 1, 1}, true, [&] { called = true; });
    // The grab test above gets its callback within 0.4 s, so 0.5 s without one means that the grab
    // was refused and not just slow.
    Wait(0.5f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(In<States::Aiming>(At(0)));
}

}  // namespace
}  // namespace hero_test
