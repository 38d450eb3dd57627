/*
 * Checks how a level starts its zones, raises hoist parts, offers a difficulty, dresses its
 * surroundings and ends. The first group of tests ends the hero fixture's own manager, while the
 * second builds separate levels with MakeLevel and binds them to the hero through Init. Results
 * are read from the event logs, the stored preferences, the SDK's tracked events and the scene
 * itself. The rule that runs through the end tests is that the first end settles the result and
 * later ends or revives change nothing.
 */
#include "game/level/LevelManager.h"

#include <functional>

#include "engine/platform/DebugPanel.h"
#include "engine/platform/Tessik.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/level/HoistPart.h"
#include "game/level/environment/EnviromentMaterialsData.h"
#include "game/level/environment/MaterialSwitcher.h"
#include "game/services/GameEconomy.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/game/level/LevelFixture.h"

namespace hero_test {
namespace {

TEST_F(HeroTest, AWonLevelIsRecordedAndAnnouncedWithItsHero) {
    InitHero();
    engine::Ptr<PlayerHero> winner;
    engine::Delegate<void(engine::Ptr<PlayerHero>)> onWin([&](engine::Ptr<PlayerHero> h) { winner = h; });
    UIEventServices::OnLevelWin += onWin;
    manager->OnLevelEnd();
    // The delegate writes to a local variable, so it has to leave the static event before the test
    // returns.
    UIEventServices::OnLevelWin -= onWin;
    EXPECT_EQ(Count("level won"), 1);
    EXPECT_EQ(winner, hero);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCondition", -1), 0);
    // The default of -1 differs from the expected values, so a key that was never written can't
    // pass for a stored 0 or 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(manager->PlayCountKey(), -1), 1);
}

// Declining the revive ends the level as lost. The temporary tokens go, one failure report is
// sent, and the two log entries must come in this order.
TEST_F(HeroTest, ALostLevelDropsItsTokensAndStopsListeningToTheHero) {
    InitHero();
    auto tokens = Gorvane::GameEconomy::Instance()->GridTokens();
    tokens->AddTempTokens({{Gorvane::Merge::GridType::Plants, 3}});
    // Tracked events pile up over the run, so the test compares with the size before the loss
    // instead of expecting a fixed total.
    const auto chunks = Tessik::trackedEvents().size();
    log.clear();
    manager->OnSkipReborn();
    EXPECT_TRUE(tokens->GetTempTokens().empty());
    EXPECT_EQ(Tessik::trackedEvents().size(), chunks + 1);
    EXPECT_EQ(Tessik::trackedEvents().back().name, "trackChunkFailed");
    EXPECT_EQ(log, (std::vector<std::string>{"level lost", "level lose"}));

    // The level no longer hears the hero's end of a life.
    log.clear();
    // The false in the pack stands for a lost end. An empty log shows that the level dropped its
    // listener when it ended.
    hero->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish,
                                                   Tolvic::Observer::Pack{std::any(false)}));
    EXPECT_TRUE(log.empty());
}

// Here the loss comes from the hero's own event and not from OnSkipReborn. The second, identical
// event must find no listener, so the count stays at 1.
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

// --- zones, hoist parts, rooms, presets and the one end of a level ----------------------------------

namespace level_test {
namespace {

using Gorvane::DifficultySelectionManager;
using Gorvane::Level::HoistPart;
using Gorvane::Level::LevelManager;

// The zones and parts members describe the level built last, so a test that builds several must
// finish its checks on one before it makes the next.
class ManagerTest : public LevelTest {
protected:
    // A level of its own, not yet bound to the hero: its zones, hoist parts and switchers as asked.
    engine::Ptr<LevelManager> MakeLevel(const std::string& name, const std::vector<bool>& zonesActive,
                                        int hoistParts = 0) {
        auto root = engine::GameObject::Create(name);
        // Inactive while it is put together, so that the level and its children wake with their
        // references already set.
        root->SetActive(false);
        auto level = root->AddComponent<LevelManager>();
        auto lift = engine::GameObject::Create("Exit");
        lift->transform().SetParent(engine::Ptr<engine::Transform>(&root->transform()));
        SetField(*level, "_exit", lift->AddComponent<Gorvane::Level::ExitCondition>());
        zones.clear();
        for (std::size_t i = 0; i < zonesActive.size(); ++i) {
            auto go = engine::GameObject::Create(fmt::format("Zone{}", i + 1));
            go->transform().SetParent(engine::Ptr<engine::Transform>(&root->transform()));
            // This sets the zone's own flag under a root that is still inactive. Activating the
            // root later wakes the zones flagged true and leaves the others asleep.
            go->SetActive(zonesActive[i]);
            zones.push_back(go->AddComponent<LevelZone>());
        }
        SetField(*level, "_zones", zones);
        parts.clear();
        for (int i = 0; i < hoistParts; ++i) {
            auto go = engine::GameObject::Create(fmt::format("Part{}", i));
            go->transform().SetParent(engine::Ptr<engine::Transform>(&root->transform()));
            // Each part starts at 0.5, which is neither the raised height 0 nor the lowered one,
            // so a part that the level never moved can be told from the rest.
            go->transform().SetLocalPosition({0, 0.5f, static_cast<float>(i)});
            parts.push_back(go->AddComponent<HoistPart>());
        }
        SetField(*level, "_hoistParts", parts);
        root->SetActive(true);
        return level;
    }
    engine::Ptr<DifficultySelectionManager> ActiveDifficulty() {
        auto difficulty = Spawn<DifficultySelectionManager>("UI/Difficulty/DifficultySelection");
        // A fatal ASSERT can't be used in a function that returns a value, so a failed spawn is
        // reported here and the null pointer is returned to the caller.
        EXPECT_TRUE(difficulty);
        if (difficulty) difficulty->SetActivate(true);
        return difficulty;
    }
    std::vector<float> Heights() const {
        std::vector<float> out;
        for (const auto& part : parts)
            out.push_back(part->transform().localPosition().y);
        return out;
    }

    std::vector<engine::Ptr<LevelZone>> zones;
    std::vector<engine::Ptr<HoistPart>> parts;
    // The level ends a test's levels report, in order.
    std::vector<std::string> ends;
    // Only levels given this listener write to ends, which keeps them apart from the fixture's own
    // manager. A missing pack or one without a bool in first place is passed over, so other events
    // with different data do no harm.
    Tolvic::Observer::ChangedEventHandler _endListener{
        [this](engine::Ptr<EComponent>, const Tolvic::Observer::ERespond& e) {
            const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
            // A pointer, so that an absent result (null) stays distinct from a reported loss
            // (false).
            const bool* won = pack ? pack->Get<bool>(0) : nullptr;
            if (e.Is(DispatchedType::Process_End_Finish) && won)
                ends.push_back(*won ? "level won" : "level lost");
        }};
};

// The active zones start 0.15 s apart, at about 0.15 s and 0.3 s, and the checks at 0.1, 0.2 and
// 0.35 s fall between those moments. A ZoneIndex of 0 means not started. The third zone gets
// number 2, not 3, since the inactive one takes no number.
TEST_F(ManagerTest, ZonesStartOneAfterAnotherWithTheirNumbersAndAnInactiveOneIsSkipped) {
    auto level = MakeLevel("Three", {true, false, true});
    level->Init(hero);
    ASSERT_EQ(level->ActiveZones().size(), 2u);
    Wait(0.1f);
    EXPECT_EQ(zones[0]->ZoneIndex(), 0) << "not before 0.15 s";
    Wait(0.1f);
    EXPECT_EQ(zones[0]->ZoneIndex(), 1);
    EXPECT_EQ(zones[2]->ZoneIndex(), 0);
    Wait(0.15f);
    EXPECT_EQ(zones[2]->ZoneIndex(), 2) << "numbered among the zones that take part";
    EXPECT_EQ(zones[1]->ZoneIndex(), 0);
}

TEST_F(ManagerTest, EachDifficultyChoiceRaisesTheNextTwoHoistPartsWhileBothExist) {
    ASSERT_TRUE(ActiveDifficulty());
    struct Case {
        int parts;
        std::vector<std::vector<float>> afterEachChoice;
    };
    constexpr float kDown = HoistPart::kLoweredY;
    // Each row holds the heights after one choice. With five parts the first choice raises parts 1
    // and 2, the second 3 and 4, and the third finds none left. With four parts the second choice
    // would need parts 3 and 4; part 4 doesn't exist, so part 3 stays down as well.
    const Case cases[] = {
        {5, {{0.5f, 0, 0, kDown, kDown}, {0.5f, 0, 0, 0, 0}, {0.5f, 0, 0, 0, 0}}},
        {4, {{0.5f, 0, 0, kDown}, {0.5f, 0, 0, kDown}}},
    };
    for (const Case& c : cases) {
        auto level = MakeLevel(fmt::format("Hoist{}", c.parts), {}, c.parts);
        level->Init(hero);
        Wait(0.2f);
        std::vector<float> lowered(static_cast<std::size_t>(c.parts), kDown);
        // Part 0 is never lowered or raised and keeps the height MakeLevel gave it.
        lowered[0] = 0.5f;
        EXPECT_EQ(Heights(), lowered) << "all but the first wait below";
        for (const auto& expected : c.afterEachChoice) {
            level->SetDifficulty(1.5f);
            Wait(1.6f);
            EXPECT_EQ(Heights(), expected) << c.parts << " parts";
        }
        // Still 1.5 after repeated choices: a new choice replaces the ratio, where multiplying
        // would have given 2.25 after two.
        EXPECT_FLOAT_EQ(level->CurrentEnemyHealthRatio(), 1.5f);
        level->gameObject().SetActive(false);
    }
}

// One of two rooms done opens the selection, two of two does not. Choosing Hard sets the level's
// enemy health ratio at once, before the panel has closed.
TEST_F(ManagerTest, ARoomDoneOffersTheDifficultyWhileRoomsRemainAndTheChoiceStrengthensLaterZones) {
    const auto difficulty = ActiveDifficulty();
    auto level = MakeLevel("TwoRooms", {true, true});
    level->Init(hero);
    // Long enough for both zones to have started, given the 0.15 s between them.
    Wait(0.5f);
    auto door = engine::GameObject::Create("NextDoor");
    level->OnRoomCompleted(engine::Ptr<engine::Transform>(&door->transform()));
    EXPECT_EQ(Heard("room NextDoor"), 1);
    Wait(1.1f);
    ASSERT_TRUE(difficulty->IsOpen()) << "one room of two done";
    Wait(1.0f);  // the buttons are in
    difficulty->OnSelectDifficulty(Gorvane::DifficultyType::Hard);
    EXPECT_FLOAT_EQ(level->CurrentEnemyHealthRatio(), 1.5f) << "the data's Hard";
    Wait(1.5f);
    // The panel has to be shut before the second room is completed, or the last check could see
    // the first offer still open.
    ASSERT_FALSE(difficulty->IsOpen());

    level->OnRoomCompleted(engine::Ptr<engine::Transform>(&door->transform()));
    Wait(1.5f);
    EXPECT_FALSE(difficulty->IsOpen()) << "the last room: nothing left to choose for";
    EXPECT_EQ(level->ZonesCompleted(), 2);
}

TEST_F(ManagerTest, APresetDressesWallsAndFloorsAndTheDebugSwitchFallsBackToTheFirst) {
    const auto presets =
        engine::Resources::Load<EnviromentMaterialsData>("Environment/EnviromentMaterialsData");
    // The test needs a second preset to dress with, so that the later fall back to the first one
    // is a visible change.
    ASSERT_TRUE(presets && presets->Datas().size() >= 2);
    auto level = MakeLevel("Dressed", {});
    std::vector<engine::Ptr<MaterialSwitcher>> switchers;
    for (const EnvObjectType type : {EnvObjectType::Wall, EnvObjectType::Floor, EnvObjectType::Door}) {
        auto go = engine::GameObject::Create("Piece");
        go->AddComponent<engine::MeshRenderer>();
        auto switcher = go->AddComponent<MaterialSwitcher>();
        SetField(*switcher, "_type", type);
        switchers.push_back(switcher);
    }
    SetField(*level, "_materialSwitchers", switchers);
    // Reads the shared material, so the comparison is with the preset's own asset and not with a
    // copy made for one renderer.
    auto material = [&](int i) {
        return switchers[static_cast<std::size_t>(i)]->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    };

    const auto& second = presets->Datas()[1];
    level->SetEnvMaterials(second);
    EXPECT_EQ(material(0), second.WallMateials.front());
    EXPECT_EQ(material(1), second.FloorMateials.front());
    // The renderer was created without a material, so null means that the door piece was left
    // alone.
    EXPECT_EQ(material(2), nullptr) << "doors keep theirs";

    auto& panel = engine::DebugPanel::Instance();
    level->SetEnvPresets(presets);
    ASSERT_TRUE(panel.Find("Eviroment", "Current Eviroment Index"));
    // Setting the index alone isn't relied on to dress anything; the switch invoked next applies
    // it. An index past the end then gives preset 0.
    EXPECT_TRUE(panel.SetValue("Eviroment", "Current Eviroment Index", "7"));
    EXPECT_TRUE(panel.Invoke("Eviroment", "Switch Eviroment"));
    EXPECT_EQ(material(0), presets->Datas()[0].WallMateials.front()) << "7 is past the list";

    // Unpinned twice over a re-registration: each time the level's entries leave, and only they.
    level->UnpinDebbuger();
    EXPECT_FALSE(panel.Find("Eviroment", "Switch Eviroment"));
    level->SetEnvPresets(presets);
    level->UnpinDebbuger();
    EXPECT_FALSE(panel.Find("Eviroment", "Current Eviroment Index"));
}

// The events that can end a level, in the orders a player can bring them about.
enum class End { Lift, Lose, HeroLost };

// Each case plays two end events on a fresh level, and the first alone must decide the result, the
// stored condition, the win event, the report and the play count. For a win followed by a loss,
// OnLevelEnd gives "level won" with condition 0, and the OnSkipReborn after it must not turn the
// condition to 1.
TEST_F(ManagerTest, ALevelEndsOnceWhateverComesAfterTheFirstEnd) {
    struct Case {
        const char* name;
        std::vector<End> ends;
        const char* result;
        int condition;
    };
    const Case cases[] = {
        {"a win, then a loss", {End::Lift, End::Lose}, "level won", 0},
        {"a loss, then the lift", {End::Lose, End::Lift}, "level lost", 1},
        {"the lift entered twice", {End::Lift, End::Lift}, "level won", 0},
        {"dead after the revive, then the offer declined", {End::Lose, End::Lose}, "level lost", 1},
        {"the hero's own end, then the lift", {End::HeroLost, End::Lift}, "level lost", 0},
    };
    int round = 0;
    for (const Case& c : cases) {
        // An earlier case may have left 1 here. The hero's own lost end is expected to read 0, so
        // that case depends on this reset.
        engine::PlayerPrefs::SetInt("LevelCondition", 0);
        auto level = MakeLevel(fmt::format("Ends{}", round++), {});
        level->AddEventListener(_endListener);
        level->Init(hero);
        ends.clear();
        heard.clear();
        _log.Clear();
        // Taken after Init, so that the difference counts what the end events alone have sent.
        const auto failed = Tessik::trackedEvents().size();
        for (const End end : c.ends) {
            if (end == End::Lift) level->OnLevelEnd();
            if (end == End::Lose) level->OnSkipReborn();
            if (end == End::HeroLost)
                hero->DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish,
                                                               Tolvic::Observer::Pack{std::any(false)}));
        }
        EXPECT_EQ(ends, (std::vector<std::string>{c.result})) << c.name;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCondition", -1), c.condition) << c.name;
        EXPECT_EQ(Heard("win"), std::string(c.result) == "level won" ? 1 : 0) << c.name;
        // Only a loss through OnSkipReborn sends the report. The hero's own end is a loss too but
        // sends none, so the expected count follows the first event and not the result.
        EXPECT_EQ(Tessik::trackedEvents().size() - failed, c.ends.front() == End::Lose ? 1u : 0u)
            << "the failed room, once" << c.name;
        // A level that wasn't won must read 0 and not the default -1, so the key has to exist even
        // without a win.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(level->PlayCountKey(), -1), c.ends.front() == End::Lift ? 1 : 0)
            << c.name;
        // The second event is noted in the log and dropped, and that note must not count as a
        // problem.
        EXPECT_TRUE(_log.Contains("the level has already ended")) << c.name;
        EXPECT_EQ(_log.Problems(), 0) << c.name;
        // The listener belongs to the fixture and serves every round, so the finished level lets
        // go of it before the next one reports into ends.
        level->RemoveEventListener(_endListener);
        level->gameObject().SetActive(false);
    }
}

TEST_F(ManagerTest, ARevivePastTheEndOfTheLevelIsIgnored) {
    auto level = MakeLevel("Late", {});
    level->Init(hero);
    level->OnSkipReborn();
    // Cleared after the loss, so that the count below concerns the late revive alone.
    log.clear();
    level->RebornPlayer();
    EXPECT_EQ(Count("player reborn"), 0);
    EXPECT_TRUE(_log.Contains("a revive is ignored"));
}

}  // namespace
}  // namespace level_test
