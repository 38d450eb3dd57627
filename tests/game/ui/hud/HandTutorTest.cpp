/*
 * Checks the tutorial shown before play begins: the level report it sends, the captions, the hand
 * that loops along a path, the fades, and when the joystick is up. The report leaves on the first
 * frame, so a test that cares about its content sets the items, the tentacle count and the level
 * index before the first Step. The later tests raise events from UIEventServices or Services and
 * then read opacity, position or active state.
 */
#include "game/ui/hud/HandTutor.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "game/services/Services.h"
#include "game/ui/UIEventServices.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace hud_test {
namespace {

using Gorvane::UI::HandTutor;
using Gorvane::UI::UIEventServices;
using Json = nlohmann::json;

class HandTutorTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        tutor = Hud<HandTutor>("HandTutor");
        ASSERT_TRUE(tutor);
        // Instance must be the tutorial of the HUD this test just spawned, not one left from an
        // earlier test.
        ASSERT_EQ(HandTutor::Instance(), tutor);
    }
    // The report sent on the tutorial's first frame: its level and its items.
    Json Report() {
        const auto sent = Tracked("trackLevelStarted");
        EXPECT_EQ(sent.size(), 1u);
        // EXPECT_EQ does not stop the function, so an empty list has to return here before back()
        // is called on it.
        if (sent.empty()) return {};
        const Json args = Json::parse(sent.back().args);
        EXPECT_EQ(args[0], "level");
        EXPECT_EQ(args[2], 0);
        // The fourth argument is a string that itself holds JSON, so it is parsed a second time.
        return {{"level", args[1]}, {"extra", Json::parse(args[3].get<std::string>())}};
    }

    engine::Ptr<HandTutor> tutor;
};

TEST_F(HandTutorTest, AHeroWithoutItemsReportsAnEmptyListAtTheFirstStoredLevel) {
    Step();
    const Json report = Report();
    EXPECT_EQ(report["level"], 1);  // never stored: level 1, and now stored
    // The fallback of 0 differs from the expected 1, so this passes only if the value was really
    // written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HandTutor::kLevelIndexKey, 0), 1);
    EXPECT_EQ(report["extra"], Json::parse(R"({"Items": []})"));
    // Indented for reading.
    EXPECT_NE(Json::parse(Tracked("trackLevelStarted").back().args)[3].get<std::string>().find('\n'),
              std::string::npos);
}

TEST_F(HandTutorTest, ItemsAreReportedInEquipOrderFromLevelOneAndTheTentaclesLast) {
    // The levels in this list count from zero and are reported from one: Minigun 0 becomes 1, Bat
    // 2 becomes 3, Grubnik 4 becomes 5. The tentacle count is reported as given, so 3 stays 3.
    auto items = std::make_shared<HandTutor::BodyItemLevels>(
        HandTutor::BodyItemLevels{{EnemyType::Minigun, 0}, {EnemyType::Bat, 2}});
    // The list is passed as a shared pointer and read when the report is built, which is why the
    // item pushed below, after this call, still appears.
    tutor->SetExtraData(items);
    tutor->SetTentaclesExtraData(2);
    tutor->SetTentaclesExtraData(3);  // a second count replaces the first
    items->push_back({EnemyType::Grubnik, 4});  // the spell manager's own list: later items are seen
    hud->SetLevelIndex(7, 123);
    Step();
    const Json report = Report();
    EXPECT_EQ(report["level"], 7);
    EXPECT_EQ(report["extra"], Json::parse(R"({"Items": [
        {"BodyName": "Minigun", "Level": 1}, {"BodyName": "Bat", "Level": 3},
        {"BodyName": "Grubnik", "Level": 5}, {"BodyName": "Tentacles", "Level": 3}]})"));
    const std::string text = tutor->ReportJson();
    // Comparing parsed JSON ignores the order of keys within an object, so the order has to be
    // checked in the raw text.
    EXPECT_LT(text.find("\"BodyName\""), text.find("\"Level\"")) << "each record names the body first";
}

TEST_F(HandTutorTest, TheLevelIndexIsStoredAndShownOnEveryCaption) {
    hud->SetLevelIndex(7, 0);
    // No frame is run first: SetLevelIndex stores the number and updates the captions before it
    // returns.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HandTutor::kLevelIndexKey, 0), 7);
    for (const char* caption : {"HandTutor/LevelText", "HandTutor/LevelShadow"})
        EXPECT_EQ(Hud<engine::Text>(caption)->text(), "Level 7") << caption;
}

TEST_F(HandTutorTest, TheHandLoopsAlongItsAnchorsUntilThePlayerMoves) {
    const auto hand = HudObject("HandTutor/Hand");
    const auto anchors = HudObject("HandTutor/Anchors");
    ASSERT_TRUE(hand && anchors);
    const engine::Vector3 first = anchors->transform().GetChild(0)->localPosition();
    Step();
    EXPECT_EQ(tutor->Path().size(), 5u);
    Wait(1.0f);
    // After one second the hand is about half way round its loop of 2 s, well away from the first
    // anchor. The looser limit of 25 units below allows for the extra frame stepped before the
    // waits.
    EXPECT_GT(glm::length(hand->transform().localPosition() - first), 50.0f) << "on its way";
    Wait(1.0f);  // the loop is back at its start after 2 s
    EXPECT_LT(glm::length(hand->transform().localPosition() - first), 25.0f);

    // Switched off and on again, the path is read afresh, not grown.
    tutor->gameObject().SetActive(false);
    tutor->gameObject().SetActive(true);
    // Still five points: a path that was appended to on enabling would have grown to ten.
    EXPECT_EQ(tutor->Path().size(), 5u);

    UIEventServices::CallOnStartLevel();
    EXPECT_FALSE(tutor->gameObject().activeSelf());
    const engine::Vector3 stopped = hand->transform().localPosition();
    Wait(0.5f);
    // Compared exactly, because a loop that was still running would have moved the hand in half a
    // second.
    EXPECT_EQ(hand->transform().localPosition(), stopped);
}

TEST_F(HandTutorTest, WithoutAnchorsTheHandStaysAndTheReportGoesOut) {
    // The path is read when the tutorial is switched on, so the anchors are emptied while it is
    // off.
    tutor->gameObject().SetActive(false);
    SetField(*tutor, "_anchors", std::vector<engine::Ptr<engine::Transform>>{});
    tutor->gameObject().SetActive(true);
    Step();
    EXPECT_TRUE(tutor->Path().empty());
    EXPECT_TRUE(_log.Contains("no anchors"));
    // Called for the checks inside it: exactly one report must have been sent although there is no
    // path.
    Report();
}

TEST_F(HandTutorTest, TheHudFadesWithTheBossFlyByAndTheUpgradeTutorial) {
    const auto hand = Hud<engine::Image>("HandTutor/Hand");
    const auto caption = Hud<engine::Text>("HandTutor/LevelText");
    UIEventServices::CallOnShowBoss(true);
    // Just over half a second, enough for a fade to end, so the opacity can be compared with its
    // final value.
    Wait(0.55f);
    EXPECT_FLOAT_EQ(hand->alpha(), 0);
    EXPECT_FLOAT_EQ(caption->alpha(), 0);
    UIEventServices::CallOnShowBoss(false);
    Wait(0.55f);
    EXPECT_FLOAT_EQ(hand->alpha(), 1);
    // The upgrade tutorial dims the hand only.
    UIEventServices::CallOnTutorShow();
    Wait(0.55f);
    EXPECT_FLOAT_EQ(hand->alpha(), 0);
    // The caption was at 0 during the fly-by, so this also shows that the end of the fly-by
    // brought it back.
    EXPECT_FLOAT_EQ(caption->alpha(), 1);
    UIEventServices::CallOnTutorCompleted();
    Wait(0.55f);
    EXPECT_FLOAT_EQ(hand->alpha(), 1);
}

TEST_F(HandTutorTest, TheJoystickIsUpOnlyWhileThePlayerMaySteer) {
    const auto joystick = HudObject("Joystick");
    ASSERT_TRUE(joystick && joystick->GetComponent<engine::FloatingJoystick>());
    EXPECT_TRUE(joystick->activeSelf());
    struct Row {
        const char* what;
        void (*raise)();
        bool up;
    };
    // The rows form one sequence on one joystick, and each starts from the state the row before
    // left. They alternate between down and up so that every event has something to change;
    // reordering them could let a row pass without effect.
    const Row rows[] = {
        {"difficulty screen up", [] { Services::CallOnBlockMovement(true); }, false},
        {"difficulty screen gone", [] { Services::CallOnBlockMovement(false); }, true},
        {"boss fly-by", [] { UIEventServices::CallOnShowBoss(true); }, false},
        {"fly-by over", [] { UIEventServices::CallOnShowBoss(false); }, true},
        {"shop", [] { UIEventServices::CallOnShowShop(); }, false},
        {"shop closed", [] { UIEventServices::CallOnHideShop(); }, true},
        {"lost", [] { UIEventServices::CallOnLevelLose(); }, false},
        {"upgrade closed", [] { UIEventServices::CallOnPlayerUpgrade(false); }, true},
        {"won", [] { UIEventServices::CallOnLevelWin({}); }, false},
    };
    for (const Row& row : rows) {
        row.raise();
        // Read straight after the event with no frame in between, so the joystick has to switch
        // within the call.
        EXPECT_EQ(joystick->activeSelf(), row.up) << row.what;
    }
}

}  // namespace
}  // namespace hud_test
