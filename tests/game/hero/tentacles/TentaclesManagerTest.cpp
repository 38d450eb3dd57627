/*
 * Checks how a TentaclesManager turns stored numbers into a row of tentacles, and how it deals out
 * damage, skins, free tentacles and shots. The preferences are written before the hero's Init(),
 * which takes its counts from them, so the order of those two calls matters. Events sent through
 * Services act on the manager indirectly, and their effect is read back from the manager and from
 * the store. The attack tests run game time and count volleys and routines; after StopAttack()
 * they wait, because the shooting loop ends only at its next check.
 */
#include "game/hero/tentacles/TentaclesManager.h"

#include <climits>

#include "engine/core/Objects.h"
#include "game/hero/MainHeroProvider.h"
#include "game/hero/tentacles/TentaclesBullet.h"
#include "game/services/Services.h"
#include "tests/game/hero/tentacles/TentaclesFixture.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace hero_test {
namespace {

using Skins = Quarn::Events::Components::CharacterSkinComponent;

class TentaclesManagerTest : public TentaclesTest {
protected:
    // A hero of its own, made after the counts were stored, set up for a level or as a preview.
    engine::Ptr<PlayerHero> FreshHero(int count, bool preview) {
        Store(count, 0, 0);
        auto fresh = Spawn<PlayerHero>("Hero/PlayerHero");
        if (preview)
            fresh->FakeInit();
        else
            fresh->Init(manager, joystick, true);
        return fresh;
    }
    // Lists damage in row order, so that a comparison also shows which tentacle got an upgrade,
    // not just the total.
    static std::vector<float> Damages(const TentaclesManager& m) {
        std::vector<float> out;
        for (const auto& t : m.ActiveTentacles())
            out.push_back(t->DamageValue());
        return out;
    }
};

// The level's limit of six is applied when the hero is set up, and the stored number is not what
// the manager reports: 9 stored gives 6 in a level and 9 in a preview.
TEST_F(TentaclesManagerTest, ALevelTakesAtMostSixTentaclesAPreviewTakesWhatIsStored) {
    struct Case {
        int stored, level, preview;
        bool warns;
    };
    const Case cases[] = {
        {0, 0, 0, false},  {1, 1, 1, false},  {6, 6, 6, false},
        {9, 6, 9, false},  // the body has ten: a preview shows all nine
        {12, 6, 10, true},  // more than the body has: the preview shows them all, with a warning
        {-3, 0, 0, true},
    };
    for (const Case& c : cases) {
        // Cleared per case, so the warning check at the end of the loop covers just the two heroes
        // made here, level and preview together.
        _log.Clear();
        const auto level = FreshHero(c.stored, false);
        const auto preview = FreshHero(c.stored, true);
        const TentaclesManager& inLevel = *level->TentaclesManager();
        EXPECT_EQ(static_cast<int>(inLevel.ActiveTentacles().size()), c.level) << c.stored;
        EXPECT_EQ(inLevel.ActiveTentaclesCount(), c.level) << c.stored;
        EXPECT_EQ(inLevel.StartTentaclesCount(), c.level) << "the analytics get the count played";
        EXPECT_EQ(static_cast<int>(preview->TentaclesManager()->ActiveTentacles().size()), c.preview) << c.stored;
        // Walks the whole body's tentacles, not the active row: with 1 stored, index 0 must be
        // switched on and the others off.
        for (int i = 0; i < static_cast<int>(inLevel.Tentacles().size()); ++i)
            EXPECT_EQ(inLevel.Tentacles()[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < c.level)
                << "only the active ones are switched on";
        EXPECT_EQ(_log.Count(engine::LogType::Warning) > 0, c.warns) << c.stored;
    }
}

// Each tentacle starts at damage 1 and the upgrades are dealt out one at a time from the first.
// Seven over three tentacles is two full rounds and one left over, so 1 + 2 + 1 = 4 for the first
// and 1 + 2 = 3 for the others.
TEST_F(TentaclesManagerTest, DamageUpgradesGoRoundTheTentaclesInOrder) {
    struct Case {
        int upgrades;
        std::vector<float> damages;
    };
    const Case cases[] = {
        {0, {1, 1, 1}},
        {1, {2, 1, 1}},
        {4, {3, 2, 2}},
        {7, {4, 3, 3}},
        {-5, {1, 1, 1}},  // a damaged store counts no upgrade
        {INT_MAX, {715827884.0f, 715827883.0f, 715827883.0f}},  // any count costs the same
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetInt(TentaclesManager::kDamageUpgradeKey, c.upgrades);
        // The same hero is set up again for each case, so this also shows that Init() counts
        // damage afresh: the case of -5 follows the one of 7 and still gives 1 for each tentacle.
        hero->Init(manager, joystick, true);
        EXPECT_EQ(Damages(Manager()), c.damages) << c.upgrades;
    }
    // A bought upgrade is stored and given to the next tentacle in turn.
    engine::PlayerPrefs::SetInt(TentaclesManager::kDamageUpgradeKey, 4);
    hero->Init(manager, joystick, true);
    // Four upgrades stand at {3, 2, 2}. The fifth goes to index 4 % 3 = 1, the second tentacle,
    // which makes {3, 3, 2} and a sum of 8.
    Services::CallOnPlayerDamageUpgrade();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TentaclesManager::kDamageUpgradeKey), 5);
    EXPECT_EQ(Damages(Manager()), (std::vector<float>{3, 3, 2}));
    EXPECT_FLOAT_EQ(Manager().GetDamageValues(), 8);
}

TEST_F(TentaclesManagerTest, EveryActiveTentacleWearsTheSkinSetAndAStoredSetPastTheAssetIsClamped) {
    InitHero();
    const auto skins = Manager().transform().gameObject().GetComponent<Skins>();
    ASSERT_TRUE(skins);
    // Gives the number of active tentacles whose main skin is on, and the number of extra skins on
    // the whole body; the latter has to fall back to 0 when a set without spikes replaces one with
    // them.
    auto worn = [&] {
        int mains = 0;
        for (const auto& t : Manager().ActiveTentacles())
            mains += skins->HasSkin(t->SkinType());
        return std::pair<int, std::size_t>(mains, skins->subSkins().size());
    };
    EXPECT_EQ(worn(), (std::pair<int, std::size_t>(3, 0))) << "set 0: one plain skin each";
    Manager().SetNewTentaclesIndex(4);
    EXPECT_EQ(worn(), (std::pair<int, std::size_t>(3, 3))) << "set 4 adds spikes to each";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TentaclesManager::kTentaclesIndexKey), 4);

    // A skin preview taken back returns to the set stored at set-up.
    Manager().UpdateTentaclesIndex(2);
    EXPECT_EQ(worn().second, 0u);
    // The store holds 4 by now, from SetNewTentaclesIndex(). Going back to that set would give
    // three spikes, so (3, 0) shows that the set remembered at set-up is used, not the store's
    // present value.
    Manager().OnApllyTentaclesSkin(false);
    EXPECT_TRUE(_log.Contains("FALSE"));
    EXPECT_EQ(worn(), (std::pair<int, std::size_t>(3, 0))) << "set 0 again, as stored when the level began";

    // Drops what was logged so far, so that the single warning counted below belongs to index 99.
    _log.Clear();
    Manager().UpdateTentaclesIndex(99);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(worn(), (std::pair<int, std::size_t>(3, 3))) << "the last set";
    Manager().UpdateTentaclesIndex(-1);
    EXPECT_EQ(worn(), (std::pair<int, std::size_t>(3, 0))) << "the first set";
}

TEST_F(TentaclesManagerTest, AnAddedTentacleJoinsTheRowUntilTheBodyHasNoMore) {
    engine::PlayerPrefs::SetInt(TentaclesManager::kTentaclesCountKey, 9);
    InitHero();
    ASSERT_EQ(Manager().ActiveTentaclesCount(), 6);
    // Six more on top of six would make twelve; the count stops at ten, in the row and in the
    // store alike, although the store began at 9.
    for (int i = 0; i < 6; ++i)
        Services::CallOnCreateTentacles();
    EXPECT_EQ(Manager().ActiveTentaclesCount(), 10) << "no cap here, but no more than the body has";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TentaclesManager::kTentaclesCountKey), 10);
    EXPECT_TRUE(In<States::Idle>(At(9)));
}

TEST_F(TentaclesManagerTest, AFreeTentacleReachesForNobodyAndIsNotEating) {
    InitHero();
    auto person = Person({5, 0, 5});
    EXPECT_EQ(Manager().GetFreeTentacles(), Manager().ActiveTentacles()[0]);
    // Setting the target links both ways: the tentacle holds the person and the person names its
    // tentacle. That alone makes the first tentacle busy.
    At(0).SetHardTarget(person);
    EXPECT_EQ(person->TentacleLink(), Manager().ActiveTentacles()[0]);
    At(1).SetIsEat(true);  // swallowing, its target already cleared
    EXPECT_EQ(Manager().GetFreeTentacles(), Manager().ActiveTentacles()[2]);
    At(2).SetIsEat(true);
    // With the whole row taken the answer is null, so a caller has to check before using it.
    EXPECT_EQ(Manager().GetFreeTentacles(), nullptr);
}

TEST_F(TentaclesManagerTest, TheLastFreeShotIsTakenAndAPoolWithEveryShotOutGrows) {
    InitHero();
    std::vector<engine::Ptr<Tentacles::TentaclesBullet>> made;
    for (int i = 0; i < 3; ++i) {
        made.push_back(Manager().GetBullet());
        // Marked as out before the next one is asked for; a shot left free here could be handed
        // out again and the pool would not reach three.
        made.back()->SetOnScene(true);
    }
    ASSERT_EQ(Manager().BulletsPool().size(), 3u);
    for (const auto& shot : made)
        shot->SetOnScene(false);
    EXPECT_EQ(Manager().GetBullet(), made[2]) << "all three free: the last one";
    made[2]->SetOnScene(true);
    // The search runs from the back: with the third shot out, the second is the last free one.
    EXPECT_EQ(Manager().GetBullet(), made[1]);
    for (const auto& shot : made)
        shot->SetOnScene(true);
    // No shot is free now, so the pool gets a new one instead of taking back a shot in flight.
    const auto fourth = Manager().GetBullet();
    EXPECT_EQ(Manager().BulletsPool().size(), 4u);
    EXPECT_FALSE(fourth->gameObject().activeSelf()) << "made in the pool, switched off";
    EXPECT_EQ(fourth->transform().parent(), engine::Ptr<engine::Transform>(&Manager().transform()));
}

// At a revive the fresh tentacles take over the shots made before the death: the idle ones wait under
// them at once, one still out when the hero fell comes back to them, and their volleys make none.
TEST_F(TentaclesManagerTest, RevivedTentaclesTakeOverTheShotsMadeBeforeTheDeath) {
    InitHero();
    // Kept because Manager() leads to the new manager after the revive, and the old one's pool is
    // still to be looked at.
    const engine::Ptr<TentaclesManager> before = hero->TentaclesManager();
    ASSERT_TRUE(before);
    std::vector<engine::Ptr<Tentacles::TentaclesBullet>> made;
    for (int i = 0; i < 3; ++i) {
        made.push_back(before->GetBullet());
        made.back()->SetOnScene(true);
    }
    // Leaves one shot idle and two out when the hero falls, so both ways of taking over a shot are
    // covered.
    made[0]->HardReturn();
    hero->TakeDamage(1000);
    ASSERT_TRUE(hero->IsDeath());
    manager->RebornPlayer();
    const engine::Ptr<TentaclesManager> after = hero->TentaclesManager();
    ASSERT_TRUE(after);
    ASSERT_NE(after, before);
    ASSERT_EQ(after->BulletsPool().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(after->BulletsPool()[i], made[i]) << i;
    // The shots are moved, not shared: no shot may be listed by two managers, or both could hand
    // it out.
    EXPECT_TRUE(before->BulletsPool().empty());
    const engine::Ptr<engine::Transform> home(&after->transform());
    EXPECT_EQ(made[0]->transform().parent(), home) << "the idle one waits under the new tentacles";
    EXPECT_FALSE(made[0]->gameObject().activeSelf());
    made[1]->HardReturn();
    EXPECT_EQ(made[1]->transform().parent(), home) << "a flying one comes back to them";
    EXPECT_FALSE(made[1]->OnScene());
    // Brings the last one home, so that all three are free and the three calls below need not make
    // any.
    made[2]->HardReturn();
    for (int i = 0; i < 3; ++i)
        after->GetBullet()->SetOnScene(true);
    EXPECT_EQ(after->BulletsPool().size(), 3u) << "three shots out, none made";
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TentaclesManagerTest, OneShootingLoopKeepsTheRateHoweverOftenTheAttackIsOrdered) {
    InitHero();
    const auto enemy = Point({0, 0, 12}, "Enemy");
    const std::size_t before = Routines();
    int volleys = 0;
    bool shooting = false;
    float firstVolley = -1;
    float wasEnded = -1;
    int framesBetween = -1;
    float t = 0;
    const float dt = 1.0f / 60.0f;
    // The hero orders the attack every 0.2 s while it fights.
    for (int frame = 0; frame < 180; ++frame, t += dt) {
        // Fifteen orders in the three seconds, one every 12 frames. If each order started a loop
        // of its own, volleys would overlap and the routine count would climb.
        if (frame % 12 == 0) Manager().AttackEnemy(enemy);
        Step(1, dt);
        if (Manager().IsShooting() && !shooting) {
            ++volleys;
            if (firstVolley < 0) firstVolley = t + dt;
            // Only the first gap is kept. The half added before the cast rounds to the nearest
            // frame, so a quotient of 0.9999 from float steps counts as 1 and not 0.
            if (wasEnded >= 0 && framesBetween < 0) framesBetween = static_cast<int>((t + dt - wasEnded) / dt + 0.5f);
        }
        if (!Manager().IsShooting() && shooting) wasEnded = t + dt;
        shooting = Manager().IsShooting();
    }
    EXPECT_NEAR(firstVolley, 0.5f, 0.05f) << "the first volley waits the cool-down";
    EXPECT_EQ(framesBetween, 1) << "the next one starts in the frame after one ends";
    // Three tentacles a tenth of a second apart, and a frame: a volley every ~0.32 s of the 2.5 s left.
    EXPECT_GE(volleys, 7);
    // 2.5 s at 0.32 s a volley is about 7.8; the bounds leave one volley or so on either side.
    EXPECT_LE(volleys, 9);
    std::size_t flying = 0;  // each shot out has its own flight routine
    for (const auto& shot : Manager().BulletsPool())
        flying += shot->OnScene();
    EXPECT_GT(flying, 0u);
    EXPECT_LE(Routines(), before + 2 + flying) << "one loop and one volley, not one loop per order";

    Manager().StopAttack();
    // Two seconds let the loop reach its next check and the shots in flight return, since both
    // still have routines running when StopAttack() comes back.
    Wait(2.0f);
    EXPECT_FALSE(Manager().IsShooting());
    EXPECT_LE(Routines(), before) << "the loop ended at its next check, the shots came back";
    for (const auto& tentacle : Manager().ActiveTentacles())
        EXPECT_TRUE(In<States::Idle>(*tentacle));
}

TEST_F(TentaclesManagerTest, WithoutTentaclesAnAttackRunsOneEmptyVolleyPerCoolDown) {
    engine::PlayerPrefs::SetInt(TentaclesManager::kTentaclesCountKey, 0);
    InitHero();
    ASSERT_TRUE(Manager().ActiveTentacles().empty());
    EXPECT_EQ(Manager().GetFreeTentacles(), nullptr);
    const std::size_t before = Routines();
    // Two seconds of orders, each with a new target. The loop must stay a single routine even
    // though there is nobody to shoot.
    for (int i = 0; i < 10; ++i) {
        Manager().AttackEnemy(Point({0, 0, 5}));
        Wait(0.2f);
    }
    EXPECT_FALSE(Manager().IsShooting());
    EXPECT_LE(Routines(), before + 1);
    Manager().StopAttack();
    // Longer than the half-second cool-down, so the loop wakes once more, sees the stop and ends.
    Wait(0.6f);
    EXPECT_LE(Routines(), before);
    EXPECT_TRUE(Manager().BulletsPool().empty());
}

TEST_F(TentaclesManagerTest, TheHubsEventsReachOnlyAnEnabledManager) {
    InitHero();
    // The two events differ in what they keep: this one changes the set worn, while the index
    // event further down also writes it to the store.
    Services::CallOnUpgradeTentacles(4);
    EXPECT_EQ(Manager().CurrentIndexTentacles(), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TentaclesManager::kTentaclesIndexKey), 0) << "a preview stores nothing";
    Services::CallOnChangeTentaclesIndex(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TentaclesManager::kTentaclesIndexKey), 2);
    // The index stays at 2 after the event below asks for 5, because a switched-off manager no
    // longer hears the hub.
    Manager().gameObject().SetActive(false);
    Services::CallOnChangeTentaclesIndex(5);
    EXPECT_EQ(Manager().CurrentIndexTentacles(), 2);
}

}  // namespace
}  // namespace hero_test
