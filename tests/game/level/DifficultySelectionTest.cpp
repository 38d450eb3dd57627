/*
 * Takes the difficulty screen through its whole course: a room is completed, a second passes,
 * movement is blocked, the blackout fades in, the buttons pop up, a choice is made and the screen
 * closes. Most tests call Open first, which stores the mode before creating the screen, and then
 * advance time in steps of 0.01 s to look at moments just before and after a change. The blocks
 * list records the movement events, so a block without its release, or a double release, shows up
 * as a wrong sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/DebugPanel.h"
#include "engine/render/Asset.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/GameTypes.h"
#include "game/level/DifficultySelectionData.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/level/DifficultySelector.h"
#include "game/services/Services.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SetField.h"

namespace {

using engine::Ptr;
using Gorvane::DifficultyData;
using Gorvane::DifficultySelectionData;
using Gorvane::DifficultySelectionManager;
using Gorvane::DifficultySelector;
using Gorvane::DifficultyType;

// The game's difficulty screen, with the hub's movement blocks recorded.
class DifficultySelectionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
        Services::OnBlockMovement += _blocks;
    }
    // Removed before the fixture dies, because the static event would otherwise keep calling a
    // delegate that captures it.
    void TearDown() override {
        Services::OnBlockMovement -= _blocks;
        EngineTest::TearDown();
    }
    // Mode 1 is automatic and 0 is manual. It has to be stored before the screen is instantiated,
    // because the screen takes its mode from there.
    void Open(int mode = 1) {
        engine::PlayerPrefs::SetInt("DifficultySelection", mode);
        screen = engine::Instantiate(
            engine::Resources::Load<engine::GameObject>("UI/Difficulty/DifficultySelection"));
        ASSERT_TRUE(screen);
        manager = screen->GetComponent<DifficultySelectionManager>();
        ASSERT_TRUE(manager);
        // Without activation a completed room opens nothing, even in automatic mode.
        manager->SetActivate(true);
        Step();
    }
    // Replaces the screen's data with an asset built in memory, so it needs the manager that Open
    // provides.
    void UseData(std::vector<DifficultyData> data) {
        auto asset = engine::AssetStore::Create<DifficultySelectionData>();
        ASSERT_TRUE(engine::testing::SetField(*asset, "_data", data));
        ASSERT_TRUE(engine::testing::SetField(*manager, "_data", asset));
    }
    void Wait(float seconds) { Step(static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }
    bool ContentActive() const { return screen->transform().Find("Content")->gameObject().activeSelf(); }
    std::vector<DifficultyType> Offered() const {
        std::vector<DifficultyType> types;
        for (const auto& s : manager->CurrentSelectors())
            types.push_back(s->CurrentType());
        return types;
    }
    // Presses the button that offers this type; if no current button does, nothing is pressed.
    void Press(DifficultyType type) {
        for (const auto& s : manager->CurrentSelectors())
            if (s->CurrentType() == type) s->GetComponent<engine::Button>()->Press();
    }
    // Opens the automatic screen after a room and waits until every button popped in.
    void CompleteRoomAndWaitForButtons() {
        manager->OnChunckCompleted();
        // One second of delay, half a second of blackout and 0.7 s for the three buttons, 2.2 s in
        // all.
        Wait(1.0f + 0.5f + 0.3f + 0.4f);
    }

    Ptr<engine::GameObject> screen;
    Ptr<DifficultySelectionManager> manager;
    // One entry per event: true when movement is blocked, false when it is given back.
    std::vector<bool> blocks;

private:
    engine::Delegate<void(bool)> _blocks{[this](bool block) { blocks.push_back(block); }};
};

TEST_F(DifficultySelectionTest, AutomaticModeOpensOneSecondAfterARoomInTheOffersOrder) {
    Open();
    // Hard stands before Medium in the data, while the buttons are expected as Easy, Medium, Hard.
    // The order therefore comes from the offer, not from the asset.
    UseData({{DifficultyType::Easy, nullptr, "easy", 1},
             {DifficultyType::Hard, nullptr, "hard", 1.5f},
             {DifficultyType::Medium, nullptr, "medium", 1.25f}});
    EXPECT_EQ(manager->CurrentDifficultyIndex(), 0);
    EXPECT_FALSE(ContentActive());
    manager->OnChunckCompleted();
    EXPECT_TRUE(manager->Ignore());
    // The checks at 0.98 s and 1.01 s enclose the one-second delay; until it ends, movement must
    // not be blocked.
    Wait(0.98f);
    EXPECT_FALSE(ContentActive());
    EXPECT_TRUE(blocks.empty());
    Wait(0.03f);
    EXPECT_TRUE(ContentActive());
    EXPECT_EQ(blocks, std::vector<bool>{true});
    EXPECT_EQ(Offered(), (std::vector<DifficultyType>{DifficultyType::Easy, DifficultyType::Medium,
                                                      DifficultyType::Hard}));
    const auto& buttons = manager->CurrentSelectors();
    EXPECT_EQ(buttons[1]->GetComponentInChildren<engine::Text>()->text(), "medium");
    // The blackout fades in, then the buttons pop in a tenth of a second apart.
    Wait(0.5f);
    EXPECT_NEAR(
        screen->transform().Find("Content/Blackout")->gameObject().GetComponent<engine::Image>()->alpha(),
        0.8f, 1e-3f);
    Wait(0.1f);
    // A tenth of a second after the blackout the first button is past half its size, while the
    // third has not started.
    EXPECT_GT(buttons[0]->transform().localScale().x, 0.5f);
    EXPECT_EQ(buttons[2]->transform().localScale().x, 0.0f);
    Wait(0.6f);
    for (const auto& b : buttons)
        EXPECT_NEAR(b->transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(DifficultySelectionTest, OneChoicePerOpeningAndMovementBackHalfASecondLater) {
    Open();
    CompleteRoomAndWaitForButtons();
    Press(DifficultyType::Hard);
    // The index is the position among Easy, Medium and Hard, so Hard is 2.
    EXPECT_EQ(manager->CurrentDifficultyIndex(), 2);
    Press(DifficultyType::Easy);  // a second tap while the screen closes
    EXPECT_EQ(manager->CurrentDifficultyIndex(), 2);
    // At 0.45 s movement is still blocked and at 0.55 s it is back, before the screen has finished
    // fading out.
    Wait(0.45f);
    EXPECT_EQ(blocks, std::vector<bool>{true});
    EXPECT_EQ(manager->CurrentSelectors()[0]->transform().localScale().x, 0.0f);  // the others went
    Wait(0.1f);
    EXPECT_EQ(blocks, (std::vector<bool>{true, false}));
    EXPECT_TRUE(ContentActive());  // fading out
    Wait(0.5f);
    EXPECT_FALSE(ContentActive());
    EXPECT_TRUE(manager->CurrentSelectors().empty());
    EXPECT_EQ(blocks, (std::vector<bool>{true, false}));

    // The next room reuses the same three buttons.
    const std::size_t made = screen->transform().Find("Content/Selectors")->childCount();
    // A closed screen leaves no buttons under its Selectors node; the reuse is checked further
    // down by comparing pointers.
    EXPECT_EQ(made, 0u);
    CompleteRoomAndWaitForButtons();
    EXPECT_EQ(manager->CurrentSelectors().size(), 3u);
    Press(DifficultyType::Medium);
    EXPECT_EQ(manager->CurrentDifficultyIndex(), 1);
    Wait(1.1f);
    CompleteRoomAndWaitForButtons();
    // A copy, because closing the screen empties the manager's list.
    const auto first = manager->CurrentSelectors();
    Press(DifficultyType::Easy);
    Wait(1.1f);
    CompleteRoomAndWaitForButtons();
    EXPECT_EQ(manager->CurrentSelectors(), first);
    // Four openings and three closings give seven entries, since the last screen is still open.
    EXPECT_EQ(blocks.size(), 7u);  // every opening blocked once, every close unblocked once
}

TEST_F(DifficultySelectionTest, AChoiceBeforeTheButtonsPoppedInStopsThem) {
    Open();
    manager->OnChunckCompleted();
    // The delay and the blackout take 1.5 s, so the first button has been growing for 0.05 s.
    Wait(1.55f);  // the first button is popping in
    Press(DifficultyType::Easy);
    Wait(0.4f);
    // Left alone, the third button would have appeared by now. Its zero scale shows that the
    // choice stopped the remaining ones.
    EXPECT_EQ(manager->CurrentSelectors()[2]->transform().localScale().x, 0.0f);
    Wait(0.7f);
    EXPECT_FALSE(ContentActive());
}

TEST_F(DifficultySelectionTest, InactiveOrManualSelectionOpensNothingAfterARoom) {
    Open();
    manager->SetActivate(false);
    manager->OnChunckCompleted();
    Wait(2);
    EXPECT_FALSE(ContentActive());
    EXPECT_TRUE(manager->Ignore());

    // The first screen must be fully gone before Open creates another one with the manual mode
    // stored.
    engine::Destroy(screen);
    Step();
    Open(0);
    EXPECT_FALSE(manager->IsAuto());
    manager->OnChunckCompleted();
    EXPECT_FALSE(manager->Ignore());  // the triggers are armed
    Wait(2);
    EXPECT_FALSE(ContentActive());
    EXPECT_TRUE(blocks.empty());
}

TEST_F(DifficultySelectionTest, AScreenWithNothingToOfferStaysClosed) {
    Open();
    UseData({{DifficultyType::Medium, nullptr, "medium", 1.25f}});
    // Neither requested type exists in the data, so no button is made. Show must then refuse to
    // open, or the hero would be blocked with nothing to press.
    manager->CreateSelectors({DifficultyType::Easy, DifficultyType::Hard});
    manager->Show();
    EXPECT_FALSE(ContentActive());
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_TRUE(blocks.empty());
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    // The refusal is not final: the same screen opens once there is something to offer.
    manager->CreateSelectors({DifficultyType::Medium});
    manager->Show();
    EXPECT_TRUE(manager->IsOpen());
    EXPECT_EQ(Offered(), std::vector<DifficultyType>{DifficultyType::Medium});
}

TEST_F(DifficultySelectionTest, TheModeIsStoredAndSwitchedFromTheDebugPanel) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DifficultySelection"));
    // Open is avoided here because it would store a mode itself, and the test needs the key to be
    // missing.
    screen =
        engine::Instantiate(engine::Resources::Load<engine::GameObject>("UI/Difficulty/DifficultySelection"));
    manager = screen->GetComponent<DifficultySelectionManager>();
    // The fallback of -1 tells a missing key from a stored one, so a result of 1 means that the
    // screen wrote its default.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DifficultySelection", -1), 1);
    EXPECT_TRUE(manager->IsAuto());
    auto& panel = engine::DebugPanel::Instance();
    ASSERT_TRUE(panel.Find("Game Play", "Auto Difficulty Selection"));
    EXPECT_TRUE(panel.Invoke("Game Play", "Auto Difficulty Selection"));
    EXPECT_FALSE(manager->IsAuto());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DifficultySelection", -1), 0);
    // A screen that is switched off takes its entry off the panel, so the panel cannot call into
    // it.
    screen->SetActive(false);
    EXPECT_FALSE(panel.Find("Game Play", "Auto Difficulty Selection"));
}

TEST_F(DifficultySelectionTest, AScreenSwitchedOffWhileOpenLetsTheHeroMove) {
    Open();
    CompleteRoomAndWaitForButtons();
    // Switching off while open must release the movement itself, as no choice will follow to do
    // it.
    screen->SetActive(false);
    EXPECT_EQ(blocks, (std::vector<bool>{true, false}));
    screen->SetActive(true);
    EXPECT_FALSE(manager->IsOpen());
    // Switching back on neither opens the screen again nor sends a second release.
    EXPECT_EQ(blocks.size(), 2u);
}

TEST_F(DifficultySelectionTest, AListenerThatDestroysTheScreenWhenItOpensStopsTheOpening) {
    Open();
    // Destroys the screen from inside the event that it sends while opening. The check on screen
    // avoids destroying it twice if another block arrives.
    engine::Delegate<void(bool)> destroyer{[this](bool block) {
        if (block && screen) engine::DestroyImmediate(screen.get());
    }};
    Services::OnBlockMovement += destroyer;
    // The rest of the wait runs with the screen already gone, so a step of the opening that went
    // on would touch destroyed objects.
    CompleteRoomAndWaitForButtons();
    Services::OnBlockMovement -= destroyer;
    EXPECT_FALSE(manager);
    Step(3);
}

}  // namespace
