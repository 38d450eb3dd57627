// The lobby as a run meets it: booted from the start scene, handed its level by the sequencer, then
// played with the pointer up to the start of the level.
#include <string>
#include <vector>

#include "engine/platform/Tessik.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/body/BodyConstructor.h"
#include "game/lobby/GidsSwitcher.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/LobbyButton.h"
#include "game/lobby/LockItem.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/lobby/SwitchManager.h"
#include "game/lobby/TentaclesPurchaseButton.h"
#include "game/lobby/screens/MergeLevelScreen.h"
#include "game/lobby/screens/MergeManager.h"
#include "game/lobby/screens/NewGridScreen.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/services/TessikApp.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace lobbytest {
namespace {

// Plays from the start scene to the level without the shortcuts of OpenLobby, so the services and
// the sequencer come up as they do in a run.
class LobbyRunTest : public LobbyTest {
protected:
    // The base set-up reads this flag, so it has to be false before SetUp runs.
    LobbyRunTest() { _ownAudio = false; }
    // Returns with the lobby active and its item pool ready. The limit of 900 frames is 15 seconds
    // at 60 frames a second.
    void Boot() {
        TessikApp::init();
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(StepUntil(
            [] {
                // The order matters: the pool is looked at once the lobby is the active scene, and
                // asked for readiness once it exists.
                return engine::SceneManager::GetActiveScene().buildIndex() == kLobbyScene && Pool() &&
                       Pool()->IsReady();
            },
            900));
        Step(60);  // the overlay clears
    }
    // Rounds to the nearest frame: 0.25 s gives 15 frames. For 1.05 s the float product lies just
    // under 63, and without the added half the cast would cut it to 62.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Presses the button component found at the path below root, without going through the pointer
    // or the camera.
    static void Tap(const engine::Component& root, const char* path) {
        root.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    }
    void Buy() {
        engine::FindObjectOfType<Gorvane::Merge::TentaclesPurchaseButton>()
            ->GetComponent<engine::Button>()
            ->Press();
        Wait(0.25f);
    }
    // Switches by the toggle, as a player's tap would, then gives the change of grids 36 frames
    // before the caller touches a cell.
    void ShowGrid(GridType type) {
        Gorvane::Merge::GridsManager::Instance()->SwitchManager()->GetSwitcher(type)->Toggle()->SetIsOn(true);
        Wait(0.6f);
    }
};

TEST_F(LobbyRunTest, TwoItemsMergedAndTheResultEquippedStartTheLevelWithItsHealth) {
    Boot();
    const auto start = engine::FindObjectOfType<Gorvane::Merge::LobbyButton>();
    EXPECT_EQ(start->DifficultyValue(), "DIFFICULTY: EASY") << "the sequencer's first level";
    // New items go to the first free cells, here 0 and 1, which the two assertions confirm before
    // the drag relies on it.
    Pool()->CreateItem(EnemyType::Hander, 0, GridType::Monster);
    Pool()->CreateItem(EnemyType::Hander, 0, GridType::Monster);
    ASSERT_EQ(Contents()[0], "Hander 0");
    ASSERT_EQ(Contents()[1], "Hander 0");

    // The merged item lies in the cell it was dropped on, one level up: two of level 0 in cells 0
    // and 1 become a level 1 in cell 1.
    Drag(*CellAt(0), *CellAt(1));
    ASSERT_EQ(Contents()[1], "Hander 1");
    // The first merge to a new level is celebrated; the lobby waits until that screen is closed.
    Step(70);
    engine::FindObjectOfType<Gorvane::Merge::MergeManager>()->Close();
    // Gives the screen time to go away; a drag started while it pauses the lobby would not move
    // the item.
    Step(45);
    Drag(*CellAt(1), *Slot(PlayerItemType::Hands));
    ASSERT_NE(Slot(PlayerItemType::Hands)->Item(), nullptr);
    EXPECT_EQ(Slot(PlayerItemType::Hands)->Item()->Level(), 1);
    EXPECT_EQ(start->transform().Find("Difficulty")->gameObject().GetComponent<engine::Text>()->text(),
              "DIFFICULTY: EASY");

    start->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == 1; }, 300));
    // A level 1 Hander is worth 20 where a level 0 one is worth 10, so this also shows that the
    // merged level counts.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("HealthValue", 0), 120.0f) << "100 and the item's 20";
    EXPECT_TRUE(SavedCells().empty()) << "the grid is empty: its one item is worn";
    // What the lobby's hero wore is saved for the level's hero, whose body constructor puts it on as
    // the hero's set-up does.
    std::vector<std::string> saved;
    // The cast throws if a record holds another type, so a wrongly saved record fails the test
    // instead of being skipped.
    for (const auto& record : Bucket(UserDataSaved::PlayerBodyParts))
        for (const auto& [family, level] : std::any_cast<Gorvane::Merge::ItemLevels>(record))
            saved.push_back(EnemyTypeName(family) + " " + std::to_string(level));
    EXPECT_EQ(saved, (std::vector<std::string>{"Hander 1"}));
    const auto hero = engine::FindObjectOfType<Gorvane::Unit::MainHero::PlayerHero>();
    ASSERT_TRUE(hero);
    const auto body = hero->transform().Find("Model/Body")->gameObject().GetComponent<
        Gorvane::Unit::MainHero::BodyConstructor>();
    ASSERT_TRUE(body);
    body->Init(hero, false, false);
    ASSERT_EQ(body->BodyItems().size(), 1u);
    EXPECT_EQ(body->BodyItems()[0]->Type(), EnemyType::Hander);
    EXPECT_EQ(body->BodyItems()[0]->Level(), 1);
    // Looks at the log of the whole run, from boot to level: a single warning or error in between
    // fails the test.
    for (const auto& e : _log.entries())
        EXPECT_EQ(e.type, engine::LogType::Log) << e.condition;
}

TEST_F(LobbyRunTest, BuyingMergingAndOpeningAGridLeadIntoTheLevel) {
    Boot();
    auto& economy = *Gorvane::GameEconomy::Instance();
    Buy();  // the first one is free
    // Exactly the price of the next two purchases, 100 and 200, so the balance of 0 below proves
    // both prices.
    economy.AddCoins(300, true, true);
    Buy();
    Buy();
    ASSERT_EQ(Contents()[0], "Hander 0");
    ASSERT_EQ(Contents()[1], "Grubnik 0");
    ASSERT_EQ(Contents()[2], "Grubnik 0");
    EXPECT_FLOAT_EQ(economy.GetBalance(ResourceType::Dna), 0) << "100 and 200";

    // Leaves cell 1 empty and a level 1 Grubnik in cell 2, which is the cell the final save has to
    // name.
    Drag(*CellAt(1), *CellAt(2));
    ASSERT_EQ(Contents()[2], "Grubnik 1");
    const auto bestMerge = engine::FindObjectOfType<Gorvane::Merge::MergeManager>();
    ASSERT_TRUE(bestMerge->IsOpen());
    // The close button ignores presses during its first second, so the tap has to come after that.
    Wait(1.05f);
    Tap(*bestMerge, "Screen/Close");
    Wait(0.8f);
    ASSERT_FALSE(bestMerge->IsOpen());

    // Tokens won in levels open the grid of the machines when it is shown.
    economy.GridTokens()->AddToken(GridType::Mechanical, 15);
    // The tokens were added first, so showing the grid is what opens it and brings up its screen.
    ShowGrid(GridType::Mechanical);
    Wait(0.3f);
    ASSERT_EQ(Grid(GridType::Mechanical)->CurrentLevel(), 0);
    const auto gridScreen = engine::FindObjectOfType<Gorvane::Merge::NewGridScreen>();
    ASSERT_TRUE(gridScreen->CurrentToken());
    Wait(1);
    Tap(*gridScreen, "Content/Close");
    Wait(0.8f);
    // The new grid's present waits behind its lock for a press.
    const auto present = CellAt(0, GridType::Mechanical)->GetLockItem();
    ASSERT_TRUE(present && present->IsReady());
    Tap(*present, "Button");
    ASSERT_NE(CellAt(0, GridType::Mechanical)->Item(), nullptr);
    EXPECT_EQ(CellAt(0, GridType::Mechanical)->Item()->Type(), EnemyType::Minigun);
    Wait(0.6f);
    const auto levelScreen = engine::FindObjectOfType<Gorvane::Merge::MergeLevelScreen>();
    ASSERT_TRUE(levelScreen->ItemModel());
    // Together with the wait above this is 1.8 s after the press on the present. The screen is
    // asked for 0.2 s after that press and ignores early taps, so a shorter wait would leave it
    // open.
    Wait(1.2f);
    Tap(*levelScreen, "Screen/Close");
    Wait(1);
    ASSERT_FALSE(levelScreen->ItemModel());

    // The Hander lies in the Monster grid, so that grid has to be back in view before the pointer
    // can drag from it.
    ShowGrid(GridType::Monster);
    Drag(*CellAt(0), *Slot(PlayerItemType::Hands));
    ASSERT_NE(Slot(PlayerItemType::Hands)->Item(), nullptr);
    const auto start = engine::FindObjectOfType<Gorvane::Merge::LobbyButton>();
    start->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == 1; }, 300));
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("HealthValue", 0), 110.0f) << "100 and the hand's 10";
    // Monster cell 0 was emptied by wearing the Hander and cell 1 by the merge, so one Monster
    // record remains beside the Minigun taken from the present.
    const auto saved = SavedCells();
    EXPECT_EQ(saved, (std::vector<std::string>{"Monster 2 Grubnik 1", "Mechanical 0 Minigun 0"}))
        << "the offered copy of the present is not the player's";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GridStateMechanical", 0), 1);
    // The free purchase counts too: one free and two paid make 3.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MergePurchaseCount", 0), 3);
    for (const auto& e : _log.entries())
        EXPECT_EQ(e.type, engine::LogType::Log) << e.condition;
}

}  // namespace
}  // namespace lobbytest
