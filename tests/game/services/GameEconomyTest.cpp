/*
 * Drives the one economy object through purchases, rewards, spends, level loot and restarts, and
 * compares its answers with the PlayerPrefs keys behind them. EconomyTest boots the services and
 * records each balance announcement in `announced`. Most tests then call Init, which loads the
 * stored balances and announces Dna once, so a test that counts later announcements clears the
 * list or allows for that entry. Values a test writes to PlayerPrefs itself reach the balances
 * through an Init made afterwards. The loot tests add pickups tied to a scene object, to see who
 * may still collect them after a loss or a scene load.
 */
#include "game/services/GameEconomy.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/DebugPanel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/game/services/EconomyFixture.h"

namespace {

using engine::PlayerPrefs;
using Gorvane::GameEconomy;
using gorvane::testing::EconomyTest;
using Gorvane::UI::UIEventServices;

// A stand-in for a picked-up body item or token: any live component will do for the economy, which
// only keeps and hands back the references.
template <class Ref>
Ref PickupIn(engine::Ptr<engine::GameObject> go) {
    // The reference carries the handle of the object's transform, so it dies with the object. Two
    // references made from one object share a handle and can be counted but not told apart.
    return Ref::FromHandle(go->transform().handle());
}

TEST_F(EconomyTest, FreshInstallCreatesEveryKeyWithZero) {
    eco().Init(1.2f, 1.2f, 5);
    for (const char* key : {"DNACount", "LastSumma"}) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        // The fallback of -1 tells a stored zero from a missing key.
        EXPECT_EQ(PlayerPrefs::GetFloat(key, -1), 0) << key;
    }
    for (const char* key : {"PlayerKeys", "DoctorsCount", "MergePurchaseCount", "TokenMonster",
                            "TokenMechanical", "TokenPlants", "TokenNecromancy"}) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    }
    EXPECT_EQ(eco().GetBalance(ResourceType::Dna), 0);
    EXPECT_EQ(eco().GetBalance(ResourceType::Doctor), 0);
    EXPECT_EQ(eco().GetBalance(ResourceType::Egg), 0);
    EXPECT_EQ(eco().GetCurrentCost(), 0);
    // The recorder listens from before the economy is made, so a size of 1 also shows that nothing
    // was announced ahead of Init.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], (std::pair{0.0f, ResourceType::Dna}));
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(EconomyTest, InstanceIsTheTemplateEconomyKeptAcrossLoads) {
    EXPECT_EQ(GameEconomy::Instance(), economy);
    // Living in the DontDestroyOnLoad scene is what lets the object outlast the LoadScene below.
    EXPECT_EQ(economy->gameObject().scene(), engine::kDontDestroyOnLoad);
    ASSERT_TRUE(eco().GridTokens());
    EXPECT_TRUE(eco().GridTokens()->initialized());
    engine::SceneManager::LoadScene(0);
    Step();
    EXPECT_EQ(GameEconomy::Instance(), economy);
}

// A second economy (a scene holding one, a second template instance) would split the balances: the
// first stays the economy and keeps working, the later one is destroyed.
TEST_F(EconomyTest, ALaterEconomyIsDestroyedAndTheFirstStays) {
    eco().Init(1.2f, 1.2f, 5);
    auto prefab = engine::Resources::Load<engine::GameObject>(GameEconomy::kTemplatePath);
    ASSERT_TRUE(prefab);
    // Clears what setup and Init logged, so the counts below cover only the second instance.
    _log.Clear();
    auto later = engine::Instantiate(prefab);
    ASSERT_TRUE(later);
    EXPECT_EQ(GameEconomy::Instance(), economy);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("GameEconomy: an economy already lives on"));
    // The later object is still live right after Instantiate, as the assert above shows; its
    // destruction is seen only after a frame.
    Step();
    EXPECT_EQ(later, nullptr);
    EXPECT_EQ(GameEconomy::Instance(), economy);
    // The first one still hears the level's end.
    eco().AddLevelCoins(40);
    // The tally of 40 drops to 0 only if the first economy is still subscribed, so the removal of
    // the later one must not take that subscription along.
    UIEventServices::CallOnLevelLose();
    EXPECT_EQ(eco().GetLevelCoins(), 0);
    // The one problem is the warning counted above; the destruction and the level's end add none.
    EXPECT_EQ(_log.Problems(), 1);
}

// Purchase price and "LastSumma" after each purchase, with the cost step of 100.
TEST_F(EconomyTest, PurchasePriceFollowsTheCount) {
    eco().Init(1.2f, 1.2f, 5);
    const float expectedCost[] = {0, 100, 200, 300, 400, 500};
    for (int count = 0; count < 6; ++count) {
        // The price is read before the purchase it belongs to. At count 2 it is 200; OnPurchase
        // then stores count 3 and a LastSumma of 300, which is the price of the next purchase.
        EXPECT_EQ(eco().GetCurrentCost(), expectedCost[count]) << count;
        eco().OnPurchase();
        EXPECT_EQ(PlayerPrefs::GetInt("MergePurchaseCount"), count + 1);
        EXPECT_EQ(PlayerPrefs::GetFloat("LastSumma"), 100.0f * static_cast<float>(count + 1));
    }
}

// Each rewarded zone pays the current LastSumma and then raises it by 100. From 0, three zones pay
// 0 + 100 + 200 = 300 and leave 300; two more pay 300 + 400 = 700 and leave 500. Five purchases
// leave it at 5 * 100 = 500, the sixth at 600. A reward of 0 zones pays and changes nothing, and
// one more zone pays 600 and leaves 700.
TEST_F(EconomyTest, ZoneRewardsAndPurchasesAdvanceLastSumma) {
    eco().Init(1.2f, 1.2f, 5);
    struct Row {
        enum { Reward, Purchase } op;
        // Zones for a reward row, repeated OnPurchase calls for a purchase row.
        int n;
        // Compared for reward rows only; purchase rows carry a 0 that is not read.
        float result;
        float lastSumma;
    };
    // The worked sequence: rewards of 3 and 2 zones, then purchases up to a count of 6, a reward of 0.
    const Row rows[] = {
        {Row::Reward, 3, 300, 300}, {Row::Reward, 2, 700, 500}, {Row::Purchase, 5, 0, 500},
        {Row::Purchase, 1, 0, 600}, {Row::Reward, 0, 0, 600},   {Row::Reward, 1, 600, 700},
    };
    for (const Row& r : rows) {
        if (r.op == Row::Reward) {
            EXPECT_EQ(eco().GetReward(r.n), r.result) << "reward " << r.n;
        } else {
            for (int i = 0; i < r.n; ++i)
                eco().OnPurchase();
        }
        EXPECT_EQ(PlayerPrefs::GetFloat("LastSumma"), r.lastSumma);
        // The getter and the stored key must agree after each row, whichever operation moved the
        // value.
        EXPECT_EQ(eco().LastSum(), r.lastSumma);
    }
}

TEST_F(EconomyTest, FirstZoneRewardOnAFreshInstallIsTheTriangleOfSteps) {
    for (int n = 0; n <= 5; ++n) {
        // Removing the key starts each round from 0 again, with no Init between, so GetReward has
        // to work from storage. For n = 4 it pays 0 + 100 + 200 + 300 = 600, the formula's 100 *
        // (4 * 3 / 2), and leaves 400.
        PlayerPrefs::DeleteKey("LastSumma");
        EXPECT_EQ(eco().GetReward(n), 100.0f * static_cast<float>(n * (n - 1) / 2)) << n;
        EXPECT_EQ(PlayerPrefs::GetFloat("LastSumma"), 100.0f * static_cast<float>(n)) << n;
    }
}

TEST_F(EconomyTest, UpgradeCostIsBasePlusScaledCeiling) {
    eco().Init(1.2f, 1.2f, 5);
    // The cost is 5 plus the ceiling of 1.2 * count: count 1 gives 5 + ceil(1.2) = 7, count 2
    // gives 5 + ceil(2.4) = 8, count 3 gives 5 + ceil(3.6) = 9.
    const std::pair<int, int> rows[] = {{0, 5}, {1, 7}, {2, 8}, {3, 9}};
    for (auto [count, cost] : rows)
        EXPECT_EQ(eco().GetCost(count), cost) << count;
}

// These spends take what is there and return the amount taken, where SpendDNA refuses a shortfall
// outright. Doctors are whole, so a spend of 5.9 takes 5 out of 10, and only 3 when 3 are left.
TEST_F(EconomyTest, ClampedSpendsStopAtZero) {
    struct Row {
        int doctors;
        float spend;
        int spent;
        int left;
    };
    for (const Row& r : {Row{10, 5.9f, 5, 5}, Row{3, 5.9f, 3, 0}, Row{4, 4.0f, 4, 0}}) {
        PlayerPrefs::SetInt("DoctorsCount", r.doctors);
        // Init carries the value just stored into the balance. It announces as well, hence the
        // clear before the spend.
        eco().Init(1.2f, 1.2f, 5);
        announced.clear();
        EXPECT_EQ(eco().SpendDoctors(r.spend), r.spent);
        EXPECT_EQ(PlayerPrefs::GetInt("DoctorsCount"), r.left);
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0], (std::pair{static_cast<float>(r.left), ResourceType::Doctor}));
    }
    PlayerPrefs::SetFloat("DNACount", 30);
    eco().Init(1.2f, 1.2f, 5);
    // Asking for 50 with 30 in the bank takes the 30 and reports it, so a caller must use the
    // result and not the amount it asked for.
    EXPECT_EQ(eco().SpendCoins(50), 30);
    EXPECT_EQ(PlayerPrefs::GetFloat("DNACount"), 0);
    // No keys are held here, so there is nothing to take.
    EXPECT_EQ(eco().Spend(2, ResourceType::Keys), 0);
}

// A spend the balance can not cover is refused: the stored balance never goes below zero.
TEST_F(EconomyTest, SpendDnaBeyondTheBalanceIsRefused) {
    PlayerPrefs::SetFloat("DNACount", 50);
    eco().Init(1.2f, 1.2f, 5);
    announced.clear();
    ASSERT_FALSE(eco().CheckDNABalance(80));
    EXPECT_FALSE(eco().SpendDNA(80));
    EXPECT_EQ(PlayerPrefs::GetFloat("DNACount"), 50);
    EXPECT_EQ(eco().GetBalance(ResourceType::Dna), 50);
    // A refused spend is silent towards the UI and leaves only a warning in the log.
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);

    // A balance equal to the price is enough: 50 of 50 goes through and leaves exactly 0.
    EXPECT_TRUE(eco().CheckDNABalance(50));
    EXPECT_TRUE(eco().SpendDNA(50));
    EXPECT_EQ(PlayerPrefs::GetFloat("DNACount"), 0);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], (std::pair{0.0f, ResourceType::Dna}));
}

TEST_F(EconomyTest, KeysNeverGoBelowZeroAndReadFromMemory) {
    eco().Init(1.2f, 1.2f, 5);
    EXPECT_FALSE(eco().SpendKey());
    EXPECT_EQ(eco().GetKeys(), 0);
    eco().AddKey();
    eco().AddKey();
    // Picked up in the level, not stored before the win screen is left: the balance still shows them.
    EXPECT_EQ(eco().GetBalance(ResourceType::Keys), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerKeys"), 0);
    // The spend also works on the count in memory, 2 down to 1, and storage sees the 1 only
    // through SavePlayerKeys.
    EXPECT_TRUE(eco().SpendKey());
    eco().SavePlayerKeys();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerKeys"), 1);
    // The single entry is the Dna announcement made by Init.
    EXPECT_TRUE(announced.size() == 1u) << "keys are never announced";
}

TEST_F(EconomyTest, EveryShownChangeIsAnnouncedInOrder) {
    eco().Init(1.2f, 1.2f, 5);
    eco().AddLevelCoins(120);
    eco().AddCoins(5, false, true);  // silent
    eco().AddDNA(10);                // silent
    eco().AddDNA(-4);                // ignored
    eco().UpdatePlayerBank();
    eco().AddDoctor(2);
    eco().SpendDNA(35);
    eco().AddedEgg(7);
    EXPECT_EQ(eco().GetFirstAvailbaleEgg(), 7);
    // The silent additions show up in the next announced value: 120 + 5 + 10 = 135 at
    // UpdatePlayerBank, and 135 - 35 = 100 after the spend. One added egg gives two equal Egg
    // entries, and both are part of the expected order.
    const std::vector<std::pair<float, ResourceType>> expected = {
        {0, ResourceType::Dna},    {120, ResourceType::Dna}, {135, ResourceType::Dna},
        {2, ResourceType::Doctor}, {100, ResourceType::Dna}, {1, ResourceType::Egg},
        {1, ResourceType::Egg}};
    EXPECT_EQ(announced, expected);
    // Both tallies hold only what AddLevelCoins brought, so the 5 coins and 10 DNA added otherwise
    // are left out.
    EXPECT_EQ(eco().GetLevelCoins(), 120);
    EXPECT_EQ(eco().GetZoneCoins(), 120);
    EXPECT_EQ(PlayerPrefs::GetFloat("DNACount"), 100);
}

TEST_F(EconomyTest, BalancesSurviveARestart) {
    eco().Init(1.2f, 1.2f, 5);
    eco().AddLevelCoins(250);
    eco().AddDoctor(3);
    eco().AddKey();
    // Keys are kept in memory until this call, so without it the restart would lose the one just
    // added.
    eco().SavePlayerKeys();
    eco().OnPurchase();
    eco().OnPurchase();
    eco().AddedEgg(4);
    eco().GridTokens()->AddToken(Gorvane::Merge::GridType::Plants, 6);
    // Builds a new engine on the same player files and points `economy` at the new object, so
    // references taken before this line must not be used after it.
    Restart();
    eco().Init(1.2f, 1.2f, 5);
    EXPECT_EQ(eco().GetBalance(ResourceType::Dna), 250);
    EXPECT_EQ(eco().GetBalance(ResourceType::Doctor), 3);
    EXPECT_EQ(eco().GetBalance(ResourceType::Keys), 1);
    EXPECT_EQ(eco().GetBalance(ResourceType::Egg), 1);
    EXPECT_EQ(eco().GetCurrentCost(), 200);
    EXPECT_EQ(eco().GridTokens()->GetBalance(Gorvane::Merge::GridType::Plants), 6);
    EXPECT_EQ(eco().GetLevelCoins(), 0) << "the level tally is not a stored balance";
}

TEST_F(EconomyTest, SecondInitReloadsWithoutRegisteringOptionsAgain) {
    eco().Init(1.2f, 1.2f, 5);
    auto& panel = engine::DebugPanel::Instance();
    const auto before = panel.Options().size();
    PlayerPrefs::SetFloat("DNACount", 42);
    // The second Init has to replace the settings and reload the balance, yet leave the debug
    // panel's option list as it was.
    eco().Init(0, 0, 0);
    EXPECT_EQ(panel.Options().size(), before);
    EXPECT_EQ(eco().GetBalance(ResourceType::Dna), 42);
    EXPECT_EQ(eco().StartUpgradeCost(), 0);
    ASSERT_NE(panel.Find("Economy", "Coins Value"), nullptr);
    ASSERT_NE(panel.Find("Attack Mode", "Auto Attack"), nullptr);
    ASSERT_TRUE(panel.Invoke("Economy", "Add Coins"));
    // 42 from storage plus the 1000 that one press of the option adds.
    EXPECT_EQ(PlayerPrefs::GetFloat("DNACount"), 1042);
    ASSERT_TRUE(panel.Invoke("Attack Mode", "Auto Attack"));
    EXPECT_FALSE(eco().AutoAttack());
}

TEST_F(EconomyTest, EggsMirrorTheProfileBucket) {
    eco().Init(1.2f, 1.2f, 5);
    // -1 stands for no egg, so it can not be used as an egg's id.
    EXPECT_EQ(eco().GetFirstAvailbaleEgg(), -1);
    eco().AddedEgg(3);
    eco().AddedEgg(9);
    // Eggs leave in the order they came: of 3 and 9, the 3 goes first.
    eco().RemoveFirstAvailbaleEgg();
    EXPECT_EQ(eco().GetFirstAvailbaleEgg(), 9);
    const auto& bucket = HyperFramework::PlayerData::ProfManager::Instance()
                             .DataGameProgress.SavedData[UserDataSaved::AvailableEggs];
    ASSERT_EQ(bucket.size(), 1u);
    // any_cast throws unless the stored type matches exactly, so this also pins the bucket's
    // elements to std::int32_t.
    EXPECT_EQ(std::any_cast<std::int32_t>(bucket[0]), 9);
    eco().RemoveFirstAvailbaleEgg();
    eco().RemoveFirstAvailbaleEgg();  // none left: nothing happens
    EXPECT_EQ(eco().GetBalance(ResourceType::Egg), 0);
}

// Starts each test with one body item, two tokens and 300 level coins, as after a level whose loot
// is not yet collected. The pickups hang on an object in the loaded scene and become invalid when
// that scene goes.
class EconomyLootTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        eco().Init(1.2f, 1.2f, 5);
        _level = engine::GameObject::Create("LevelDrop");
        items = {PickupIn<GameEconomy::BodyItemRef>(_level)};
        tokens = {PickupIn<GameEconomy::GridTokenRef>(_level), PickupIn<GameEconomy::GridTokenRef>(_level)};
        // The economy gets the lists while the fixture keeps its own, so handles can be compared
        // after the economy has given its lists away.
        eco().SetBodyItems(items);
        eco().SetGridTokens(tokens);
        eco().AddLevelCoins(300);
    }

    engine::Ptr<engine::GameObject> _level;
    std::vector<GameEconomy::BodyItemRef> items;
    std::vector<GameEconomy::GridTokenRef> tokens;
};

TEST_F(EconomyLootTest, TheRewardPanelTakesTheLootOnce) {
    // The getter hands the list over and leaves the economy's own empty, so the result is kept in
    // a local; a second call would find nothing.
    const auto taken = eco().GetBodyItems();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].handle(), items[0].handle());
    EXPECT_EQ(eco().GetGridTokens().size(), 2u);
    EXPECT_TRUE(eco().GetBodyItems().empty());
    EXPECT_TRUE(eco().GetGridTokens().empty());
}

// The loot and coin tally of a lost level must not reach the next win's reward panel.
TEST_F(EconomyLootTest, ALostLevelLeavesNothingForTheNextWin) {
    UIEventServices::CallOnLevelLose();
    EXPECT_TRUE(eco().GetBodyItems().empty());
    EXPECT_TRUE(eco().GetGridTokens().empty());
    EXPECT_EQ(eco().GetLevelCoins(), 0);
    EXPECT_EQ(eco().GetBalance(ResourceType::Dna), 300) << "the zone rewards stay banked";
}

TEST_F(EconomyLootTest, UnloadingTheLevelSceneDropsItsPickups) {
    auto kept = engine::GameObject::Create("Carried");
    engine::DontDestroyOnLoad(kept);
    // This item belongs to an object that outlives scene loads, while the tokens from SetUp still
    // belong to the level's object. One load therefore shows both outcomes.
    eco().SetBodyItems({PickupIn<GameEconomy::BodyItemRef>(kept)});
    engine::SceneManager::LoadScene(0);  // the level's scene goes
    Step();
    const auto taken = eco().GetBodyItems();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].handle(), kept->transform().handle());
    EXPECT_TRUE(eco().GetGridTokens().empty());
}

// Without its template the economy is still made, with every grid listed, and says so once.
class EconomyWithoutTemplateTest : public EconomyTest {
protected:
    // Points the engine at a data folder that lacks the economy's template, which sends
    // GameEconomy::Instance() down its fallback path.
    std::filesystem::path DataDir() const override { return FixturesDir() / "scene"; }
};

TEST_F(EconomyWithoutTemplateTest, FallsBackToADefaultEconomy) {
    ASSERT_TRUE(economy);
    EXPECT_TRUE(_log.Contains("GameEconomy: template 'Services/GameEconomy' gives no economy"));
    eco().Init(1.2f, 1.2f, 5);
    eco().GridTokens()->AddToken(Gorvane::Merge::GridType::Necromancy, 2);
    EXPECT_EQ(eco().GridTokens()->GetBalance(Gorvane::Merge::GridType::Necromancy), 2);
    // No tokens of this grid were added, so the key can only come from the fallback listing the
    // grid.
    EXPECT_TRUE(PlayerPrefs::HasKey("TokenMechanical"));
    EXPECT_EQ(eco().GetCurrentCost(), 0);
}

}  // namespace
