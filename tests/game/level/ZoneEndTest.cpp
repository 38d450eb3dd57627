/*
 * Tests what happens to coins, tokens and boss items when a zone ends, a level is lost or the next
 * one begins, along with health, key and difficulty pickups. Drops are made through the coin pool;
 * EndZone then adds the zone's coins to the economy and tells the pool, which sends the drops to
 * the hero. Run steps the game in small frames and records each amount text with its time, so both
 * wording and pace can be compared. The later tests count coins: each one made must end up idle in
 * the pool exactly once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "framework/playerdata/ProfManager.h"
#include "game/level/AmountFx.h"
#include "game/level/AmountFxManager.h"
#include "game/level/Coin.h"
#include "game/level/CoinsPool.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/level/DifficultySelector.h"
#include "game/level/DifficultyTrigger.h"
#include "game/level/HealthReciver.h"
#include "game/level/Key.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/GridToken.h"
#include "game/services/GameEconomy.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/support/SetField.h"

namespace {

using engine::Color;
using engine::Ptr;
using engine::Vector3;
using Gorvane::Coin;
using Gorvane::CoinsPool;
using Gorvane::DifficultySelectionManager;
using Gorvane::DifficultyType;
using Gorvane::Merge::GridType;

// The hero in a small level with the game's coin pool and difficulty screen; every amount text the
// hero shows is recorded with the time it appeared.
class ZoneEndTest : public hero_test::HeroTest {
protected:
    // `at` is in seconds since the last EndZone, which sets the clock back to zero.
    struct Shown {
        std::string text;
        Color color;
        float at;
    };

    void SetUp() override {
        HeroTest::SetUp();
        HyperFramework::PlayerData::ProfManager::Instance().Initialize();
        economy = Gorvane::GameEconomy::Instance();
        InitHero();
        // The pool starts empty here: these zones count every coin they make.
        const auto origin = engine::Resources::Load<engine::GameObject>("Level/CoinsPool");
        ASSERT_TRUE(origin && origin->GetComponent<CoinsPool>());
        // The template is changed before the pool is spawned from it, so the new pool warms up
        // with nothing. Every coin counted later was then made by the test's own bursts.
        ASSERT_TRUE(engine::testing::SetField(*origin->GetComponent<CoinsPool>(), "_warmCoinsCount", 0));
        pool = Spawn<CoinsPool>("Level/CoinsPool");
        difficulty = Spawn<DifficultySelectionManager>("UI/Difficulty/DifficultySelection");
        ASSERT_TRUE(pool && difficulty && hero->AmountFx());
        // One frame lets the spawned objects start before a test uses them.
        Step();
    }

    // Records each text as it is shown, by watching the hero's amount texts every frame.
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed float. Without it, a sum ending just
        // short of `seconds` would run one frame too many.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) {
            Step(1, 0.01f);
            _clock += 0.01f;
            for (const auto& fx : hero->AmountFx()->Pool()) {
                auto label = fx->GetComponent<engine::Text>();
                // Amount texts are pooled objects that are shown again and again. Each is recorded
                // on the first frame it is visible and forgotten once hidden, so its next showing
                // counts as a new one. Text and colour are those of that first frame.
                if (fx->IsShow() && !_seen.count(fx.get())) {
                    shown.push_back({label->text(), label->color(), _clock});
                    _seen.insert(fx.get());
                }
                if (!fx->IsShow()) _seen.erase(fx.get());
            }
        }
    }
    // Makes a full choice on the screen with just this type on offer, then gives it 1.1 s to run
    // its course before the zone ends.
    void Choose(DifficultyType type) {
        difficulty->CreateSelectors({type});
        difficulty->Show();
        difficulty->OnSelectDifficulty(type);
        Run(1.1f);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& s : shown)
            out.push_back(s.text);
        return out;
    }
    void EndZone(float zoneCoins) {
        // The coins go into the economy before the pool is told, because the reward text is made
        // from them: 150 gives "+150". The clock and list are reset first as well, so times count
        // from the zone's end and texts of earlier events drop out.
        economy->AddLevelCoins(zoneCoins);
        _clock = 0;
        shown.clear();
        pool->OnCompleted(hero);
    }

    Ptr<Gorvane::GameEconomy> economy;
    Ptr<CoinsPool> pool;
    Ptr<DifficultySelectionManager> difficulty;
    std::vector<Shown> shown;

private:
    float _clock = 0;
    std::set<const void*> _seen;
};

using Strings = std::vector<std::string>;

// One GetCoins(1) burst is ten coins, which is where the later count of idle coins comes from. The
// icon number in each text depends on the kind: 0 for coins, 3 for Plants, 1 for Monster.
TEST_F(ZoneEndTest, EasyShowsTheZoneRewardAfterAMomentThenEachTokenReward) {
    pool->GetCoins(1, hero->transform().position() + Vector3(6, 0, 0), nullptr);
    pool->CreateTokens({{GridType::Plants, 2}, {GridType::Monster, 1}}, {0, 0, 8});
    Run(1);
    EndZone(150);
    Run(2);
    EXPECT_EQ(Texts(), (Strings{"+150 <sprite=0>", "+2 <sprite=3>", "+1 <sprite=1>"}));
    ASSERT_EQ(shown.size(), 3u);
    // Each wait ends on the first frame past it.
    EXPECT_NEAR(shown[0].at, 0.8f, 0.02f);
    EXPECT_NEAR(shown[1].at - shown[0].at, 0.35f, 0.02f);
    EXPECT_NEAR(shown[2].at - shown[1].at, 0.35f, 0.02f);
    EXPECT_EQ(shown[0].color, Color::White());
    // The coins flew to the hero and went back to the pool; the tokens went to the economy.
    EXPECT_EQ(pool->IdleCoins().size(), 10u);
    EXPECT_TRUE(pool->SpawnedCoins().empty());
    // Tokens are handed over one by one: 2 Plants and 1 Monster make 3.
    EXPECT_EQ(economy->GetGridTokens().size(), 3u);
    EXPECT_TRUE(pool->PendingRewards().empty());
}

TEST_F(ZoneEndTest, HarderRoomsSplitTheRewardIntoAWhitePartAndABonus) {
    Choose(DifficultyType::Medium);
    // On Medium, 66 of 100 are shown in white and the other 34 follow in yellow as the bonus.
    EndZone(100);
    Run(1.5f);
    EXPECT_EQ(Texts(), (Strings{"+66 <sprite=0>", "+34 <sprite=0>"}));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].color, Color::White());
    EXPECT_EQ(shown[1].color, Color::Yellow());
    EXPECT_NEAR(shown[1].at - shown[0].at, 0.35f, 0.02f);

    Choose(DifficultyType::Hard);
    // EndZone empties the list, so the indexes below start again at the first text of the Hard
    // zone.
    EndZone(101);  // 50.5 rounds to the even 50
    Run(1.5f);
    EXPECT_EQ(Texts(), (Strings{"+50 <sprite=0>", "+50 <sprite=0>"}));
    EXPECT_EQ(shown[1].color, Color::Yellow());
}

TEST_F(ZoneEndTest, BossItemsFlyToTheHeroAndReachTheEconomy) {
    auto item = pool->CreateItems(EnemyType::Spider, hero->transform().position());
    ASSERT_TRUE(item);
    EndZone(10);
    // No frame has run since EndZone, so the item is aimed at the hero, taken off the pool's list
    // and entered in the economy within the call itself, not on arrival.
    EXPECT_TRUE(item->Flight().collecting() || item->Flight().target());
    EXPECT_EQ(item->Flight().target().get(), &hero->transform());
    EXPECT_TRUE(pool->DroppedItems().empty());
    EXPECT_EQ(economy->GetBodyItems(), std::vector<Ptr<Gorvane::Merge::BodyItem>>{item});
}

// In manual mode a coin pays when it is touched, so an Easy zone end has no coin text to show and
// the tokens come first.
TEST_F(ZoneEndTest, ManualCoinsLieUntilTouchedAndEasyShowsOnlyTheTokens) {
    economy->ManualCollectCoins = 1;
    const Vector3 beside = hero->transform().position() + Vector3(8, 0, 0);
    pool->GetCoins(1, beside, nullptr);
    pool->CreateTokens({{GridType::Mechanical, 4}}, beside);
    Run(0.2f);
    EndZone(200);
    Run(1.5f);
    EXPECT_EQ(Texts(), Strings{"+4 <sprite=2>"});
    EXPECT_EQ(pool->IdleCoins().size(), 0u);  // the coins wait where they fell
    // All ten coins still lie on the ground, so any of them will do.
    const Ptr<Coin> coin = engine::FindObjectsOfType<Coin>().front();
    EXPECT_TRUE(coin->OnScene());

    // Touched: the coin is pulled in and shows the coin icon alone.
    shown.clear();
    // Moving the coin onto the hero stands in for the hero walking over it.
    coin->transform().SetPosition(hero->transform().position());
    Run(0.6f);
    EXPECT_FALSE(coin->OnScene());
    // The text begins with a blank because no amount stands before the icon.
    EXPECT_EQ(Texts(), Strings{" <sprite=0>"});
    EXPECT_EQ(coin->transform().parent().get(), &pool->transform());
}

TEST_F(ZoneEndTest, AManualCoinIgnoresTheHeroForThreeQuartersOfASecond) {
    economy->ManualCollectCoins = 1;
    pool->GetCoins(1, hero->transform().position(), nullptr);
    // 0.7 s is just short of the 0.75 s for which a new coin ignores the hero, although all ten
    // fell right on him.
    Run(0.7f);
    for (const auto& coin : pool->SpawnedCoins())
        EXPECT_TRUE(coin->OnScene());
    // Still touching: only a new contact collects, as a player walks over the coin again.
    auto coin = pool->SpawnedCoins().front();
    // The coin is moved away for 0.1 s so that the contact really ends. That also takes the time
    // past 0.75 s, so its return is a new contact that counts.
    coin->transform().SetPosition(hero->transform().position() + Vector3(20, 0, 0));
    Run(0.1f);
    coin->transform().SetPosition(hero->transform().position());
    Run(0.6f);
    EXPECT_FALSE(coin->OnScene());
    // This coin is older than 0.75 s too, yet it never left the hero, and lasting contact does not
    // collect it.
    EXPECT_TRUE(pool->SpawnedCoins()[1]->OnScene());  // lying under the hero since it fell
}

TEST_F(ZoneEndTest, ACoinSentBackWhileBeingPulledInIsNotCollectedAgain) {
    economy->ManualCollectCoins = 1;
    pool->GetCoins(1, hero->transform().position() + Vector3(20, 0, 0), nullptr);
    // Past the 0.75 s in which a fresh coin ignores the hero.
    Run(0.8f);
    const Ptr<Coin> coin = pool->SpawnedCoins().front();
    coin->transform().SetPosition(hero->transform().position());
    Run(0.1f);
    // Hanging under the hero marks the pull: it has begun but not finished, which is the moment
    // the next level has to interrupt.
    EXPECT_EQ(coin->transform().parent().get(), &hero->transform());  // being pulled in
    UIEventServices::CallOnNextLevel();
    Run(1);
    // The coin's text belongs to the end of the pull, which never comes. Running a full second
    // would reveal a pull that was still alive.
    EXPECT_TRUE(shown.empty());
    // The coin must be in the idle list once and not a second time from the pull, so the ten coins
    // made are still ten.
    EXPECT_EQ(std::count(pool->IdleCoins().begin(), pool->IdleCoins().end(), coin), 1);
    EXPECT_EQ(pool->IdleCoins().size(), 10u);
}

TEST_F(ZoneEndTest, TheManualFlagIsReadAtEachZoneEnd) {
    pool->GetCoins(1, hero->transform().position() + Vector3(5, 0, 0), nullptr);
    // The coins already lie there when the flag is set, so the zone end has to go by its value now
    // and not by the one at the time they fell.
    economy->ManualCollectCoins = 1;
    EndZone(50);
    Run(1.5f);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(pool->IdleCoins().size(), 0u);
}

TEST_F(ZoneEndTest, ALossThenANewLevelNeverTouchesTheOldDrops) {
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    auto item = pool->CreateItems(EnemyType::Bat, {0, 0, 0});
    pool->CreateTokens({{GridType::Plants, 2}}, {0, 0, 0});
    // The list is copied before the loss, so the test can still destroy these tokens whatever the
    // pool does with its own list.
    auto tokens = pool->DroppedTokens();
    UIEventServices::CallOnLevelLose();
    // The level's scene goes, with its drops.
    engine::Destroy(&item->gameObject());
    for (const auto& token : tokens)
        engine::Destroy(&token->gameObject());
    // Destroy takes effect with the frame, so one step is needed before the old drops are really
    // gone.
    Step();
    EXPECT_EQ(pool->IdleCoins().size(), 10u);
    pool->GetCoins(1, hero->transform().position() + Vector3(3, 0, 0), nullptr);
    EndZone(20);
    Run(1.5f);
    EXPECT_EQ(Texts(), Strings{"+20 <sprite=0>"});
    // The new zone pays only its own 20; neither the lost item nor the lost tokens reach the
    // economy.
    EXPECT_TRUE(economy->GetGridTokens().empty());
    EXPECT_TRUE(economy->GetBodyItems().empty());
}

TEST_F(ZoneEndTest, ALossRightAfterAZoneEndShowsNoneOfItsTexts) {
    pool->CreateTokens({{GridType::Plants, 1}}, {0, 0, 0});
    EndZone(30);
    // At 0.5 s the reward text, due at 0.8 s, is still waiting. The two seconds after the loss
    // cover the times at which it and the token text would have appeared.
    Run(0.5f);
    UIEventServices::CallOnLevelLose();
    Run(2);
    EXPECT_TRUE(shown.empty());
}

// Every coin the pool made: its idle ones and whatever still lies or flies.
std::vector<Ptr<Coin>> AllCoins() {
    // The argument includes inactive objects, which matters because idle coins are switched off.
    return engine::FindObjectsOfType<Coin>(true);
}

// Counts coins that are lying as well as those in flight.
std::size_t CoinsOut() {
    const auto all = AllCoins();
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [](const Ptr<Coin>& c) { return c->OnScene(); }));
}

// Works on a sorted copy of the pointers: a coin listed twice would then stand next to itself, and
// the pool's own order stays untouched.
bool IdleOnceEach(const CoinsPool& pool) {
    std::vector<const Coin*> idle;
    for (const auto& coin : pool.IdleCoins())
        idle.push_back(coin.get());
    std::sort(idle.begin(), idle.end());
    return std::adjacent_find(idle.begin(), idle.end()) == idle.end();
}

TEST_F(ZoneEndTest, AZonesCoinsAreBackInThePoolSoonAfterItsEnd) {
    const Vector3 at = hero->transform().position();
    for (const Vector3 offset : {Vector3(3, 0, 0), Vector3(-15, 0, 9), Vector3(0, 0, -14), Vector3(12, 0, 12)})
        pool->GetCoins(1, at + offset, nullptr);
    pool->GetBossCoins(5, at + Vector3(-6, 0, -6), nullptr);
    // Four bursts of ten and a boss burst of 35 make 75. They lie at different distances, so the
    // flights end at different times.
    ASSERT_EQ(pool->SpawnedCoins().size(), 75u);
    Run(1);
    EndZone(10);
    Run(2);
    EXPECT_EQ(CoinsOut(), 0u);
    // If every coin ever made is idle and none is listed twice, none is lost.
    EXPECT_EQ(pool->IdleCoins().size(), AllCoins().size());
    EXPECT_TRUE(IdleOnceEach(*pool));
    for (const auto& coin : pool->IdleCoins()) {
        EXPECT_FALSE(coin->gameObject().activeSelf());
        EXPECT_EQ(coin->transform().parent().get(), &pool->transform());
    }
}

// However long a run, the pool holds no more coins than ever lay out at once.
TEST_F(ZoneEndTest, ALongRunMakesNoMoreCoinsThanLieOutAtOnce) {
    struct Zone {
        int kills;
        bool boss;
    };
    // `most` is the busiest zone alone, at ten coins a kill and 35 for a boss: 30 kills give 300,
    // and 3 kills with a boss give 65, more than the 60 of the later six kills. The 300 also
    // requires the pool's own coin bound, left here as its template has it, to be off or no lower.
    const struct {
        const char* name;
        std::vector<Zone> zones;
        std::size_t most;  // coins out at once in the busiest zone
    } runs[] = {
        {"even rooms", {{4, false}, {4, false}, {4, false}, {4, false}}, 40},
        {"one long fight first", {{30, false}, {2, false}, {5, false}, {1, false}}, 300},
        {"a long fight late", {{1, false}, {3, false}, {25, false}, {3, false}}, 250},
        {"boss rooms", {{3, true}, {0, true}, {6, false}}, 65},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        // All coins are called home before they are destroyed, so none is in flight, and each run
        // then counts from zero.
        UIEventServices::CallOnNextLevel();
        for (const auto& coin : AllCoins())
            engine::DestroyImmediate(&coin->gameObject());
        // The zones are played three times over. A pool that made new coins while old ones were
        // idle would pass the expected count on a later round.
        for (int level = 0; level < 3; ++level) {
            for (const Zone& zone : run.zones) {
                for (int k = 0; k < zone.kills; ++k)
                    pool->GetCoins(1, hero->transform().position() + Vector3(static_cast<float>(k % 7), 0, 4), nullptr);
                if (zone.boss) pool->GetBossCoins(5, hero->transform().position() + Vector3(0, 0, -5), nullptr);
                EndZone(1);
                Run(1.5f);
                ASSERT_EQ(CoinsOut(), 0u);
            }
            UIEventServices::CallOnNextLevel();
        }
        EXPECT_EQ(AllCoins().size(), run.most);
        EXPECT_EQ(pool->IdleCoins().size(), run.most);
        EXPECT_TRUE(IdleOnceEach(*pool));
    }
}

// A fight that never ends lays out no more coins than the bound: the oldest lying ones come back first.
TEST_F(ZoneEndTest, ANeverEndingFightLaysOutNoMoreCoinsThanTheBound) {
    // Each kill adds ten coins and a boss 35. With a bound of 20, the boss burst pushes out all
    // the older coins and 35 remain. With 45, ten older ones fit beside it. A bound of 1 still
    // lets a whole burst of ten lie.
    const struct {
        int bound;
        int kills;
        bool boss;
        std::size_t out;  // coins lying at the end of the fight
    } fights[] = {
        {0, 40, false, 400},   // no bound
        {50, 40, false, 50},
        {50, 3, false, 30},    // under the bound nothing comes back
        {20, 40, true, 35},    // a boss burst bigger than the bound shows whole
        {45, 40, true, 45},
        {1, 5, false, 10},
    };
    for (const auto& fight : fights) {
        SCOPED_TRACE(testing::Message() << "bound " << fight.bound << ", kills " << fight.kills);
        UIEventServices::CallOnNextLevel();
        for (const auto& coin : AllCoins())
            engine::DestroyImmediate(&coin->gameObject());
        ASSERT_TRUE(engine::testing::SetField(*pool, "_maxLyingCoins", fight.bound));
        std::vector<Ptr<Coin>> last;
        for (int k = 0; k < fight.kills; ++k) {
            pool->GetCoins(1, hero->transform().position() + Vector3(5, 0, static_cast<float>(k % 5)), nullptr);
            Step(3, 0.01f);
            // The spawned list runs from oldest to newest, so the last ten are the burst just
            // made.
            last.assign(pool->SpawnedCoins().end() - 10, pool->SpawnedCoins().end());
            // A burst is never cut, so the limit in force is at least ten. The 10000 only stands
            // for "no limit" and is far above the 400 coins of the longest fight.
            const std::size_t bound = fight.bound > 0 ? static_cast<std::size_t>(std::max(fight.bound, 10)) : 10000;
            ASSERT_LE(CoinsOut(), bound);
        }
        if (fight.boss) {
            pool->GetBossCoins(5, hero->transform().position(), nullptr);
            last.assign(pool->SpawnedCoins().end() - 35, pool->SpawnedCoins().end());
        }
        EXPECT_EQ(CoinsOut(), fight.out);
        EXPECT_EQ(pool->SpawnedCoins().size(), fight.out);
        for (const auto& coin : last)
            EXPECT_TRUE(coin->OnScene());  // the newest burst is whole
        // The pool made only what lay out at once.
        EXPECT_LE(AllCoins().size(), fight.out + 35);
        EXPECT_TRUE(IdleOnceEach(*pool));
        // They all still fly home at the zone end.
        EndZone(1);
        Run(2.5f);
        EXPECT_EQ(CoinsOut(), 0u);
    }
}

// Whatever cuts a flight short, every coin ends idle in the pool, once, and the next burst reuses them.
enum class FlightCut { HeroDestroyed, HeroDestroyedAtOnce, NextLevel, LevelLost, SceneUnloaded, EveryWayAtOnce };

// Runs the same flight once for each kind of cut, on the full zone fixture.
class CoinFlightCutTest : public ZoneEndTest, public ::testing::WithParamInterface<FlightCut> {
protected:
    void Cut(FlightCut cut) {
        // Destroy leaves the hero in place until the frame ends, while DestroyImmediate removes
        // him within the call, so the coins lose their target at two different moments.
        // SceneUnloaded only raises the event, with an empty scene; nothing is really unloaded.
        switch (cut) {
            case FlightCut::HeroDestroyed: engine::Destroy(&hero->gameObject()); break;
            case FlightCut::HeroDestroyedAtOnce: engine::DestroyImmediate(&hero->gameObject()); break;
            case FlightCut::NextLevel: UIEventServices::CallOnNextLevel(); break;
            case FlightCut::LevelLost: UIEventServices::CallOnLevelLose(); break;
            case FlightCut::SceneUnloaded: engine::SceneManager::sceneUnloaded().Invoke(engine::Scene()); break;
            // The later signals find coins that the first one has already sent home, and must not
            // list them again.
            case FlightCut::EveryWayAtOnce:
                UIEventServices::CallOnLevelLose();
                UIEventServices::CallOnNextLevel();
                engine::SceneManager::sceneUnloaded().Invoke(engine::Scene());
                engine::Destroy(&hero->gameObject());
                break;
        }
    }
};

TEST_P(CoinFlightCutTest, CoinsInFlightComeHomeWhateverEndsTheirFlight) {
    // Far enough that the flight takes two seconds.
    pool->GetCoins(1, hero->transform().position() + Vector3(40, 0, 0), nullptr);
    pool->GetBossCoins(5, hero->transform().position() + Vector3(-40, 0, 0), nullptr);
    Step(80, 0.01f);
    EndZone(5);
    // 0.2 s into a flight of two, all 45 coins (ten and a boss burst of 35) are still on their
    // way.
    Step(20, 0.01f);
    ASSERT_EQ(CoinsOut(), 45u);
    Cut(GetParam());
    // Step is used and not Run, because Run reads the hero's amount texts and the hero may be
    // gone. The 0.3 s are far less than the rest of the flight, so coins found home were brought
    // there by the cut and did not simply arrive.
    Step(30, 0.01f);
    EXPECT_EQ(CoinsOut(), 0u);
    EXPECT_EQ(pool->IdleCoins().size(), 45u);
    EXPECT_TRUE(IdleOnceEach(*pool));
    // These two bursts need exactly the 45 idle coins. A coin lost to the cut would force a new
    // one, and one listed twice would leave fewer than 45 out.
    pool->GetBossCoins(5, {0, 0, 0}, nullptr);
    pool->GetCoins(1, {0, 0, 0}, nullptr);
    EXPECT_EQ(AllCoins().size(), 45u);  // none made anew
    EXPECT_EQ(CoinsOut(), 45u);
    EXPECT_EQ(_log.Problems(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cuts, CoinFlightCutTest,
                         ::testing::Values(FlightCut::HeroDestroyed, FlightCut::HeroDestroyedAtOnce,
                                           FlightCut::NextLevel, FlightCut::LevelLost, FlightCut::SceneUnloaded,
                                           FlightCut::EveryWayAtOnce));

TEST_F(ZoneEndTest, ACoinReturnedTwiceIsIdleOnce) {
    const struct {
        const char* name;
        std::function<void(CoinsPool&, const Ptr<Coin>&)> twice;
    } ways[] = {
        {"returned twice by hand", [](CoinsPool& p, const Ptr<Coin>& c) { p.ReturnCoins(c, 0); p.ReturnCoins(c, 3); }},
        {"hard return then by hand", [](CoinsPool& p, const Ptr<Coin>& c) { c->HardReturn(); p.ReturnCoins(c, 0); }},
        {"by hand then both level ends", [](CoinsPool& p, const Ptr<Coin>& c) {
             p.ReturnCoins(c, 0);
             UIEventServices::CallOnLevelLose();
             UIEventServices::CallOnNextLevel();
         }},
        {"hard return three times", [](CoinsPool&, const Ptr<Coin>& c) { c->HardReturn(); c->HardReturn(); c->HardReturn(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        UIEventServices::CallOnNextLevel();
        pool->GetCoins(1, hero->transform().position() + Vector3(15, 0, 0), nullptr);
        EndZone(1);
        Step(10, 0.01f);
        Ptr<Coin> coin;
        // Any coin still out will do; the loop simply ends up with the last one found.
        for (const auto& c : AllCoins())
            if (c->OnScene()) coin = c;
        ASSERT_TRUE(coin && coin->IsFlying());
        way.twice(*pool, coin);
        Step(150, 0.01f);  // the others arrive; the returned one must not arrive again
        EXPECT_EQ(std::count(pool->IdleCoins().begin(), pool->IdleCoins().end(), coin), 1);
        EXPECT_TRUE(IdleOnceEach(*pool));
        EXPECT_EQ(pool->IdleCoins().size(), AllCoins().size());
        // A boss burst hands out each idle coin once.
        pool->GetBossCoins(5, {0, 0, 0}, nullptr);
        // With a coin listed twice, the burst would take it twice and show fewer than 35.
        EXPECT_EQ(CoinsOut(), 35u);
    }
}

TEST_F(ZoneEndTest, AHealthPickupHealsOnceAndAKeyIsTakenOnce) {
    // 80 percent damage leaves 20, and the pickup's 30 brings the hero to 50.
    hero->PlayerHealth()->OnTakePercentDamage(80);
    economy->HealthValueRecovery = 30;
    auto health = Spawn<Gorvane::HealthReciver>("Level/HealthPickup");
    // The pickup starts far off so that moving it onto the hero makes a clear first contact.
    health->transform().SetPosition(hero->transform().position() + Vector3(30, 0, 0));
    Run(0.1f);
    health->transform().SetPosition(hero->transform().position());
    Run(0.1f);
    EXPECT_FLOAT_EQ(Health(), 50);
    EXPECT_TRUE(health->IsTaken());
    EXPECT_FALSE(health->gameObject().activeSelf());
    // Taking the pickup switched it off. It is switched on again by hand while still on the hero,
    // so only its own record of being taken can prevent a second heal.
    health->gameObject().SetActive(true);  // a second contact does nothing
    Run(0.1f);
    EXPECT_FLOAT_EQ(Health(), 50);

    // The count is compared with what the economy held before, so keys from elsewhere do not
    // matter.
    const int keys = economy->GetKeys();
    auto key = Spawn<Gorvane::Key>("Level/Key");
    auto stranger = engine::GameObject::Create("Stranger");
    // The stranger has a collider and a body, so it can touch the key as the hero does. Being
    // kinematic, it stays where it is put.
    stranger->AddComponent<engine::SphereCollider>();
    stranger->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    stranger->transform().SetPosition({-40, 0, -40});
    key->transform().SetPosition({-40, 0, -40});
    Run(0.1f);
    EXPECT_TRUE(key->gameObject().activeSelf());  // not the hero
    key->transform().SetPosition(hero->transform().position());
    Run(0.1f);
    EXPECT_EQ(economy->GetKeys(), keys + 1);
    EXPECT_FALSE(key->gameObject().activeSelf());
}

TEST_F(ZoneEndTest, ManualDifficultyTriggersOpenOnceAfterEachCompletedRoom) {
    engine::PlayerPrefs::SetInt("DifficultySelection", 0);
    // Switching the screen off and on makes it read the setting again; it was spawned before the 0
    // was stored.
    difficulty->gameObject().SetActive(false);
    difficulty->gameObject().SetActive(true);
    ASSERT_FALSE(difficulty->IsAuto());
    difficulty->SetActivate(true);
    auto first = Spawn<Gorvane::DifficultyTrigger>("Level/DifficultyTrigger");
    auto second = Spawn<Gorvane::DifficultyTrigger>("Level/DifficultyTrigger");
    ASSERT_TRUE(engine::testing::SetField(*second, "_difficultyTypes",
                                          std::vector<DifficultyType>{DifficultyType::Hard}));
    // The triggers wait at opposite corners, away from the hero and from each other.
    const Vector3 away{60, 0, 60};
    first->transform().SetPosition(away);
    second->transform().SetPosition(-away);
    Run(0.1f);
    // Moves the trigger to the hero and back again, so the contact ends and the next call makes a
    // new one.
    auto walkInto = [&](const Ptr<Gorvane::DifficultyTrigger>& trigger) {
        const Vector3 was = trigger->transform().position();
        trigger->transform().SetPosition(hero->transform().position());
        Run(0.1f);
        trigger->transform().SetPosition(was);
        Run(0.1f);
    };
    // A touch that opens nothing must not use the trigger up, or the same trigger could not open
    // the screen after the room is completed.
    walkInto(first);  // no room completed yet
    EXPECT_FALSE(difficulty->IsOpen());
    EXPECT_FALSE(first->Fired());

    difficulty->OnChunckCompleted();
    walkInto(first);
    EXPECT_TRUE(difficulty->IsOpen());
    // The first trigger keeps its own list of three types; the second was given only Hard.
    EXPECT_EQ(difficulty->CurrentSelectors().size(), 3u);
    difficulty->OnSelectDifficulty(DifficultyType::Medium);
    Run(1.1f);
    walkInto(second);  // disarmed until the next room
    EXPECT_FALSE(difficulty->IsOpen());
    EXPECT_FALSE(second->Fired());

    // A completed room allows one opening. The first trigger is used up and leaves it unspent, so
    // the second, which has not fired yet, can take it.
    difficulty->OnChunckCompleted();
    walkInto(first);  // it fired already
    EXPECT_FALSE(difficulty->IsOpen());
    walkInto(second);
    EXPECT_TRUE(difficulty->IsOpen());
    ASSERT_EQ(difficulty->CurrentSelectors().size(), 1u);
    EXPECT_EQ(difficulty->CurrentSelectors()[0]->CurrentType(), DifficultyType::Hard);
}

TEST_F(ZoneEndTest, TriggersDoNothingInAutomaticMode) {
    ASSERT_TRUE(difficulty->IsAuto());
    // The screen is activated and a room completed just as in the manual test, so the automatic
    // mode is the only thing left to hold the trigger back.
    difficulty->SetActivate(true);
    auto trigger = Spawn<Gorvane::DifficultyTrigger>("Level/DifficultyTrigger");
    trigger->transform().SetPosition({50, 0, 50});
    Run(0.1f);
    difficulty->OnChunckCompleted();
    Run(0.2f);
    trigger->transform().SetPosition(hero->transform().position());
    Run(0.2f);
    EXPECT_FALSE(trigger->Fired());
}

}  // namespace
