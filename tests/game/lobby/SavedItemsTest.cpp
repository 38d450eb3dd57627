/*
 * Fills the profile's buckets, writes them to a file, reads them back and compares. A bucket is a
 * list of std::any, so a record has to return with its type as well as its value: reading it as
 * another type throws. SaveAndReload() wipes the record in memory between the two halves, which
 * makes the file the source of what is checked afterwards.
 */
#include "game/lobby/SavedItems.h"

#include <any>
#include <filesystem>

#include "engine/storage/FileSystem.h"
#include "engine/storage/ObjectGraph.h"
#include "framework/playerdata/ProfManager.h"
#include "game/GameTypes.h"
#include "tests/support/EngineTest.h"

namespace {

using Gorvane::Merge::GridType;
using Gorvane::Merge::SavedBodyPart;
using Gorvane::Merge::SavedMergePart;
using Gorvane::Merge::SavedNewMergePart;
using HyperFramework::PlayerData::ProfManager;
using HyperFramework::PlayerData::UserData;

// The body's and the lobby's buckets hold records keyed by the game's own enumerations; the profile
// must write and read them back, with the counters beside them.
class SavedItemsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before Initialize, the call that loads the file, so that the types are known
        // by the time records are read.
        RegisterAllTypes();
        prof().Initialize();
    }
    static ProfManager& prof() { return ProfManager::Instance(); }
    // operator[] adds a missing bucket, which suits filling. The checks use at(), where a bucket
    // lost on the way throws instead of looking empty.
    static engine::AnyList& Bucket(UserDataSaved key) { return prof().DataGameProgress.SavedData[key]; }
    // Saves, forgets the record and loads the file again.
    static void SaveAndReload() {
        ASSERT_TRUE(prof().Save());
        // Without this reset the old values would still be there if the load did nothing, and the
        // checks would pass. The object is assigned in place, so a reference to DataGameProgress
        // taken earlier sees the loaded data.
        prof().DataGameProgress = UserData();
        prof().Initialize();
    }
    template <class T>
    static const T& At(UserDataSaved key, std::size_t i) {
        // The cast to a reference copies nothing and throws bad_any_cast unless the stored type is
        // exactly T. The result points into the bucket, so don't keep it across a reload.
        return std::any_cast<const T&>(prof().DataGameProgress.SavedData.at(key).at(i));
    }
};

TEST_F(SavedItemsTest, EveryItemBucketRoundTripsWithTheGamesOwnTypes) {
    auto& data = prof().DataGameProgress;
    data.MechanicPassCount = 40;
    data.IndexOfCurrectMechanicPlayed = 5;
    Bucket(UserDataSaved::PlayerBodyParts) = {std::any(SavedBodyPart{{EnemyType::Hander, 2}}),
                                              std::any(SavedBodyPart{{EnemyType::WingsSkeleton, 0}})};
    // Read from the outside in: grid, cell number, family, level. The first record puts None at
    // level 4 in cell 3 of Monster. The NewMergeParts records have no cell number.
    Bucket(UserDataSaved::MergeParts) = {
        std::any(SavedMergePart{{GridType::Monster, {{3, {{EnemyType::None, 4}}}}}}),
        std::any(SavedMergePart{{GridType::Necromancy, {{11, {{EnemyType::Skull, 1}}}}}})};
    Bucket(UserDataSaved::NewMergeParts) = {
        std::any(SavedNewMergePart{{GridType::Plants, {{EnemyType::Spider, 0}}}})};
    SaveAndReload();

    EXPECT_EQ(data.MechanicPassCount, 40);
    EXPECT_EQ(data.IndexOfCurrectMechanicPlayed, 5);
    ASSERT_EQ(data.SavedData.at(UserDataSaved::PlayerBodyParts).size(), 2u);
    EXPECT_EQ(At<SavedBodyPart>(UserDataSaved::PlayerBodyParts, 0), (SavedBodyPart{{EnemyType::Hander, 2}}));
    EXPECT_EQ(At<SavedBodyPart>(UserDataSaved::PlayerBodyParts, 1),
              (SavedBodyPart{{EnemyType::WingsSkeleton, 0}}));
    ASSERT_EQ(data.SavedData.at(UserDataSaved::MergeParts).size(), 2u);
    EXPECT_EQ(At<SavedMergePart>(UserDataSaved::MergeParts, 1),
              (SavedMergePart{{GridType::Necromancy, {{11, {{EnemyType::Skull, 1}}}}}}));
    EXPECT_EQ(At<SavedNewMergePart>(UserDataSaved::NewMergeParts, 0),
              (SavedNewMergePart{{GridType::Plants, {{EnemyType::Spider, 0}}}}));
    EXPECT_EQ(_log.Problems(), 0);
}

// The same records built from boxed maps (keys boxed as the game's enumerations) load just as well.
TEST_F(SavedItemsTest, BoxedMapsKeyedByTheGamesEnumerationsRoundTrip) {
    const engine::AnyMap item{{std::any(EnemyType::Rocket), std::any(3)}};
    const engine::AnyMap cell{{std::any(7), std::any(item)}};
    // The same item map is stored at three depths: bare, under a cell within a grid, and directly
    // under a grid.
    Bucket(UserDataSaved::PlayerBodyParts) = {std::any(item)};
    Bucket(UserDataSaved::MergeParts) = {
        std::any(engine::AnyMap{{std::any(GridType::Mechanical), std::any(cell)}})};
    Bucket(UserDataSaved::NewMergeParts) = {
        std::any(engine::AnyMap{{std::any(GridType::Necromancy), std::any(item)}})};
    SaveAndReload();

    // What went in as an AnyMap comes back as one. Look-ups box the key as it was boxed on
    // writing, the cell number as a plain int.
    const auto& body = At<engine::AnyMap>(UserDataSaved::PlayerBodyParts, 0);
    EXPECT_EQ(std::any_cast<int>(body.at(std::any(EnemyType::Rocket))), 3);
    const auto& grids = At<engine::AnyMap>(UserDataSaved::MergeParts, 0);
    const auto& cells = std::any_cast<const engine::AnyMap&>(grids.at(std::any(GridType::Mechanical)));
    const auto& backItem = std::any_cast<const engine::AnyMap&>(cells.at(std::any(7)));
    EXPECT_EQ(std::any_cast<int>(backItem.at(std::any(EnemyType::Rocket))), 3);
    const auto& won = At<engine::AnyMap>(UserDataSaved::NewMergeParts, 0);
    EXPECT_TRUE(won.contains(std::any(GridType::Necromancy)));
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
