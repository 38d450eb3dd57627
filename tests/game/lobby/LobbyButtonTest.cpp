/*
 * Presses the lobby's start button in its different states and checks what a press leaves behind:
 * the scene transfer, the stored health, the saved cells and the tutorial step. The set-up makes
 * the transfer overlay before a scene is loaded, because the tests ask that one instance whether a
 * transfer runs. Apart from the first test, which presses too early on purpose, the tests open the
 * lobby fully before touching the button.
 */
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/lobby/LobbyButton.h"
#include "game/lobby/PlayerItemsManager.h"
#include "game/services/SceneTransfer.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace lobbytest {
namespace {

using Gorvane::Merge::LobbyButton;

class LobbyButtonTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The overlay the run keeps across scenes.
        engine::DontDestroyOnLoad(
            engine::Instantiate(engine::Resources::Load<engine::GameObject>("Overlay/SceneTransfer")));
    }
    static engine::Ptr<LobbyButton> Start() { return engine::FindObjectOfType<LobbyButton>(); }
    static engine::Ptr<engine::Button> Control() { return Start()->GetComponent<engine::Button>(); }
    static std::string DifficultyLine() {
        return Start()->transform().Find("Difficulty")->gameObject().GetComponent<engine::Text>()->text();
    }
    // Needs an open lobby with Monster cell 0 free. The item is made in that cell and then moves
    // to the hands slot, so it does not turn up among the saved cells afterwards.
    static void WearSomething() {
        const auto item = Put(EnemyType::Hander, 0, CellAt(0));
        Slot(PlayerItemType::Hands)->SetItem(*item, true);
    }
    static bool Transferring() { return SceneTransfer::Instance()->IsTransferring(); }
};

TEST_F(LobbyButtonTest, APressBeforeTheGridsAreBackIsIgnored) {
    engine::SceneManager::LoadScene(kLobbyScene);
    Step(3);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Start()->IsReady());
    Control()->Press();
    EXPECT_FALSE(Transferring());
    ASSERT_TRUE(StepUntil([] { return Start()->IsReady(); }, 120));
    EXPECT_GE(engine::Time::time(), 1.15f);
}

TEST_F(LobbyButtonTest, WithoutDamageAPressOnlyBouncesTheDamageLabel) {
    OpenLobby();
    // Set while nothing is worn, so the last check can show that the chosen difficulty was kept
    // behind the warning text.
    Start()->SetDifficulty(DifficultyLevelType::Hard);
    Gorvane::Merge::PlayerItemsManager& stats =
        *engine::FindObjectOfType<Gorvane::Merge::PlayerItemsManager>();
    stats.UpdateValues();
    EXPECT_EQ(DifficultyLine(), "NO ACTIVE ABILITIES");
    EXPECT_EQ(Control()->GetComponent<engine::Image>()->sprite(),
              engine::Resources::Load<engine::Sprite>("Merge/Sprites/StartBlocked"));
    Control()->Press();
    Step(8);
    EXPECT_LT(stats.transform().Find("Damage")->localScale().x, 1.0f) << "the label pulses";
    EXPECT_FALSE(Transferring());
    // A refused press must stop before the health is stored, or the key would exist by now.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HealthValue"));
    WearSomething();
    EXPECT_EQ(DifficultyLine(), "DIFFICULTY: HARD");
}

TEST_F(LobbyButtonTest, AStartSavesTheLobbyStoresTheHealthAndTransfersOnce) {
    OpenLobby();
    WearSomething();
    // This one stays in the grid, so the save must list it and leave out the worn Hander.
    Put(EnemyType::Spider, 1, CellAt(3));
    Control()->Press();
    EXPECT_TRUE(Transferring());
    // The base of 100 plus 10 for the level 0 Hander; the Spider in the grid adds nothing.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("HealthValue", 0), 110.0f);
    EXPECT_EQ(SavedCells(), (std::vector<std::string>{"Monster 3 Spider 1"}));
    EXPECT_FALSE(Control()->IsInteractable());
    Control()->Press();
    // Invoking the click event directly goes around the control's interactable state, so the
    // handler itself has to refuse a second start.
    Start()->GetComponent<engine::Button>()->onClick().Invoke();  // even a press that reaches the handler
    EXPECT_FALSE(_log.Contains("a scene load is already running")) << "one transfer per visit";
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == 1; }, 120));
}

struct TutorialCase {
    int stored;
    int expected;
};

// The button's own step, with the tutorial that would hide it set aside.
class LobbyButtonTutorialTest : public LobbyButtonTest, public ::testing::WithParamInterface<TutorialCase> {
protected:
    // Set in the constructor because the scene-loaded listener reads the flag when the lobby
    // loads.
    LobbyButtonTutorialTest() { _scriptedTutorial = false; }
};

TEST_P(LobbyButtonTutorialTest, AStartMovesTheScriptedTutorialOnToItsStartStep) {
    // Replaces the 5 that the base set-up stored, and has to do so before the lobby opens.
    engine::PlayerPrefs::SetInt("MergeTutorial", GetParam().stored);
    OpenLobby();
    WearSomething();
    Control()->Press();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MergeTutorial", -1), GetParam().expected);
}

// Steps below 3 are raised to 3, while 3 and 5 stay as they are: a start never moves these players
// back.
INSTANTIATE_TEST_SUITE_P(Steps, LobbyButtonTutorialTest,
                         ::testing::Values(TutorialCase{0, 3}, TutorialCase{1, 3}, TutorialCase{2, 3},
                                           TutorialCase{3, 3}, TutorialCase{5, 5}));

TEST_F(LobbyButtonTest, HiddenByTheTutorialTheButtonTakesNoPressAndShowsAgainWithAFade) {
    OpenLobby();
    Start()->ShowButton(false);
    EXPECT_FALSE(Control()->IsInteractable());
    EXPECT_FLOAT_EQ(Control()->GetComponent<engine::Image>()->alpha(), 0.0f);
    Start()->ShowButton(true);
    // Hiding took effect at once, but showing fades in, so the full alpha is checked 30 frames
    // later.
    Step(30);
    EXPECT_TRUE(Control()->IsInteractable());
    EXPECT_FLOAT_EQ(Control()->GetComponent<engine::Image>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Start()->transform().Find("Caption")->gameObject().GetComponent<engine::Text>()->alpha(),
                    1.0f);
}

}  // namespace
}  // namespace lobbytest
