/*
 * Runs the win screen against the real economy to show that one press of continue settles a
 * level's coins, key and tokens, and that a second press adds nothing. The level's winnings must
 * be in place before the screen is activated, because its panel shows them from then on.
 */
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "framework/playerdata/ProfManager.h"
#include "framework/screens/WinScreen.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/services/ServicesTypes.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using Gorvane::Merge::GridType;
using HyperFramework::UIScreens::WinScreen;

// The win screen on the running economy rather than a recorder.
class WinScreenEconomyTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The base SetUp has just installed the recorder, so it has to be removed after that call,
        // or the winnings would never reach the economy.
        Gorvane::UI::LevelWinnings::SetBackend(nullptr);
        Gorvane::RegisterServicesTypes();
        HyperFramework::PlayerData::ProfManager::Instance().Initialize();
        economy = Gorvane::GameEconomy::Instance();
        ASSERT_TRUE(economy);
        Step();
    }
    engine::Ptr<Gorvane::GameEconomy> economy;
};

TEST_F(WinScreenEconomyTest, ContinueCommitsTheLevelsWinningsOnce) {
    auto tokens = economy->GridTokens();
    ASSERT_TRUE(tokens);
    const int before = tokens->GetBalance(GridType::Mechanical);
    economy->AddLevelCoins(250);
    economy->AddKey();
    tokens->AddTempTokens({{GridType::Mechanical, 3}});
    engine::PlayerPrefs::SetInt("FinalRewardTap", 1);
    economy->Delay = 0.25f;

    auto win = Spawn<WinScreen>("Screens/WinScreen");
    win->Activate(Level(7));
    EXPECT_EQ(Part<engine::Text>(*win, "RewardPanel/EarnLabel")->text(), "+250 <sprite=0>");
    auto continueBtn = Part<engine::Button>(*win, "Buttons/Continue");
    Wait(0.2f);
    EXPECT_FALSE(continueBtn->interactable());
    Wait(0.1f);
    Tap(*continueBtn);
    // Were the tokens committed twice, the balance would end at before + 6 instead of before + 3.
    Tap(*continueBtn);
    EXPECT_FLOAT_EQ(economy->GetLevelCoins(), 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerKeys", -1), economy->GetKeys());
    EXPECT_EQ(tokens->GetBalance(GridType::Mechanical), before + 3);
    EXPECT_TRUE(tokens->GetTempTokens().empty());
}

}  // namespace
}  // namespace screens_test
