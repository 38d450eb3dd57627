/*
 * Checks the soldier: its patrol and look lists, its turn towards the hero, its firing rhythm and
 * bullet reuse, and its links with the hero's tentacles. Soldiers come from templates whose
 * private fields may be changed before copying, then get one frame to start. Hits are counted from
 * log entries, so tests that count them clear the log first. Many expectations rest on timing at
 * 60 steps a second, with waits chosen to fall between the expected events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/people/CharacterProvider.h"
#include "game/enemies/people/EmojiCharacter.h"
#include "game/enemies/people/Swat.h"
#include "game/enemies/people/behaviours/SwatStates.h"
#include "engine/physics/Collider.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentacleTip.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/game/enemies/people/PeopleFixture.h"

namespace people_test {
namespace {

using Gorvane::Unit::Characters::Bullet;
using Gorvane::Unit::Characters::Swat;
namespace States = Gorvane::Unit::Characters::Behaviours;

// Helpers shared by the patrol, shooting and tentacle tests.
class SwatTest : public PeopleTest {
protected:
    // The template's soldier with some of its editor values changed first.
    template <class F>
    engine::Ptr<Swat> MakeSwat(const char* path, const engine::Vector3& at, F&& tune) {
        auto prototype = engine::Resources::Load<engine::GameObject>(path);
        EXPECT_TRUE(prototype) << path;
        if (!prototype) return {};
        // The template itself is changed, before SpawnAt loads it by the same path and copies it,
        // so the soldier already has these values when it starts. This relies on both loads giving
        // the same template object.
        tune(*prototype->GetComponent<Swat>());
        auto swat = SpawnAt<Swat>(path, at);
        Step();
        return swat;
    }
    engine::Ptr<Swat> MakeSwat(const char* path, const engine::Vector3& at) {
        return MakeSwat(path, at, [](Swat&) {});
    }
    template <class S>
    static S* As(const engine::Ptr<Swat>& swat) {
        return dynamic_cast<S*>(swat->CurrentState());
    }
    // In degrees, and read back as a positive angle: a turn to -90 shows up as 270.
    static float Yaw(const engine::Ptr<Swat>& swat) { return swat->transform().eulerAngles().y; }
    int Hits() const {
        // Counts exact matches in the log since it was last cleared; each comparison adds 0 or 1.
        int n = 0;
        for (const auto& e : _log.entries())
            n += e.condition == "<color=green> Hit player </color>";
        return n;
    }
};

TEST_F(SwatTest, FourPathEntriesAreWalkedBackAndForth) {
    // The index alone, from the first entry walking forward.
    auto swat =
        MakeSwat("People/PatrolSwat", {-10, 0, -10}, [](Swat& s) { SetField(s, "_currentIndexPoint", 0); });
    ASSERT_TRUE(swat && swat->CanPatrol());
    // The step in MakeSwat has already let the soldier choose a point, so the index and direction
    // are put back before NextIndex is called by hand.
    SetField(*swat, "_currentIndexPoint", 0);
    SetField(*swat, "_toEnd", true);
    std::vector<int> order;
    for (int i = 0; i < 8; ++i)
        order.push_back(swat->NextIndex());
    // From 0 the index climbs to 3, turns, falls to 0 and turns again. The end entries are not
    // repeated: 3 is followed by 2, and 0 by 1.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 2, 1, 0, 1, 2}));

    // And on foot: the points of the template, 4 units apart, in that order.
    engine::DestroyImmediate(&swat->gameObject());
    swat = MakeSwat("People/PatrolSwat", {-10, 0, -10});
    const engine::Vector3 points[] = {{-10, 0, -10}, {-6, 0, -10}, {-6, 0, -6}, {-10, 0, -6}};
    std::vector<int> visited;
    // Fourteen seconds is a ceiling; the loop ends as soon as six targets are known. Frames in
    // which the soldier is not in its run state are skipped.
    for (int frame = 0; frame < 60 * 14 && visited.size() < 6; ++frame) {
        Step();
        const auto* run = As<States::Run>(swat);
        if (!run) continue;
        // A target is noted when it differs from the last one noted, so the many frames spent
        // walking to one point give a single entry. Point 0, where the soldier starts, first
        // appears when it comes back to it.
        for (int p = 0; p < 4; ++p)
            if (engine::Distance(run->TargetPoint(), points[p]) < 0.01f &&
                (visited.empty() || visited.back() != p))
                visited.push_back(p);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 2, 1, 0}));
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(SwatTest, AStaticSoldierTurnsBetweenItsLookRotationsWithoutWalking) {
    auto swat = MakeSwat("People/StaticSwat", {-10, 0, 10}, [](Swat& s) {
        SetField(s, "_lookPoints", std::vector<engine::Vector3>{{0, 90, 0}, {0, -90, 0}});
        SetField(s, "_durationToLookPoint", 0.5f);
    });
    ASSERT_TRUE(swat);
    const engine::Vector3 at = swat->transform().position();
    // The first turn goes to the second entry, then back and forth; each turn starts where the last
    // one ended, half a second later.
    std::vector<float> targets, reached, times;
    // For a static soldier the run state's target is a rotation in degrees, not a place, so its y
    // is the yaw to reach.
    engine::Vector3 last = As<States::Run>(swat)->TargetPoint();
    targets.push_back(last.y);
    // Turns end near 0.5, 1.0, 1.5 and 2.0 s. The loop covers 2 s and five spare frames, giving
    // the first target plus four changes.
    for (int frame = 1; frame <= 60 * 2 + 5; ++frame) {
        // Read before the step, because by the time the new target is seen the soldier may already
        // have begun turning away from the old one.
        const float yaw = Yaw(swat);
        Step();
        const auto* run = As<States::Run>(swat);
        ASSERT_TRUE(run);
        if (run->TargetPoint() == last) continue;
        last = run->TargetPoint();
        targets.push_back(last.y);
        reached.push_back(yaw);
        times.push_back(static_cast<float>(frame) / 60.0f);
    }
    EXPECT_EQ(targets, (std::vector<float>{-90, 90, -90, 90, -90}));
    ASSERT_EQ(reached.size(), 4u);
    for (std::size_t i = 0; i < reached.size(); ++i) {
        // Even entries are the ends of turns to -90, hence 270; odd ones are the ends of turns to
        // 90.
        EXPECT_NEAR(reached[i], i % 2 == 0 ? 270.0f : 90.0f, 1.0f) << i;
        EXPECT_NEAR(times[i], 0.5f * static_cast<float>(i + 1), 0.05f) << i;
    }
    EXPECT_LT(engine::Distance(swat->transform().position(), at), 1e-4f);
    // Turning on the spot plays the standing animation.
    const auto& animator = swat->CharacterProvider()->Animator();
    EXPECT_TRUE(animator->GetBool("Idle"));
    EXPECT_FALSE(animator->GetBool("Run"));
}

// One entry leaves nothing to go back and forth between. The refusal is logged and the soldier
// idles, but seeing and shooting do not depend on the list.
TEST_F(SwatTest, AListOfFewerThanTwoEntriesIsRefusedAndTheSoldierStandsButStillShoots) {
    auto swat = MakeSwat("People/StaticSwat", {-10, 0, 10}, [](Swat& s) {
        SetField(s, "_lookPoints", std::vector<engine::Vector3>{{0, 90, 0}});
    });
    ASSERT_TRUE(swat);
    EXPECT_FALSE(swat->CanPatrol());
    EXPECT_TRUE(_log.Contains("at least two entries"));
    EXPECT_TRUE(As<States::Idle>(swat));
    Wait(1);
    EXPECT_TRUE(As<States::Idle>(swat));
    // Four units to the side is near enough to be noticed, and 0.3 s is longer than the turn
    // before the first shot.
    PutHero(swat->transform().position() + engine::Vector3{4, 0, 0});
    Wait(0.3f);
    EXPECT_TRUE(swat->IsShooting());
}

TEST_F(SwatTest, TheHeroNearbyTurnsTheSoldierOnceAndItShootsAtOnceThenEveryThreeQuartersOfASecond) {
    auto swat = MakeSwat("People/PatrolSwat", {-10, 0, -10});
    ASSERT_TRUE(swat);
    // Hits reads the whole log, so it starts from an empty one here.
    _log.Clear();
    // East of the soldier: seen by its detector.
    PutHero(swat->transform().position() + engine::Vector3{4, 0, 0});
    Step(2);
    EXPECT_TRUE(swat->IsActivate());
    EXPECT_TRUE(swat->Emoji()->IsShow());
    EXPECT_EQ(swat->Emoji()->EmojiText()->text(), "<sprite=9>");
    // A path may remain as long as the agent is stopped; what must not happen is that the soldier
    // walks on while it turns.
    EXPECT_FALSE(swat->Agent()->hasPath() && !swat->Agent()->isStopped());
    Wait(0.2f);  // the 0.15 s turn, then the first shot
    ASSERT_TRUE(swat->IsShooting());
    EXPECT_NEAR(Yaw(swat), 90, 5.0f);
    Wait(0.1f);
    EXPECT_EQ(Hits(), 1);

    // Seen again inside the second: no second turn.
    const engine::Vector3 north = swat->transform().position() + engine::Vector3{0, 0, 4};
    // The hero is now due north while the soldier faces east, so an unwanted second turn would
    // show as a yaw near 0 instead of 90.
    PutHero(north);
    swat->Activate(hero);
    Wait(0.3f);
    EXPECT_NEAR(Yaw(swat), 90, 5.0f);
    EXPECT_EQ(Hits(), 1);
    // By now about 1.1 s have passed since the soldier saw the hero: enough for the second shot,
    // near 0.9 s, and for the one-second lock to end.
    Wait(0.45f);  // the second shot 0.75 s after the first
    EXPECT_EQ(Hits(), 2);
    EXPECT_FALSE(swat->IsActivate());

    // Seen after the lock while shooting: it turns to the hero and shoots on.
    swat->Activate(hero);
    Wait(0.2f);
    EXPECT_NEAR(Yaw(swat), 0, 5.0f);
    EXPECT_TRUE(swat->IsShooting());
    // The third shot is due about 1.5 s after the first. That it lands within this wait shows the
    // new turn did not restart the rhythm.
    Wait(0.6f);
    EXPECT_EQ(Hits(), 3);
    // The bullets come back and go again.
    EXPECT_EQ(swat->BulletsPool().size(), 1u);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(SwatTest, BulletsMadeWithTheSoldierWaitUnseenAndServeItsFireWithoutNewOnes) {
    auto swat = MakeSwat("People/StaticSwat", {-10, 0, 10});
    ASSERT_TRUE(swat);
    // Kept as the total to compare with after the fight: a bullet may move between the spare list
    // and the pool, but the sum must stay the same.
    const std::size_t ahead = swat->SpareBullets().size();
    ASSERT_GT(ahead, 0u);
    EXPECT_TRUE(swat->BulletsPool().empty()) << "none has flown yet";
    for (const auto& bullet : swat->SpareBullets()) {
        EXPECT_FALSE(bullet->gameObject().activeSelf());
        EXPECT_FALSE(bullet->OnScene());
        EXPECT_TRUE(bullet->HasPool()) << "it goes back to the soldier";
    }
    EXPECT_TRUE(engine::FindObjectsOfType<Bullet>().empty()) << "waiting, no search finds them";
    _log.Clear();
    PutHero(swat->transform().position() + engine::Vector3{4, 0, 0});
    std::size_t most = 0;
    // In 6 s at one shot every 0.75 s about eight shots fit, so the six hits asked for below leave
    // room for the turn and the flight.
    for (int i = 0; i < 6 * 60; ++i) {
        Step();
        // Sampled after each step, because a bullet is active just for its short flight and a
        // single look at the end could miss it.
        most = std::max(most, engine::FindObjectsOfType<Bullet>().size());
    }
    EXPECT_GE(Hits(), 6);
    EXPECT_GT(most, 0u);
    EXPECT_EQ(swat->BulletsPool().size() + swat->SpareBullets().size(), ahead) << "the fight made none";
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(SwatTest, ASoldierEatenWhileShootingStopsAndIsGone) {
    auto swat = MakeSwat("People/StaticSwat", {-10, 0, 10});
    ASSERT_TRUE(swat);
    PutHero(swat->transform().position() + engine::Vector3{4, 0, 0});
    Wait(0.5f);
    ASSERT_TRUE(swat->IsShooting());
    swat->Death();
    EXPECT_TRUE(As<States::Death>(swat));
    EXPECT_FALSE(swat->gameObject().activeSelf());
    // Taken after the soldier is gone. The 2 s that follow would hold at least two more shots, so
    // unchanged health shows that the firing ended with it.
    const float health = Health();
    Wait(2);
    EXPECT_FLOAT_EQ(Health(), health);
    swat->Death();  // eaten twice: nothing more
    // Being noticed after death must not wake the soldier or log a problem.
    swat->Activate(hero);
    EXPECT_EQ(_log.Problems(), 0);
}

// --- the hero's tentacles ---

class SwatTentaclesTest : public SwatTest {
protected:
    using TentaclesManager = Gorvane::Unit::MainHero::Tentacle::TentaclesManager;
    using Tentacle = Gorvane::Unit::MainHero::Tentacle::Tentacle;
    // The stored count is written before the hero is made, so the hero comes up with the two
    // tentacles that the tests address as 0 and 1.
    void BeforeHero() override { engine::PlayerPrefs::SetInt(TentaclesManager::kTentaclesCountKey, 2); }
    Tentacle& At(std::size_t i) const { return *hero->TentaclesManager()->ActiveTentacles().at(i); }
    engine::Ptr<Tentacle> PtrAt(std::size_t i) const { return hero->TentaclesManager()->ActiveTentacles().at(i); }
};

TEST_F(SwatTentaclesTest, ATouchedSoldierWaitsForAFreeTentacleAndIsHandedToItAndLeftWhenTheHeroGoes) {
    auto swat = MakeSwat("People/PatrolSwat", {-10, 0, -10});
    ASSERT_TRUE(swat);
    ASSERT_EQ(hero->TentaclesManager()->ActiveTentacles().size(), 2u);
    // Marked as eating, both tentacles count as busy although neither has a target.
    At(0).SetIsEat(true);
    At(1).SetIsEat(true);
    PutHero(swat->transform().position());
    Step(5);
    // Every tentacle busy: the soldier keeps asking.
    EXPECT_FALSE(swat->TentacleLink());
    EXPECT_FALSE(At(0).Target());
    EXPECT_FALSE(At(1).Target());

    // The hand-over and the release are watched here, not the eating: the tips touch nobody.
    for (std::size_t i = 0; i < 2; ++i)
        At(i).Tip()->GetComponent<engine::Collider>()->SetEnabled(false);
    // Freeing the second one, not the first, shows that the soldier takes whichever is free rather
    // than the first in the list.
    At(1).SetIsEat(false);
    Step(3);
    // The hand-over is checked from both ends: the soldier's link and the tentacle's target, which
    // must also be a hard one.
    EXPECT_TRUE(swat->TentacleLink() == PtrAt(1));
    EXPECT_TRUE(At(1).Target() == engine::Ptr<Gorvane::Unit::MainHero::Tentacle::AEatableCharacter>(swat.get()));
    EXPECT_TRUE(At(1).HardTarget());
    EXPECT_FALSE(At(0).Target());

    // The hero gone: the soldier lets go of its tentacle.
    PutHero(kFar);
    Step(3);
    EXPECT_FALSE(swat->TentacleLink());
}

TEST_F(SwatTentaclesTest, ADisabledPersonIsDroppedByTheTentacleReachingForItAndNoOtherTentacleIsTouched) {
    auto first = MakeSwat("People/StaticSwat", {-10, 0, 10});
    auto second = MakeSwat("People/StaticSwat", {10, 0, 10});
    ASSERT_TRUE(first && second);
    using Gorvane::Unit::MainHero::Tentacle::AEatableCharacter;
    At(0).SetHardTarget(first);
    At(1).SetHardTarget(second);
    // A link that points to a tentacle reaching for someone else is no claim on it.
    second->SetTentacleLink(PtrAt(0));
    // Tentacle 0 keeps the first soldier because its target is not the one being disabled.
    // Tentacle 1 keeps its target as well, since the second soldier's link no longer leads to it.
    second->gameObject().SetActive(false);
    EXPECT_TRUE(At(0).Target() == engine::Ptr<AEatableCharacter>(first.get()));
    EXPECT_TRUE(At(1).Target() == engine::Ptr<AEatableCharacter>(second.get()));

    // Here link and target agree, so the disabling clears both sides and leaves tentacle 1 as it
    // was.
    first->gameObject().SetActive(false);
    EXPECT_FALSE(At(0).Target());
    EXPECT_FALSE(first->TentacleLink());
    EXPECT_TRUE(At(1).Target() == engine::Ptr<AEatableCharacter>(second.get()));
}

}  // namespace
}  // namespace people_test
