#pragma once
#include <cstdint>
#include <map>

#include "engine/storage/ObjectGraph.h"
#include "framework/playerdata/UserDataSaved.h"

namespace HyperFramework::PlayerData {

// The player profile: level progress and the saved game content, one list of boxed values per bucket.
// Writers take a bucket's list, change it and call ProfManager::Save at once.
class UserData {
public:
    bool TutorialPassed = false;
    std::int32_t MechanicPassCount = 1;  // levels passed plus one
    bool ScenarioRandomizer = false;     // the first full pass of the level list is done
    std::int32_t IndexOfCurrectMechanicPlayed = 0;
    std::map<UserDataSaved, engine::AnyList> SavedData;

    // Raises (direction >= 0) or lowers the pass count by one, never past its range of 1 to the largest
    // 32-bit count.
    void StepPassCount(int direction);
    // Brings counters read from a file into their range; false (nothing changed) when they were in it.
    bool ClampLoadedCounters();

    // Empties every bucket and creates all of them again.
    void FactoryResetData();
    // Adds an empty list for every bucket this record lacks.
    void CheckSavedNullability();
    void ResetNonSerializedData() {}

    template <class V>
    void Fields(V& v) {
        v("TutorialPassed", TutorialPassed);
        v("MechanicPassCount", MechanicPassCount);
        v("ScenarioRandomizer", ScenarioRandomizer);
        v("IndexOfCurrectMechanicPlayed", IndexOfCurrectMechanicPlayed);
        v("SavedData", SavedData);
    }

    // The value kinds the profile file may hold of its own; idempotent.
    static void RegisterGraphTypes();
};

}  // namespace HyperFramework::PlayerData
