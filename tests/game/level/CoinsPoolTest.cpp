/*
 * Follows coins as they move between the pool's two lists: a burst takes idle coins first and
 * makes what is missing, and the end of a level, a finished flight or an unloaded scene brings
 * them back. The fixture sets the template's warm count to zero before instantiating it, so totals
 * can be worked out from the bursts alone. The pool is a single instance that listens to static
 * events, which is why several tests check that a coin is listed once and that a duplicate pool
 * gives way. Dropped items and tokens are covered too, and a last test loads the real game scene
 * twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/playerdata/ProfManager.h"
#include "game/GameTypes.h"
#include "game/hero/PlayerHero.h"
#include "game/level/AmountFxManager.h"
#include "game/level/Coin.h"
#include "game/level/CoinsPool.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/GridToken.h"
#include "game/lobby/ItemIndicator.h"
#include "game/services/GameEconomy.h"
#include "game/services/Services.h"
#include "game/ui/UIEventServices.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SetField.h"

namespace {

using engine::Ptr;
using engine::Vector3;
using Gorvane::Coin;
using Gorvane::CoinsPool;
using Gorvane::UI::UIEventServices;

// The game's coin pool made from its template, with the economy it reads.
class CoinsPoolTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
        HyperFramework::PlayerData::ProfManager::Instance().Initialize();
        economy = Gorvane::GameEconomy::Instance();
        // The bursts below start from an empty pool: none made at start.
        const auto origin = engine::Resources::Load<engine::GameObject>("Level/CoinsPool");
        ASSERT_TRUE(origin && origin->GetComponent<CoinsPool>());
        // The count is changed on the template, not on the instance, because the coins are made
        // during instantiation; changing it afterwards would come too late.
        ASSERT_TRUE(engine::testing::SetField(*origin->GetComponent<CoinsPool>(), "_warmCoinsCount", 0));
        auto go = engine::Instantiate(origin);
        ASSERT_TRUE(go);
        pool = go->GetComponent<CoinsPool>();
        ASSERT_TRUE(pool);
        // One frame passes before the counter is connected, so a test starts with a running pool
        // and no coins announced.
        Step();
        Services::OnGettingCoin += _announced;
    }
    // The event is static and the delegate captures the fixture, so it has to be disconnected
    // before the fixture goes away.
    void TearDown() override {
        Services::OnGettingCoin -= _announced;
        EngineTest::TearDown();
    }
    // Rounds to the nearest whole frame of 0.01 s; 0.06 s gives 6 frames even if the division
    // lands slightly below.
    void Wait(float seconds) { Step(static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }
    static bool Contains(const std::vector<Ptr<Coin>>& list, const Ptr<Coin>& coin) {
        return std::find(list.begin(), list.end(), coin) != list.end();
    }

    Ptr<Gorvane::GameEconomy> economy;
    Ptr<CoinsPool> pool;
    // Counts coins, not bursts: one enemy burst raises it by ten.
    int announced = 0;

private:
    engine::Delegate<void(Ptr<Coin>)> _announced{[this](Ptr<Coin>) { ++announced; }};
};

TEST_F(CoinsPoolTest, AnEnemyBurstMakesTenCoinsAndLaterBurstsReuseThem) {
    pool->GetCoins(1, {4, 0, 2}, nullptr);
    ASSERT_EQ(pool->SpawnedCoins().size(), 10u);
    EXPECT_TRUE(pool->IdleCoins().empty());
    EXPECT_EQ(announced, 10);
    for (const auto& coin : pool->SpawnedCoins()) {
        EXPECT_TRUE(coin->gameObject().activeSelf());
        // Coins on the floor are detached from the pool and go back under its transform when they
        // are returned.
        EXPECT_FALSE(coin->transform().parent());
        EXPECT_EQ(coin->transform().position(), Vector3(4, 0, 2));
        const float yaw = coin->transform().eulerAngles().y;
        EXPECT_GE(yaw, 0.0f);
        // The yaw lies in half a turn; the small margin absorbs rounding in the conversion to
        // Euler angles.
        EXPECT_LE(yaw, 180.01f);
    }
    // A copy is needed, because the next call empties the pool's own list.
    const std::vector<Ptr<Coin>> first = pool->SpawnedCoins();
    UIEventServices::CallOnNextLevel();  // leaving the win screen returns them all
    EXPECT_EQ(pool->IdleCoins().size(), 10u);
    EXPECT_TRUE(pool->SpawnedCoins().empty());
    for (const auto& coin : first) {
        EXPECT_FALSE(coin->gameObject().activeSelf());
        EXPECT_EQ(coin->transform().parent().get(), &pool->transform());
        // Springing out moves the model inside the coin, so the offset must be cleared on return
        // or a reused coin would start off to the side.
        EXPECT_EQ(coin->Model()->transform().localPosition(), engine::Vec3::zero);
    }
    pool->GetCoins(5, {0, 0, 0}, nullptr);
    // Comparing the vectors also checks the order, and the first argument of 5 instead of 1 does
    // not change the number of coins.
    EXPECT_EQ(pool->SpawnedCoins(), first);  // the same ten coins
}

// A long fight leaves hundreds of coins lying in heaps; a heap must not make every coin touch every
// other one, which cost the physics a contact per pair and held their memory after the level.
TEST_F(CoinsPoolTest, CoinsLyingInAHeapDoNotTouchEachOther) {
    for (int burst = 0; burst < 5; ++burst)
        pool->GetCoins(1, {4, 0, 2}, nullptr);
    // Fifty coins at one point would make 50 * 49 / 2 = 1225 pairs if each touched all the others,
    // against a limit of 10 below.
    ASSERT_EQ(pool->SpawnedCoins().size(), 50u);
    // A second is longer than the time a new coin ignores contacts, so the count is taken when the
    // coins could touch something.
    Wait(1.0f);
    EXPECT_LT(engine::PhysicsWorld::Get().contactPairCount(), 10u);
}

TEST_F(CoinsPoolTest, ABossBurstGrowsThePoolToThirtyFiveIdleCoins) {
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    UIEventServices::CallOnLevelLose();
    ASSERT_EQ(pool->IdleCoins().size(), 10u);
    pool->GetBossCoins(5, {1, 0, 1}, nullptr);
    // Of the 35 coins, ten come from the idle list and 25 are new.
    EXPECT_EQ(pool->SpawnedCoins().size(), 35u);
    EXPECT_TRUE(pool->IdleCoins().empty());
    for (const auto& coin : pool->SpawnedCoins())
        EXPECT_FALSE(Contains(pool->IdleCoins(), coin));
    // With ten coins still out, a burst makes only what it lacks.
    UIEventServices::CallOnLevelLose();
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    EXPECT_EQ(pool->IdleCoins().size(), 25u);
    pool->GetBossCoins(5, {0, 0, 0}, nullptr);
    // The 35 returned coins lose ten to the enemy burst. The boss burst takes the remaining 25 and
    // makes ten more, so 10 + 35 = 45 are out.
    EXPECT_EQ(pool->SpawnedCoins().size(), 45u);
    EXPECT_TRUE(pool->IdleCoins().empty());
}

TEST_F(CoinsPoolTest, ASpawnedCoinSpringsOutAndIgnoresContactsForAWhile) {
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    const Ptr<Coin> coin = pool->SpawnedCoins().front();
    EXPECT_TRUE(coin->WaitsSpawn());
    // The spring has ended by 0.7 s, so the model's offset is at rest and can be compared with its
    // limits.
    Wait(0.7f);
    const Vector3 offset = coin->Model()->transform().localPosition();
    EXPECT_GE(offset.x, -3.3f);
    EXPECT_LE(offset.x, 3.3f);
    // The height is 2.5 times a factor between 0.35 and 0.75, that is 0.875 to 1.875, with a
    // margin for float rounding.
    EXPECT_GE(offset.y, 2.5f * 0.35f - 1e-4f);
    EXPECT_LE(offset.y, 2.5f * 0.75f + 1e-4f);
    EXPECT_GE(offset.z, -1.5f);
    EXPECT_LE(offset.z, 0.5f);
    EXPECT_TRUE(coin->WaitsSpawn());
    // At 0.76 s the coin accepts contacts, while at 0.70 s it still did not; the waiting time ends
    // between the two.
    Wait(0.06f);
    EXPECT_FALSE(coin->WaitsSpawn());
    // It keeps spinning about the vertical axis.
    const float yaw = coin->Model()->transform().eulerAngles().y;
    Wait(0.5f);
    // DeltaAngle gives the shortest signed turn, so passing 360 does no harm: from 300 to 30 is
    // 90, not -270. A quarter turn in half a second means 180 degrees a second.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(yaw, coin->Model()->transform().eulerAngles().y), 90.0f, 1.0f);
}

TEST_F(CoinsPoolTest, AFlyingCoinReachesItsTargetOrReturnsWhenTheTargetIsGone) {
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    Wait(0.7f);  // sprung out
    auto target = engine::GameObject::Create("hero");
    target->transform().SetPosition({10, 0, 0});
    const Ptr<Coin> coin = pool->SpawnedCoins()[0];
    const Ptr<Coin> orphan = pool->SpawnedCoins()[1];
    auto gone = engine::GameObject::Create("gone");
    coin->OnLevelCompleted(Ptr<engine::Transform>(&target->transform()));
    orphan->OnLevelCompleted(Ptr<engine::Transform>(&gone->transform()));
    // The target is destroyed after the flight was ordered, so the coin finds it missing on the
    // way and must go back to the pool instead of waiting for an arrival.
    engine::Destroy(gone);
    Wait(0.1f);
    EXPECT_FALSE(orphan->OnScene());
    EXPECT_TRUE(coin->IsFlying());
    // 20 units a second toward the point 2 units above the target: about half a second.
    Wait(0.3f);
    EXPECT_TRUE(coin->OnScene());
    Wait(0.4f);
    EXPECT_FALSE(coin->OnScene());
    EXPECT_TRUE(Contains(pool->IdleCoins(), coin));
    // Being contained is not enough: a coin listed twice could later be handed out twice.
    EXPECT_EQ(std::count(pool->IdleCoins().begin(), pool->IdleCoins().end(), coin), 1);
}

TEST_F(CoinsPoolTest, ACoinReturnedMidFlightIsListedOnce) {
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    auto target = engine::GameObject::Create("hero");
    // At 20 units a second, 30 units take about a second and a half, so the coin is well short of
    // its target when the level is lost at 0.2 s.
    target->transform().SetPosition({30, 0, 0});
    const Ptr<Coin> coin = pool->SpawnedCoins()[0];
    coin->OnLevelCompleted(Ptr<engine::Transform>(&target->transform()));
    Wait(0.2f);
    UIEventServices::CallOnLevelLose();
    // A second return of a coin that is already idle must change nothing.
    pool->ReturnCoins(coin, 0);
    // Two seconds outlast the rest of the flight. If it still ran, its arrival would return the
    // coin once more.
    Wait(2);
    EXPECT_EQ(std::count(pool->IdleCoins().begin(), pool->IdleCoins().end(), coin), 1);
    EXPECT_EQ(pool->IdleCoins().size(), 10u);
    pool->GetBossCoins(5, {0, 0, 0}, nullptr);
    std::vector<Ptr<Coin>> spawned = pool->SpawnedCoins();
    // Sorting by address puts equal pointers side by side, which adjacent_find needs to detect a
    // repeat.
    std::sort(spawned.begin(), spawned.end(),
              [](const Ptr<Coin>& a, const Ptr<Coin>& b) { return a.get() < b.get(); });
    EXPECT_EQ(std::adjacent_find(spawned.begin(), spawned.end()), spawned.end());  // no coin twice
}

TEST_F(CoinsPoolTest, ManualCoinsWaitAndTheFlagIsReadAtEveryBurst) {
    EXPECT_FALSE(pool->ManualCollect());
    // The flag changes after the pool was made, so a value remembered from the start would fail
    // the check below.
    economy->ManualCollectCoins = 1;
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    EXPECT_TRUE(pool->ManualCollect());
    const Ptr<Coin> coin = pool->SpawnedCoins()[0];
    EXPECT_TRUE(coin->IsManual());
    auto target = engine::GameObject::Create("hero");
    // A manual coin does not respond to the end of a level: one second later it still lies there.
    coin->OnLevelCompleted(Ptr<engine::Transform>(&target->transform()));
    Wait(1);
    EXPECT_TRUE(coin->OnScene());
    EXPECT_FALSE(coin->IsFlying());
    UIEventServices::CallOnNextLevel();
    economy->ManualCollectCoins = 0;
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    // The burst reuses coins that were manual a moment ago, so the mark has to be written again
    // each time they are handed out.
    EXPECT_FALSE(pool->SpawnedCoins()[0]->IsManual());
}

TEST_F(CoinsPoolTest, AnUnloadedSceneLeavesNoCoinLyingAndNoListEntry) {
    // Manual coins do not fly off at the end of a level, so here it is the unloading that must
    // collect them.
    economy->ManualCollectCoins = 1;
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    // The event is raised by hand with an empty scene; no scene is really unloaded, so the pool
    // must react without looking for a particular one.
    engine::SceneManager::sceneUnloaded().Invoke(engine::Scene());
    EXPECT_TRUE(pool->SpawnedCoins().empty());
    EXPECT_EQ(pool->IdleCoins().size(), 10u);
}

TEST_F(CoinsPoolTest, ASecondPoolInALaterSceneLeavesTheFirstInCharge) {
    auto copy = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Level/CoinsPool"));
    Step();
    // The duplicate has removed itself within one frame, which leaves the pointer to it empty.
    EXPECT_FALSE(copy);
    EXPECT_EQ(CoinsPool::Instance(), pool);
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    UIEventServices::CallOnLevelLose();
    // The first pool still hears the level events after the duplicate is gone, and takes back its
    // ten coins.
    EXPECT_EQ(pool->IdleCoins().size(), 10u);
}

// A pool that makes its coins while it loads: bursts take them, a duplicate makes none, a burst past
// them still gets whole by what it lacks, and a count no level could need is capped with a warning.
TEST_F(CoinsPoolTest, AWarmedPoolMakesItsCoinsAtLoadAndGrowsOnlyByWhatABurstLacks) {
    struct Case {
        int warm;
        std::size_t made;
    };
    // The first case is below the cap and is made in full; the second asks for the largest int and
    // must stop at kMaxWarmCoins with one warning.
    for (const Case c : {Case{12, 12}, Case{std::numeric_limits<int>::max(), CoinsPool::kMaxWarmCoins}}) {
        SCOPED_TRACE(c.warm);
        // Coins on the floor have no parent and would outlive their pool, spoiling the totals of
        // the next case. Passing true includes inactive objects, which idle coins are.
        for (const auto& coin : engine::FindObjectsOfType<Coin>(true))
            engine::DestroyImmediate(&coin->gameObject());
        // The old pool must be gone at once: while it exists, the new one would count as a
        // duplicate and give way.
        if (pool) engine::DestroyImmediate(&pool->gameObject());
        // The log is kept across both cases, so the check compares the difference instead of the
        // total.
        const int warnings = _log.Count(engine::LogType::Warning);
        const auto origin = engine::Resources::Load<engine::GameObject>("Level/CoinsPool");
        ASSERT_TRUE(engine::testing::SetField(*origin->GetComponent<CoinsPool>(), "_warmCoinsCount", c.warm));
        pool = engine::Instantiate(origin)->GetComponent<CoinsPool>();
        ASSERT_TRUE(pool);
        EXPECT_EQ(pool->IdleCoins().size(), c.made);  // before its first frame
        EXPECT_EQ(_log.Count(engine::LogType::Warning) - warnings, c.made == static_cast<std::size_t>(c.warm) ? 0 : 1);
        const auto copy = engine::Instantiate(origin);
        Step();
        EXPECT_FALSE(copy);
        // The duplicate came from the same template with the same warm count, yet the number of
        // coins has not changed.
        EXPECT_EQ(engine::FindObjectsOfType<Coin>(true).size(), c.made);

        pool->GetCoins(1, {0, 0, 0}, nullptr);
        EXPECT_EQ(pool->SpawnedCoins().size(), 10u);
        EXPECT_EQ(engine::FindObjectsOfType<Coin>(true).size(), c.made);
        // Ten still lying and two idle (or many): the next burst is whole either way, built only for
        // the shortfall.
        pool->GetCoins(1, {0, 0, 0}, nullptr);
        EXPECT_EQ(pool->SpawnedCoins().size(), 20u);
        // With 12 warm coins, ten lie on the floor and two are idle: the burst takes the two and
        // makes eight, 20 in all. A pool that made more than 20 at load makes none here.
        EXPECT_EQ(engine::FindObjectsOfType<Coin>(true).size(), std::max<std::size_t>(c.made, 20));
        EXPECT_EQ(pool->IdleCoins().size(), c.made > 20 ? c.made - 20 : 0u);
    }
}

TEST_F(CoinsPoolTest, AListenerThatDestroysThePoolMidBurstEndsTheBurst) {
    int heard = 0;
    // The first announced coin destroys the pool while its burst is still running. The burst has
    // to notice this and stop, so one announcement is heard instead of ten.
    engine::Delegate<void(Ptr<Coin>)> destroyer{[&](Ptr<Coin>) {
        ++heard;
        engine::DestroyImmediate(&pool->gameObject());
    }};
    Services::OnGettingCoin += destroyer;
    CoinsPool::Instance()->GetCoins(1, {0, 0, 0}, nullptr);
    // The delegate captures locals by reference, so it must be removed before the test returns.
    Services::OnGettingCoin -= destroyer;
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(pool);
    // A few more frames give anything that the destroyed pool left running a chance to show
    // itself.
    Step(3);
}

TEST_F(CoinsPoolTest, ABossItemIsTheFamilysFirstTemplateDroppedNearby) {
    ASSERT_TRUE(pool->GetItem(EnemyType::Bat));
    EXPECT_EQ(engine::Resources::PathOf(pool->GetItem(EnemyType::Bat)->gameObject()),
              "Merge/Items/Bat/Bat_1");
    const Ptr<Gorvane::Merge::BodyItem> item = pool->CreateItems(EnemyType::Bat, {20, 3, -10});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Type(), EnemyType::Bat);
    EXPECT_EQ(pool->DroppedItems(), std::vector<Ptr<Gorvane::Merge::BodyItem>>{item});
    EXPECT_FALSE(item->transform().parent());
    const Vector3 p = item->transform().position();
    EXPECT_EQ(p.y, 0.0f);
    // Around x = 20 the item lands between 15 units below and 14 above, so 5 to 34; around z = -10
    // the same span gives -25 to 4. The height of 3 is dropped, as items lie on the floor.
    EXPECT_GE(p.x, 5.0f);
    EXPECT_LE(p.x, 34.0f);
    EXPECT_GE(p.z, -25.0f);
    EXPECT_LE(p.z, 4.0f);
    // The start position is whole and so is the result, so the random offset comes in whole units.
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(item->transform().localScale(), engine::Vec3::zero);
    EXPECT_TRUE(item->GetComponentInChildren<engine::ParticleSystem>());
    ASSERT_TRUE(item->Indicator());
    EXPECT_FALSE(item->Indicator()->gameObject().activeSelf());
    Wait(0.5f);
    // The item grows from nothing to its full scale of 5 within half a second.
    EXPECT_NEAR(item->transform().localScale().x, 5.0f, 1e-3f);
}

TEST_F(CoinsPoolTest, AFamilyWithoutTemplateDropsNothing) {
    EXPECT_FALSE(pool->GetItem(EnemyType::None));
    EXPECT_FALSE(pool->CreateItems(EnemyType::None, {0, 0, 0}));
    EXPECT_TRUE(pool->DroppedItems().empty());
    // One warning in total: of the two requests for a family without a template, just one is
    // reported.
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
}

TEST_F(CoinsPoolTest, TokensJumpOutPerRewardAndEveryRewardWaitsForTheZoneEnd) {
    using Gorvane::Merge::GridType;
    pool->CreateTokens({{GridType::Plants, 3}, {GridType::Monster, 1}}, {0, 2, 0});
    ASSERT_EQ(pool->DroppedTokens().size(), 4u);
    // Tokens keep the order of the rewards: the three Plants take indices 0 to 2 and the Monster
    // token index 3. Pending rewards are counted per entry, so there are two, not four.
    EXPECT_EQ(pool->DroppedTokens()[2]->Type(), GridType::Plants);
    EXPECT_EQ(pool->DroppedTokens()[3]->Type(), GridType::Monster);
    ASSERT_EQ(pool->PendingRewards().size(), 2u);
    EXPECT_EQ(pool->PendingRewards()[0].Count, 3);
    // The tokens started at height 2 and have landed by now, at most 15 units to either side.
    Wait(0.55f);
    for (const auto& token : pool->DroppedTokens()) {
        EXPECT_NEAR(token->transform().position().y, 0.0f, 1e-4f);
        EXPECT_LE(std::abs(token->transform().position().x), 15.0f);
    }
    // A grid without a token template drops nothing but its reward still counts.
    const std::vector<Ptr<Gorvane::Merge::GridToken>> monsterOnly{pool->DroppedTokens()[3]};
    // A dropped Monster token stands in as the sole template, which leaves the Necromancy grid
    // without one.
    ASSERT_TRUE(engine::testing::SetField(*pool, "_originTokens", monsterOnly));
    pool->CreateTokens({{GridType::Necromancy, 2}}, {0, 0, 0});
    EXPECT_EQ(pool->DroppedTokens().size(), 4u);
    EXPECT_EQ(pool->PendingRewards().size(), 3u);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    // A lost level forgets its drops: the next zone end shows none of them.
    pool->CreateItems(EnemyType::Skull, {0, 0, 0});
    UIEventServices::CallOnLevelLose();
    EXPECT_TRUE(pool->DroppedTokens().empty());
    EXPECT_TRUE(pool->DroppedItems().empty());
    EXPECT_TRUE(pool->PendingRewards().empty());
}

}  // namespace

namespace {

using GameSceneTest = engine::testing::EngineTest;

// Runs on the plain engine fixture, because the pool fixture would already have created a pool and
// the scene's own one would give way to it.
TEST_F(GameSceneTest, TheGameSceneBringsTheCoinPoolOnceForTheWholeRun) {
    RegisterAllTypes();
    engine::SceneManager::LoadScene(1);
    Step(2);
    const Ptr<CoinsPool> pool = CoinsPool::Instance();
    ASSERT_TRUE(pool);
    EXPECT_TRUE(Gorvane::DifficultySelectionManager::Instance());
    auto hero = engine::FindObjectOfType<Gorvane::Unit::MainHero::PlayerHero>();
    ASSERT_TRUE(hero && hero->AmountFx());
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    // Sends the burst to the hero; the 60 frames that follow let the coins travel before the scene
    // is loaded again.
    pool->OnCompleted(hero);
    Step(60);
    engine::SceneManager::LoadScene(1);
    Step(2);
    EXPECT_EQ(CoinsPool::Instance(), pool);  // the scene's copy gave way
    EXPECT_EQ(engine::FindObjectsOfType<CoinsPool>().size(), 1u);
    // Every coin it made is back and listed once: the ten of the burst and those made at load.
    EXPECT_GE(pool->IdleCoins().size(), 10u);
    // Every existing coin, active or not, is compared with the idle list: a coin left on the floor
    // would make the list shorter, a double entry longer.
    EXPECT_EQ(pool->IdleCoins().size(), engine::FindObjectsOfType<Coin>(true).size());
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
