#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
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
        pool = Spawn<CoinsPool>("Level/CoinsPool");
        difficulty = Spawn<DifficultySelectionManager>("UI/Difficulty/DifficultySelection");
        ASSERT_TRUE(pool && difficulty && hero->AmountFx());
        Step();
    }

    // Records each text as it is shown, by watching the hero's amount texts every frame.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) {
            Step(1, 0.01f);
            _clock += 0.01f;
            for (const auto& fx : hero->AmountFx()->Pool()) {
                auto label = fx->GetComponent<engine::Text>();
                if (fx->IsShow() && !_seen.count(fx.get())) {
                    shown.push_back({label->text(), label->color(), _clock});
                    _seen.insert(fx.get());
                }
                if (!fx->IsShow()) _seen.erase(fx.get());
            }
        }
    }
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
    EXPECT_EQ(economy->GetGridTokens().size(), 3u);
    EXPECT_TRUE(pool->PendingRewards().empty());
}

TEST_F(ZoneEndTest, HarderRoomsSplitTheRewardIntoAWhitePartAndABonus) {
    Choose(DifficultyType::Medium);
    EndZone(100);
    Run(1.5f);
    EXPECT_EQ(Texts(), (Strings{"+66 <sprite=0>", "+34 <sprite=0>"}));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].color, Color::White());
    EXPECT_EQ(shown[1].color, Color::Yellow());
    EXPECT_NEAR(shown[1].at - shown[0].at, 0.35f, 0.02f);

    Choose(DifficultyType::Hard);
    EndZone(101);  // 50.5 rounds to the even 50
    Run(1.5f);
    EXPECT_EQ(Texts(), (Strings{"+50 <sprite=0>", "+50 <sprite=0>"}));
    EXPECT_EQ(shown[1].color, Color::Yellow());
}

TEST_F(ZoneEndTest, BossItemsFlyToTheHeroAndReachTheEconomy) {
    auto item = pool->CreateItems(EnemyType::Spider, hero->transform().position());
    ASSERT_TRUE(item);
    EndZone(10);
    EXPECT_TRUE(item->Flight().collecting() || item->Flight().target());
    EXPECT_EQ(item->Flight().target().get(), &hero->transform());
    EXPECT_TRUE(pool->DroppedItems().empty());
    EXPECT_EQ(economy->GetBodyItems(), std::vector<Ptr<Gorvane::Merge::BodyItem>>{item});
}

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
    const Ptr<Coin> coin = engine::FindObjectsOfType<Coin>().front();
    EXPECT_TRUE(coin->OnScene());

    // Touched: the coin is pulled in and shows the coin icon alone.
    shown.clear();
    coin->transform().SetPosition(hero->transform().position());
    Run(0.6f);
    EXPECT_FALSE(coin->OnScene());
    EXPECT_EQ(Texts(), Strings{" <sprite=0>"});
    EXPECT_EQ(coin->transform().parent().get(), &pool->transform());
}

TEST_F(ZoneEndTest, AManualCoinIgnoresTheHeroForThreeQuartersOfASecond) {
    economy->ManualCollectCoins = 1;
    pool->GetCoins(1, hero->transform().position(), nullptr);
    Run(0.7f);
    for (const auto& coin : pool->SpawnedCoins())
        EXPECT_TRUE(coin->OnScene());
    // Still touching: only a new contact collects, as a player walks over the coin again.
    auto coin = pool->SpawnedCoins().front();
    coin->transform().SetPosition(hero->transform().position() + Vector3(20, 0, 0));
    Run(0.1f);
    coin->transform().SetPosition(hero->transform().position());
    Run(0.6f);
    EXPECT_FALSE(coin->OnScene());
    EXPECT_TRUE(pool->SpawnedCoins()[1]->OnScene());  // lying under the hero since it fell
}

TEST_F(ZoneEndTest, ACoinSentBackWhileBeingPulledInIsNotCollectedAgain) {
    economy->ManualCollectCoins = 1;
    pool->GetCoins(1, hero->transform().position() + Vector3(20, 0, 0), nullptr);
    Run(0.8f);
    const Ptr<Coin> coin = pool->SpawnedCoins().front();
    coin->transform().SetPosition(hero->transform().position());
    Run(0.1f);
    EXPECT_EQ(coin->transform().parent().get(), &hero->transform());  // being pulled in
    UIEventServices::CallOnNextLevel();
    Run(1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(std::count(pool->IdleCoins().begin(), pool->IdleCoins().end(), coin), 1);
    EXPECT_EQ(pool->IdleCoins().size(), 10u);
}

TEST_F(ZoneEndTest, TheManualFlagIsReadAtEachZoneEnd) {
    pool->GetCoins(1, hero->transform().position() + Vector3(5, 0, 0), nullptr);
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
    auto tokens = pool->DroppedTokens();
    UIEventServices::CallOnLevelLose();
    // The level's scene goes, with its drops.
    engine::Destroy(&item->gameObject());
    for (const auto& token : tokens)
        engine::Destroy(&token->gameObject());
    Step();
    EXPECT_EQ(pool->IdleCoins().size(), 10u);
    pool->GetCoins(1, hero->transform().position() + Vector3(3, 0, 0), nullptr);
    EndZone(20);
    Run(1.5f);
    EXPECT_EQ(Texts(), Strings{"+20 <sprite=0>"});
    EXPECT_TRUE(economy->GetGridTokens().empty());
    EXPECT_TRUE(economy->GetBodyItems().empty());
}

TEST_F(ZoneEndTest, ALossRightAfterAZoneEndShowsNoneOfItsTexts) {
    pool->CreateTokens({{GridType::Plants, 1}}, {0, 0, 0});
    EndZone(30);
    Run(0.5f);
    UIEventServices::CallOnLevelLose();
    Run(2);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ZoneEndTest, AHealthPickupHealsOnceAndAKeyIsTakenOnce) {
    hero->PlayerHealth()->OnTakePercentDamage(80);
    economy->HealthValueRecovery = 30;
    auto health = Spawn<Gorvane::HealthReciver>("Level/HealthPickup");
    health->transform().SetPosition(hero->transform().position() + Vector3(30, 0, 0));
    Run(0.1f);
    health->transform().SetPosition(hero->transform().position());
    Run(0.1f);
    EXPECT_FLOAT_EQ(Health(), 50);
    EXPECT_TRUE(health->IsTaken());
    EXPECT_FALSE(health->gameObject().activeSelf());
    health->gameObject().SetActive(true);  // a second contact does nothing
    Run(0.1f);
    EXPECT_FLOAT_EQ(Health(), 50);

    const int keys = economy->GetKeys();
    auto key = Spawn<Gorvane::Key>("Level/Key");
    auto stranger = engine::GameObject::Create("Stranger");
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
    difficulty->gameObject().SetActive(false);
    difficulty->gameObject().SetActive(true);
    ASSERT_FALSE(difficulty->IsAuto());
    difficulty->SetActivate(true);
    auto first = Spawn<Gorvane::DifficultyTrigger>("Level/DifficultyTrigger");
    auto second = Spawn<Gorvane::DifficultyTrigger>("Level/DifficultyTrigger");
    ASSERT_TRUE(engine::testing::SetField(*second, "_difficultyTypes",
                                          std::vector<DifficultyType>{DifficultyType::Hard}));
    const Vector3 away{60, 0, 60};
    first->transform().SetPosition(away);
    second->transform().SetPosition(-away);
    Run(0.1f);
    auto walkInto = [&](const Ptr<Gorvane::DifficultyTrigger>& trigger) {
        const Vector3 was = trigger->transform().position();
        trigger->transform().SetPosition(hero->transform().position());
        Run(0.1f);
        trigger->transform().SetPosition(was);
        Run(0.1f);
    };
    walkInto(first);  // no room completed yet
    EXPECT_FALSE(difficulty->IsOpen());
    EXPECT_FALSE(first->Fired());

    difficulty->OnChunckCompleted();
    walkInto(first);
    EXPECT_TRUE(difficulty->IsOpen());
    EXPECT_EQ(difficulty->CurrentSelectors().size(), 3u);
    difficulty->OnSelectDifficulty(DifficultyType::Medium);
    Run(1.1f);
    walkInto(second);  // disarmed until the next room
    EXPECT_FALSE(difficulty->IsOpen());
    EXPECT_FALSE(second->Fired());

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
