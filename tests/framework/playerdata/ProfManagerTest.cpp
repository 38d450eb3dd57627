/*
 * Runs the ProfManager singleton against files in a temporary persistent folder and checks three
 * things: the record in memory, the bytes on disk and the log. Every test calls Initialize(),
 * which loads Save/gameProgress into DataGameProgress or starts a fresh record when there is
 * nothing usable. ReadBack() decodes the file without the manager, so its checks prove what was
 * written. Because the manager outlives a single load, some tests overwrite DataGameProgress
 * before loading again, and those that count messages clear _log first.
 */
#include "framework/playerdata/ProfManager.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "engine/storage/ObjectGraph.h"
#include "framework/playerdata/BinarySerializer.h"
#include "tests/support/EngineTest.h"

namespace {

using HyperFramework::PlayerData::BinarySerializer;
using HyperFramework::PlayerData::DeserializeResultType;
using HyperFramework::PlayerData::ProfManager;
using HyperFramework::PlayerData::UserData;
namespace fs = std::filesystem;

// Map key types for NestedBucketsRoundTrip. Plants and Spider both have the value 2, so only the
// stored type tells the two keys apart.
enum class TestGrid : std::int32_t { Monster = 0, Plants = 2 };
enum class TestFamily : std::int32_t { Grubnik = 0, Spider = 2 };

class ProfManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, then the type names. They must be registered before
        // anything is written: a value of an unregistered type makes Save() fail, as
        // SaveThatCannotEncodeReportsAndKeepsTheOldFile shows.
        EngineTest::SetUp();
        engine::RegisterGraphEnum<TestGrid>("TestGrid");
        engine::RegisterGraphEnum<TestFamily>("TestFamily");
        UserData::RegisterGraphTypes();
    }
    ProfManager& prof() { return ProfManager::Instance(); }
    fs::path SaveDir() const { return _persistent.path() / "Save"; }
    fs::path ProfileFile() const { return SaveDir() / "gameProgress"; }
    // Plants exact bytes without the serializer, so a test can start from a damaged or empty file.
    // A failed ASSERT returns from this helper only; the calling test goes on.
    void WriteRaw(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        ASSERT_TRUE(engine::File::WriteAllText(p, bytes));
    }
    // The pointer form of any_cast gives null for a wrong type instead of throwing. The fallback
    // is a default record, which lacks the eleven buckets, so ExpectFresh cannot pass on it by
    // accident.
    UserData ReadBack() {
        auto r = BinarySerializer::Deserialize(ProfileFile().string());
        EXPECT_EQ(r.Type, DeserializeResultType::Success) << r.Error;
        const auto* u = std::any_cast<UserData>(&r.Data);
        return u ? *u : UserData();
    }
    // Fresh means more than default-constructed: the pass count starts at 1, the index at 0, and
    // all eleven buckets exist with empty lists.
    static void ExpectFresh(const UserData& u) {
        EXPECT_FALSE(u.TutorialPassed);
        EXPECT_EQ(u.MechanicPassCount, 1);
        EXPECT_FALSE(u.ScenarioRandomizer);
        EXPECT_EQ(u.IndexOfCurrectMechanicPlayed, 0);
        ASSERT_EQ(u.SavedData.size(), 11u);
        for (const auto& [key, list] : u.SavedData)
            EXPECT_TRUE(list.empty());
    }
};

TEST_F(ProfManagerTest, FirstStartCreatesTheDirectoryAndWritesAFreshRecord) {
    prof().Initialize();
    EXPECT_TRUE(fs::is_directory(SaveDir()));
    ASSERT_TRUE(fs::exists(ProfileFile()));
    ExpectFresh(prof().DataGameProgress);
    ExpectFresh(ReadBack());
    // The directory is logged, named as what it is, then the save line.
    const auto& lines = _log.entries();
    // Guards the two lookups below: a failed ASSERT leaves the test before lines[0] or lines[1]
    // can read past the end.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].condition, "Profile folder: " + SaveDir().string());
    EXPECT_EQ(lines[1].condition, "********************** DATA SAVED ");
    EXPECT_EQ(_log.Problems(), 0);
}

// Zero bytes count as having no profile yet, not as damage, so no copy is set aside and nothing is
// reported as a problem.
TEST_F(ProfManagerTest, EmptyFileIsReplacedByAFreshRecord) {
    WriteRaw(ProfileFile(), "");
    prof().Initialize();
    EXPECT_GT(fs::file_size(ProfileFile()), 0u);
    ExpectFresh(ReadBack());
    EXPECT_FALSE(fs::exists(SaveDir() / "gameProgress.corrupt"));
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(ProfManagerTest, NestedBucketsRoundTrip) {
    prof().Initialize();
    auto& data = prof().DataGameProgress;
    data.MechanicPassCount = 12;
    data.ScenarioRandomizer = true;
    data.IndexOfCurrectMechanicPlayed = 7;
    data.SavedData[UserDataSaved::AvailableEggs] = {std::any(3), std::any(9)};
    // Built from the inside out: {Spider: 2} sits under key 5, that map sits under Plants, and the
    // result is the single element of the MergeParts list.
    engine::AnyMap cell{{std::any(TestFamily::Spider), std::any(2)}};
    engine::AnyMap cells{{std::any(5), std::any(cell)}};
    data.SavedData[UserDataSaved::MergeParts] = {
        std::any(engine::AnyMap{{std::any(TestGrid::Plants), std::any(cells)}})};
    ASSERT_TRUE(prof().Save());

    // Wipes the record in memory, so the values checked below can only have come from the file.
    prof().DataGameProgress = UserData();
    _log.Clear();
    prof().Initialize();  // reads the file again
    // The log counts levels from 1 while the index counts from 0, so index 7 is reported as level
    // 8.
    EXPECT_TRUE(_log.Contains("Profile loaded: level 8 of the list, pass 12"));
    EXPECT_FALSE(_log.Contains("DATA SAVED"));  // loading writes nothing
    const auto& back = prof().DataGameProgress;
    EXPECT_EQ(back.MechanicPassCount, 12);
    EXPECT_TRUE(back.ScenarioRandomizer);
    EXPECT_EQ(back.IndexOfCurrectMechanicPlayed, 7);
    const auto& eggs = back.SavedData.at(UserDataSaved::AvailableEggs);
    ASSERT_EQ(eggs.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(eggs[1]), 9);
    const auto& merge = back.SavedData.at(UserDataSaved::MergeParts);
    ASSERT_EQ(merge.size(), 1u);
    // Casting to a const reference walks the nested maps without copying them. A wrong type or a
    // missing key throws, which fails the test at that depth.
    const auto& grids = std::any_cast<const engine::AnyMap&>(merge[0]);
    const auto& backCells = std::any_cast<const engine::AnyMap&>(grids.at(std::any(TestGrid::Plants)));
    const auto& backCell = std::any_cast<const engine::AnyMap&>(backCells.at(std::any(5)));
    EXPECT_EQ(std::any_cast<int>(backCell.at(std::any(TestFamily::Spider))), 2);
}

TEST_F(ProfManagerTest, OlderRecordKeepsItsBucketsAndGetsTheMissingOnesEmpty) {
    // A record with one bucket, serialized directly. Going through Initialize() first would have
    // put a complete record on disk.
    UserData old;
    old.MechanicPassCount = 4;
    old.SavedData[UserDataSaved::AvailableEggs] = {std::any(1)};
    fs::create_directories(SaveDir());
    ASSERT_TRUE(BinarySerializer::Serialize(std::any(old), ProfileFile().string()));

    prof().Initialize();
    auto& loaded = prof().DataGameProgress;
    EXPECT_EQ(loaded.MechanicPassCount, 4);
    EXPECT_EQ(loaded.SavedData.size(), 1u);  // filled in by the sequencer's start-up, not by the load
    // Adds the ten missing keys and leaves the existing list alone, so AvailableEggs still holds
    // its one element.
    loaded.CheckSavedNullability();
    EXPECT_EQ(loaded.SavedData.size(), 11u);
    EXPECT_EQ(loaded.SavedData.at(UserDataSaved::AvailableEggs).size(), 1u);
}

TEST_F(ProfManagerTest, CheckSavedNullabilityWorksOnItsOwnRecord) {
    prof().Initialize();
    // Both records start with no buckets. If the method reached for the singleton instead of its
    // own object, other would stay at 0 and the manager's record would grow to 11.
    prof().DataGameProgress.SavedData.clear();
    UserData other;
    other.SavedData.clear();
    other.CheckSavedNullability();
    EXPECT_EQ(other.SavedData.size(), 11u);
    EXPECT_TRUE(prof().DataGameProgress.SavedData.empty());
}

// A damaged profile, a truncated one (what an in-place write cut by a crash leaves), and a file holding
// some other record: each is kept aside, reported once, and the game starts fresh.
TEST_F(ProfManagerTest, UnreadableProfileIsKeptAsideAndTheGameStartsFresh) {
    prof().Initialize();
    prof().DataGameProgress.MechanicPassCount = 30;
    ASSERT_TRUE(prof().Save());
    // Bytes of a valid profile, from which the truncated and the renamed cases below are cut.
    const auto good = *engine::File::ReadAllBytes(ProfileFile());

    std::vector<std::string> bad{
        "not a profile at all",
        std::string(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
    };
    // A well-formed graph whose root is a list and not a UserData. It decodes without trouble, so
    // only a check of the root's type can reject it.
    std::vector<std::uint8_t> list;
    ASSERT_TRUE(engine::ObjectGraph::Serialize(std::any(engine::AnyList{std::any(1)}), list));
    bad.emplace_back(list.begin(), list.end());
    // A record under a type name this build does not know is data it will not make anything from.
    std::string renamed(good.begin(), good.end());
    const std::string name = "HyperFramework.PlayerData.UserData";
    const std::size_t at = renamed.find(name);
    ASSERT_NE(at, std::string::npos);
    // The replacement has the same length as the name, so sizes and offsets in the file still hold
    // and the unknown type is the only thing wrong with it.
    renamed.replace(at, name.size(), "HyperFramework.PlayerData.UserDatX");
    bad.push_back(renamed);

    std::vector<std::string> keptAs;
    for (const std::string& bytes : bad) {
        // Cleared for each file, so the count of one error below belongs to this file alone.
        _log.Clear();
        WriteRaw(ProfileFile(), bytes);
        prof().Initialize();
        EXPECT_EQ(_log.Count(engine::LogType::Error), 1) << bytes;
        // The first copy has no number and later ones count from 2: with one name already in the
        // list, size() + 1 gives gameProgress.corrupt.2, then .3 and .4.
        keptAs.push_back(keptAs.empty() ? "gameProgress.corrupt"
                                        : "gameProgress.corrupt." + std::to_string(keptAs.size() + 1));
        EXPECT_TRUE(_log.Contains("kept as " + keptAs.back()));
        ExpectFresh(prof().DataGameProgress);
        ExpectFresh(ReadBack());
    }
    // Every copy is kept: a later bad file never replaces the player's earlier one.
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_EQ(*engine::File::ReadAllText(SaveDir() / keptAs[i]), bad[i]) << keptAs[i];
}

TEST_F(ProfManagerTest, SaveKilledMidwayLeavesTheLastGoodProfile) {
    prof().Initialize();
    prof().DataGameProgress.MechanicPassCount = 8;
    ASSERT_TRUE(prof().Save());
    // A crash during the next save leaves only its temporary file behind.
    WriteRaw(SaveDir() / "gameProgress.tmp", "half a reco");
    // Resets memory, so the 8 below has to come from gameProgress; the half-written temporary must
    // not be taken for the profile.
    prof().DataGameProgress = UserData();
    prof().Initialize();
    EXPECT_EQ(prof().DataGameProgress.MechanicPassCount, 8);
    EXPECT_EQ(_log.Count(engine::LogType::Error), 0);
}

TEST_F(ProfManagerTest, SaveThatCannotEncodeReportsAndKeepsTheOldFile) {
    prof().Initialize();
    const auto before = *engine::File::ReadAllBytes(ProfileFile());
    // A local type that is never registered, so encoding the record has to fail. The byte
    // comparison at the end shows that the failed save left the file as it was.
    struct Unregistered {};
    prof().DataGameProgress.SavedData[UserDataSaved::GameContent] = {std::any(Unregistered{})};
    EXPECT_FALSE(prof().Save());
    EXPECT_EQ(_log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(*engine::File::ReadAllBytes(ProfileFile()), before);
}

TEST_F(ProfManagerTest, KillSavedDataLeavesAFreshWrittenRecord) {
    prof().Initialize();
    prof().DataGameProgress.MechanicPassCount = 5;
    prof().DataGameProgress.SavedData[UserDataSaved::AvailableEggs] = {std::any(2)};
    // Puts the changed values on disk first, so the fresh ReadBack() below proves that
    // KillSavedData() rewrites the file as well as the memory.
    prof().Save();
    prof().KillSavedData();
    ExpectFresh(prof().DataGameProgress);
    ExpectFresh(ReadBack());
}

TEST_F(ProfManagerTest, ResetSavedDataEmptiesBucketsButKeepsCounters) {
    prof().Initialize();
    prof().DataGameProgress.MechanicPassCount = 3;
    prof().DataGameProgress.SavedData[UserDataSaved::AvailableEggs] = {std::any(2)};
    // No Save() follows, so what ReadBack() sees was written by ResetSavedData() itself. The lists
    // are emptied but their keys stay, hence still eleven buckets.
    prof().ResetSavedData();
    const UserData back = ReadBack();
    EXPECT_EQ(back.MechanicPassCount, 3);
    EXPECT_TRUE(back.SavedData.at(UserDataSaved::AvailableEggs).empty());
    EXPECT_EQ(back.SavedData.size(), 11u);
}

// Anything at the profile's name that is not a readable regular file (a folder, a link, a pipe, a file
// far too large) is kept aside, reported once, and the game saves normally from then on.
TEST_F(ProfManagerTest, AnythingButAReadableRegularFileIsKeptAsideAndSavesWork) {
    // Lies outside the Save folder, so it survives the clean-up between cases and shows whether
    // anything was written through a link.
    const fs::path victim = _persistent.path() / "victim";
    // plant puts the obstacle at the profile's name, and why is the part of the log message that
    // must explain it.
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* why;
    };
    // Each plant needs the Save folder to exist and the profile's name to be free. The pipe has no
    // writer, so an ordinary blocking open for reading would hang; it has to be recognised before
    // it is opened.
    const Case cases[] = {
        {"folder", [&] { fs::create_directories(ProfileFile() / "inner"); }, "it is a folder"},
        {"link", [&] { fs::create_symlink(victim, ProfileFile()); }, "symbolic link"},
        {"dangling link", [&] { fs::create_symlink(SaveDir() / "nowhere", ProfileFile()); }, "symbolic link"},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(ProfileFile().c_str(), 0600), 0); }, "pipe"},
        {"huge",
         [&] {
             WriteRaw(ProfileFile(), "x");
             // Grows the one-byte file to 64 MB, four times the limit, without writing that much
             // data.
             fs::resize_file(ProfileFile(), 64u * 1024 * 1024);  // sparse
         },
         "limit of 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the copy kept by the previous case, so each case gets the plain name
        // gameProgress.corrupt and not a numbered one. Links are removed as links, so victim
        // stays.
        fs::remove_all(SaveDir());
        fs::create_directories(SaveDir());
        ASSERT_TRUE(engine::File::WriteAllText(victim, "not the game's"));
        c.plant();
        _log.Clear();
        prof().Initialize();
        EXPECT_EQ(_log.Count(engine::LogType::Error), 1);
        EXPECT_TRUE(_log.Contains(c.why));
        EXPECT_TRUE(_log.Contains("kept as gameProgress.corrupt"));
        // Occupied() has to be true for the dangling link too, where following the link would find
        // nothing.
        EXPECT_TRUE(engine::File::Occupied(SaveDir() / "gameProgress.corrupt"));
        EXPECT_TRUE(engine::File::Exists(ProfileFile()));
        ExpectFresh(ReadBack());
        prof().DataGameProgress.MechanicPassCount = 9;
        EXPECT_TRUE(prof().Save());
        EXPECT_EQ(ReadBack().MechanicPassCount, 9);
        // Still the one error from the load: the save after recovery must not add another.
        EXPECT_EQ(_log.Count(engine::LogType::Error), 1);
        EXPECT_EQ(*engine::File::ReadAllText(victim), "not the game's");
        // Saving through the dangling link would have created its target.
        EXPECT_FALSE(fs::exists(SaveDir() / "nowhere"));
    }
}

// A save killed before its rename leaves its temporary file; the next start removes it (a link there is
// removed as a link, its target untouched), so saving goes on.
TEST_F(ProfManagerTest, ALeftoverTemporaryIsRemovedAtTheNextStart) {
    const fs::path victim = _persistent.path() / "victim";
    ASSERT_TRUE(engine::File::WriteAllText(victim, "not the game's"));
    const std::function<void()> leftovers[] = {
        [&] { WriteRaw(SaveDir() / "gameProgress.tmp", "half a reco"); },
        [&] { fs::create_symlink(victim, SaveDir() / "gameProgress.tmp"); },
    };
    // The second round relies on the first one having cleared the temporary name, because
    // create_symlink throws when the name is taken.
    for (const auto& leave : leftovers) {
        fs::create_directories(SaveDir());
        leave();
        prof().Initialize();
        EXPECT_FALSE(engine::File::Occupied(SaveDir() / "gameProgress.tmp"));
        prof().DataGameProgress.MechanicPassCount = 6;
        EXPECT_TRUE(prof().Save());
        EXPECT_EQ(ReadBack().MechanicPassCount, 6);
    }
    EXPECT_EQ(*engine::File::ReadAllText(victim), "not the game's");
    EXPECT_EQ(_log.Problems(), 0);
}

// A link planted at the temporary name while the game runs is never written through: the profile stays
// in memory, the failure is said once, and saving resumes once the name is free.
TEST_F(ProfManagerTest, ALinkAtTheTemporaryNameKeepsTheProfileInMemory) {
    const fs::path victim = _persistent.path() / "victim";
    ASSERT_TRUE(engine::File::WriteAllText(victim, "not the game's"));
    prof().Initialize();
    fs::create_symlink(victim, SaveDir() / "gameProgress.tmp");
    _log.Clear();
    // Three saves fail in a row with pass counts 2, 3 and 4, but the log may hold one error in
    // total, not one for each attempt.
    for (int pass = 2; pass <= 4; ++pass) {
        prof().DataGameProgress.MechanicPassCount = pass;
        EXPECT_FALSE(prof().Save());
    }
    EXPECT_EQ(_log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(*engine::File::ReadAllText(victim), "not the game's");
    ExpectFresh(ReadBack());  // the last good file
    // Removes the link and not its target. The next save then writes the newest value held in
    // memory, which is 4.
    fs::remove(SaveDir() / "gameProgress.tmp");
    EXPECT_TRUE(prof().Save());
    EXPECT_EQ(ReadBack().MechanicPassCount, 4);
}

// Counters read from a file are held to their range, and the pass count never steps past its limits.
TEST_F(ProfManagerTest, LoadedCountersAreRangeCheckedAndNeverOverflow) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t pass, index, wantPass, wantIndex;
        bool warned;
    };
    // The largest values are legal and stay. A pass count below 1 becomes 1 and an index below 0
    // becomes 0, so {0, -1} loads as {1, 0}.
    const Case cases[] = {{kMax, kMax, kMax, kMax, false},
                          {kMin, kMin, 1, 0, true},
                          {0, -1, 1, 0, true},
                          {40, 5, 40, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pass);
        UserData saved;
        saved.MechanicPassCount = c.pass;
        saved.IndexOfCurrectMechanicPlayed = c.index;
        saved.CheckSavedNullability();
        fs::create_directories(SaveDir());
        ASSERT_TRUE(BinarySerializer::Serialize(std::any(saved), ProfileFile().string()));
        _log.Clear();
        prof().Initialize();
        auto& data = prof().DataGameProgress;
        EXPECT_EQ(data.MechanicPassCount, c.wantPass);
        EXPECT_EQ(data.IndexOfCurrectMechanicPlayed, c.wantIndex);
        // One warning covers the record even when both counters were out of range.
        EXPECT_EQ(_log.Count(engine::LogType::Warning), c.warned ? 1 : 0);
        // Widened before adding 1: for the largest index the level shown is 2147483648, which does
        // not fit in 32 bits.
        EXPECT_TRUE(_log.Contains("Profile loaded: level " +
                                  std::to_string(static_cast<std::int64_t>(c.wantIndex) + 1) +
                                  " of the list"));
    }
    auto& data = prof().DataGameProgress;
    // Steps at both ends of the range have no effect, neither up from the maximum nor down from 1;
    // the last step, from 1 to 2, shows that ordinary steps still count.
    data.MechanicPassCount = kMax;
    data.StepPassCount(1);
    EXPECT_EQ(data.MechanicPassCount, kMax);
    data.MechanicPassCount = 1;
    data.StepPassCount(-1);
    EXPECT_EQ(data.MechanicPassCount, 1);
    data.StepPassCount(1);
    EXPECT_EQ(data.MechanicPassCount, 2);
}

}  // namespace
