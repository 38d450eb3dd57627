#include "game/level/LevelManager.h"

#include "engine/platform/Tessik.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "game/services/GameEconomy.h"
#include "tests/game/hero/HeroFixture.h"

namespace hero_test {
namespace {

TEST_F(HeroTest, AWonLevelIsRecordedAndAnnouncedWithItsHero) {
    InitHero();
    engine::Ptr<PlayerHero> winner;
    engine::Delegate<void(engine::Ptr<PlayerHero>)> onWin([&](engine::Ptr<PlayerHero> h) { winner = h; });
    UIEventServices::OnLevelWin += onWin;
    manager->OnLevelEnd();
    UIEventServices::OnLevelWin -= onWin;
    EXPECT_EQ(Count("level won"), 1);
    EXPECT_EQ(winner, hero);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCondition", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(manager->PlayCountKey(), -1), 1);
}

TEST_F(HeroTest, ALostLevelDropsItsTokensAndStopsListeningToTheHero) {
    InitHero();
    auto tokens = Gorvane::GameEconomy::Instance()->GridTokens();
    tokens->AddTempTokens({{Gorvane::Merge::GridType::Plants, 3}});
    const auto chunks = Tessik::trackedEvents().size();
    log.clear();
    manager->OnSkipReborn();
    EXPECT_TRUE(tokens->GetTempTokens().empty());
    EXPECT_EQ(Tessik::trackedEvents().size(), chunks + 1);
    EXPECT_EQ(Tessik::trackedEvents().back().name, "trackChunkFailed");
    EXPECT_EQ(log, (std::vector<std::string>{"level lost", "level lose"}));

    // The level no longer hears the hero's end of a life.
    log.clear();
    hero->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish,
                                                   Tolvic::Observer::Pack{std::any(false)}));
    EXPECT_TRUE(log.empty());
}

TEST_F(HeroTest, TheLevelEndsLostWhenItsHeroReportsALostEnd) {
    InitHero();
    hero->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish,
                                                   Tolvic::Observer::Pack{std::any(false)}));
    hero->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish,
                                                   Tolvic::Observer::Pack{std::any(false)}));
    EXPECT_EQ(Count("level lost"), 1);  // it listens once
}

}  // namespace
}  // namespace hero_test
