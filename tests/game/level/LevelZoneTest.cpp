/*
 * Runs one zone's fight from the hero's entry to the reward, in an ordinary room and in a boss
 * room. A fixture adds doors and waves to the zone and then starts it; teleporting the hero into a
 * door's trigger begins the fight, and felling the waves in order completes it. The results are
 * read from shared places: the economy's balance, PlayerPrefs, the player profile, the SDK reports
 * and the signals heard. Because several of these outlive a single step, many checks compare with
 * a value taken before the fight or count how often a signal came.
 */
#include <any>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "framework/playerdata/ProfManager.h"
#include "game/level/BossReward.h"
#include "game/level/CoinsPool.h"
#include "game/lobby/MergeSaves.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "tests/game/level/LevelFixture.h"

namespace level_test {
namespace {

using Gorvane::GameEconomy;
using Gorvane::Level::BossReward;
using Gorvane::Merge::GridType;
using Gorvane::Unit::Characters::UniqueReward;

constexpr engine::Vector3 kDoorIn{0, 0, 6};
constexpr engine::Vector3 kDoorOut{0, 0, -6};
// Where the hero stands after walking in through the entry door: past its checker, in its trigger.
constexpr engine::Vector3 kInside{0, 0, 7.5f};

// Reads the whole balance, not what one zone paid, so a test takes it before the fight and checks
// the difference.
float Coins() {
    return GameEconomy::Instance()->GetBalance(ResourceType::Dna);
}

// Two doors, two waves: two melee enemies, then one.
class ZoneTest : public LevelTest {
protected:
    // Doors and waves are added before StartZone. Their order matters to the tests: the entry door
    // is the one heard as Door0 and the exit as Door1, and the wave added first is fought first.
    void SetUp() override {
        LevelTest::SetUp();
        doorIn = AddDoor(zone, kDoorIn);
        doorOut = AddDoor(zone, kDoorOut);
        first = AddWave({{"Enemies/Melee", {-4, 0, 2}}, {"Enemies/Melee", {4, 0, 2}}});
        second = AddWave({{"Enemies/Melee", {0, 0, -2}}});
        StartZone();
    }
    // Through the entry door's checker into its trigger.
    void WalkIn() {
        // The stop at the door itself lets its checker see the hero. Going straight to kInside
        // would still start the fight, but the entry door would then count as not passed and be
        // pointed to at the end.
        Teleport(kDoorIn);
        Teleport(kInside);
    }
    // Waits out the markers' filling and the spawn delay, with 0.05 s (three frames at 60 Hz) to
    // spare, so the wave's enemies are there to be felled.
    void Spawned() { Wait(zone->IndicatorFillingTime() + zone->DelayBeforeEnemiesSpawn() + 0.05f); }

    engine::Ptr<LevelZoneDoor> doorIn, doorOut;
    engine::Ptr<AttackWave> first, second;
};

TEST_F(ZoneTest, TheHeroAtADoorShutsTheRoomStartsTheFirstWaveThenTellsTheHudAndTheSdk) {
    // Each field starts at the opposite of what is expected, or at -1 for the total, so the checks
    // fail if the callback never runs.
    struct Seen {
        bool doorsClosed = false, waveActive = false, chunkReported = true;
        int barTotal = -1;
    } seen;
    // Takes its snapshot at the moment the room is announced. Once WalkIn returns, the report and
    // the bar's total are already in place and the order could no longer be told.
    onInRoom = [&] {
        seen.doorsClosed = doorIn->IsClosed() && doorOut->IsClosed();
        seen.waveActive = first->PlayerHero() == hero;
        seen.chunkReported = !Reports().empty();
        seen.barTotal = waveBar->AllEnemies();
    };
    WalkIn();
    EXPECT_TRUE(zone->FightStarted());
    EXPECT_TRUE(seen.doorsClosed) << "the doors shut before the room is announced";
    EXPECT_TRUE(seen.waveActive) << "and the first wave is running";
    EXPECT_FALSE(seen.chunkReported) << "the SDK hears of the room after the HUD";
    EXPECT_EQ(seen.barTotal, 0) << "the bar's total comes last";
    EXPECT_EQ(Reports(), (std::vector<std::string>{"trackChunkStarted [\"level_zone\",1]"}));
    EXPECT_EQ(waveBar->AllEnemies(), 3) << "every wave's enemies";
    EXPECT_EQ(second->PlayerHero(), nullptr);
    EXPECT_EQ(Heard("hide compass"), 1) << "the entry door's checker saw the hero through";

    Wait(0.4f);
    EXPECT_FLOAT_EQ(doorIn->DoorModel()->transform().localPosition().y, doorIn->LocalYEnd());
}

TEST_F(ZoneTest, WavesChainAndTheLastOpensTheDoorsPaysTheRewardAndPointsToTheRoomsAhead) {
    // The reward is worked out from this stored sum: 150 * 1.03 = 154.5, which goes to the even
    // 154.
    engine::PlayerPrefs::SetFloat("LastSumma", 150);
    const float before = Coins();
    WalkIn();
    Spawned();
    Fell(first);
    EXPECT_EQ(zone->WavesCompleteCount(), 1);
    EXPECT_EQ(second->PlayerHero(), hero) << "the next wave starts at once";
    EXPECT_TRUE(doorIn->IsClosed() && doorOut->IsClosed());
    EXPECT_FLOAT_EQ(Coins(), before);
    Spawned();
    Fell(second);

    EXPECT_TRUE(zone->Completed());
    EXPECT_FALSE(doorIn->IsClosed() || doorOut->IsClosed());
    EXPECT_TRUE(doorIn->ZoneIsCompleted() && doorOut->ZoneIsCompleted());
    EXPECT_FLOAT_EQ(Coins(), before + 154) << "150 and 3 %, the half to even";
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DNACount"), before + 154) << "banked at once";
    EXPECT_EQ(GameEconomy::Instance()->GetZoneCoins(), 154);
    EXPECT_EQ(Heard("room Door1"), 1) << "the door ahead";
    EXPECT_EQ(Heard("room Door0"), 0) << "not the one the hero came through";
    EXPECT_EQ(Reports().back(), "trackChunkCompleted []");
    EXPECT_EQ(manager->ZonesCompleted(), 1);

    // A completed zone's doors let the hero through and start nothing.
    Teleport(kInside + engine::Vector3{0, 0, 3});
    // The hero is first moved 3 units on and then back, so this is a fresh entry; the count of 1
    // below is still that of the first fight.
    Teleport(kInside);
    EXPECT_FALSE(doorIn->IsClosed());
    EXPECT_EQ(Heard("in room"), 1);
}

// Fighting with its back to the shut exit door, the hero reaches into the checker behind it; it has
// not gone through, so the room ahead is still reported (and the difficulty choice still offered).
TEST_F(ZoneTest, TheHeroAgainstAShutDoorHasNotPassedIt) {
    WalkIn();
    Teleport(kDoorOut);
    EXPECT_FALSE(doorOut->DoorChecker()->PlayerCatch());
    EXPECT_EQ(Heard("hide compass"), 1) << "only the entry door's";
    Spawned();
    Fell(first);
    Spawned();
    Fell(second);
    EXPECT_EQ(Heard("room Door1"), 1);
    EXPECT_EQ(manager->ZonesCompleted(), 1);

    // Still standing there as the door sinks: now the hero is through.
    Step(3);
    // The same position that did not count while the door was shut counts now, so passing depends
    // on the door's state as well as on where the hero stands.
    EXPECT_TRUE(doorOut->DoorChecker()->PlayerCatch());
    EXPECT_EQ(Heard("hide compass"), 2);
    Step(3);
    EXPECT_EQ(Heard("hide compass"), 2) << "once, not every step";
}

TEST_F(ZoneTest, EveryDoorTheHeroDidNotPassPointsToARoom) {
    Teleport(kInside);  // dropped in the trigger: no checker saw the hero
    Spawned();
    Fell(first);
    Spawned();
    Fell(second);
    EXPECT_EQ(Heard("room Door0"), 1);
    EXPECT_EQ(Heard("room Door1"), 1);
    // One room was cleared, yet the count is 2: it rises with each door that points ahead, not
    // with each zone. With the entry door passed, the same fight gives 1.
    EXPECT_EQ(manager->ZonesCompleted(), 2);
}

TEST_F(LevelTest, TheDoorAndTheFightTriggerTogetherStartOneFight) {
    const auto wave = AddWave({{"Enemies/Melee", {5, 0, 3}}});
    AddDoor(zone, kDoorIn);
    const auto trigger = AddFightTrigger(zone, {0, 0, 10});
    StartZone();

    Teleport(kInside);        // the door
    // The fight is already running, so the trigger notes the hero but brings no second
    // announcement, report or set of markers.
    Teleport({0, 0, 10.5f});  // then the trigger
    EXPECT_TRUE(trigger->IsCatch());
    EXPECT_EQ(Heard("in room"), 1);
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(wave->EnemiesCount(), 1) << "its markers were shown once";
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(LevelTest, AZoneWithoutAFightTriggerStartsAtItsDoor) {
    const auto wave = AddWave({{"Enemies/Melee", {5, 0, 3}}});
    AddDoor(zone, kDoorIn);
    StartZone();
    EXPECT_EQ(zone->FightTrigger(), nullptr);
    Teleport(kInside);
    EXPECT_EQ(wave->PlayerHero(), hero);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST(ZoneRewardTest, ThreePercentMoreToTheNearestWholeCoinHalvesToEven) {
    // The halves tell the rounding rules apart: 350 gives 360.5 and pays 360, where rounding
    // halves up would pay 361; 250 gives 257.5 and pays 258, where cutting off would pay 257.
    const std::pair<float, float> cases[] = {{100, 103}, {150, 154}, {250, 258},  {350, 360},
                                             {450, 464}, {0, 0},     {1000, 1030}};
    for (const auto& [reward, paid] : cases)
        EXPECT_FLOAT_EQ(LevelZone::PaidReward(reward), paid) << reward;
}

// A boss zone: one wave with the boss, its special reward in the template's lists.
class BossZoneTest : public LevelTest {
protected:
    // The zone is not started here, so that a test can still change the level it belongs to before
    // FightAndFell starts it.
    void SetUp() override {
        LevelTest::SetUp();
        ASSERT_TRUE(Spawn<Gorvane::CoinsPool>("Level/CoinsPool"));
        // The profile is a single shared instance; emptying the list makes Won() show just what
        // this fight gave.
        Profile().DataGameProgress.SavedData[UserDataSaved::NewMergeParts].clear();
        SetField(*zone, "_bodyItems",
                 std::vector<BossReward>{{GridType::Monster, {EnemyType::Grubnik, EnemyType::Spider}}});
        // Grid and family differ from those in _bodyItems, so the item won shows which list was
        // used.
        SetField(*zone, "_reusableBodyItems", std::vector<BossReward>{{GridType::Plants, {EnemyType::Bat}}});
        SetField(*zone, "_reusableTokens", std::vector<UniqueReward>{{GridType::Necromancy, 4}});
        door = AddDoor(zone, kDoorIn);
        boss = AddWave({{"Enemies/Boss", {0, 0, 2}}});
    }
    static std::vector<std::string> Won() {
        std::vector<std::string> out;
        for (const std::any& record : Profile().DataGameProgress.SavedData[UserDataSaved::NewMergeParts]) {
            // The pointer form of any_cast gives null for a record of another type instead of
            // throwing, so such records are skipped.
            const auto* items = std::any_cast<Gorvane::Merge::GridItems>(&record);
            if (!items) continue;
            for (const auto& [grid, families] : *items)
                for (const auto& [family, level] : families)
                    out.push_back(Gorvane::Merge::GridTypeName(grid) + " " + EnemyTypeName(family) + " " +
                                  std::to_string(level));
        }
        return out;
    }
    static HyperFramework::PlayerData::ProfManager& Profile() {
        return HyperFramework::PlayerData::ProfManager::Instance();
    }
    // Counts saves by their log lines, each comparison adding 0 or 1. The log also holds earlier
    // saves, hence the difference taken in the tests.
    int Saves() const {
        int n = 0;
        for (const auto& e : _log.entries())
            n += e.condition.find("DATA SAVED") != std::string::npos;
        return n;
    }
    void FightAndFell() {
        StartZone();
        Teleport(kInside);
        Wait(zone->IndicatorFillingTime() + zone->DelayBeforeEnemiesSpawn() + 0.05f);
        Fell(boss);
    }

    engine::Ptr<LevelZoneDoor> door;
    engine::Ptr<AttackWave> boss;
};

TEST_F(BossZoneTest, TheBossesFallCompletesTheZoneFirstThenGivesItsItemsToTheLobbyOnce) {
    const auto tokens = GameEconomy::Instance()->GridTokens();
    std::vector<std::string> order;
    onInRoom = [] {};
    const int savesBefore = Saves();
    bool completedBeforeBossOff = false;
    engine::Delegate<void()> bossOff([&] {
        completedBeforeBossOff = zone->Completed() && !door->IsClosed();
        // Writing the item count into the entry records two things at once: that the signal came
        // once, and that nothing had been given by then.
        order.push_back("boss off, items " + std::to_string(Won().size()));
    });
    UIEventServices::OnBossDiactivate += bossOff;
    FightAndFell();
    // The event is shared and the delegate refers to this test's locals, so it is taken off before
    // they go out of scope.
    UIEventServices::OnBossDiactivate -= bossOff;

    EXPECT_TRUE(completedBeforeBossOff) << "the zone is paid and open before the boss bar goes";
    EXPECT_EQ(order, (std::vector<std::string>{"boss off, items 0"})) << "the items come after";
    EXPECT_EQ(Won(), (std::vector<std::string>{"Monster Grubnik 0", "Monster Spider 0"}));
    EXPECT_EQ(Saves() - savesBefore, 1) << "one save for the whole reward";
    EXPECT_EQ(Gorvane::CoinsPool::Instance()->DroppedItems().size(), 2u);
    EXPECT_TRUE(tokens->GetTempTokens().empty()) << "a first-launch reward without tokens";

    // A direct second call after the fight: neither the items nor the number of saves may grow.
    zone->ShowSpecialReward({0, 0, 0});
    EXPECT_EQ(Won().size(), 2u) << "given once";
    EXPECT_EQ(Saves() - savesBefore, 1);
}

TEST_F(BossZoneTest, AWonLevelGivesTheReusableRewardAndItsTokensStayTemporary) {
    // A level already won switches the zone to its reusable lists, so the Monster items stay out
    // and the Plants one is given.
    zone->Init(WonLevel(), 1);
    FightAndFell();
    EXPECT_EQ(Won(), (std::vector<std::string>{"Plants Bat 0"}));
    const auto& temp = GameEconomy::Instance()->GridTokens()->GetTempTokens();
    ASSERT_EQ(temp.count(GridType::Necromancy), 1u);
    EXPECT_EQ(temp.at(GridType::Necromancy), 4);
    // The 4 tokens show up in the temporary store alone; the lasting balance for the same grid
    // stays at 0.
    EXPECT_EQ(GameEconomy::Instance()->GridTokens()->GetBalance(GridType::Necromancy), 0);
}

}  // namespace
}  // namespace level_test
