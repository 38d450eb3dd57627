/*
 * Keeps the profile record within its rules: the pass count stays at 1 or more, the level index at
 * 0 or more, and a reset leaves an empty list in every bucket.
 */
#include "framework/playerdata/UserData.h"

#include <limits>

#include "engine/storage/ObjectGraph.h"

namespace HyperFramework::PlayerData {

void UserData::StepPassCount(int direction) {
    if (direction >= 0) {
        if (MechanicPassCount < std::numeric_limits<std::int32_t>::max()) ++MechanicPassCount;
    } else if (MechanicPassCount > 1) {
        --MechanicPassCount;
    }
}

// A file with pass count 0 and index -3 comes out as 1 and 0 and returns true. There is no upper
// check against the length of the level list.
bool UserData::ClampLoadedCounters() {
    bool changed = false;
    if (MechanicPassCount < 1) {
        MechanicPassCount = 1;
        changed = true;
    }
    if (IndexOfCurrectMechanicPlayed < 0) {
        IndexOfCurrectMechanicPlayed = 0;
        changed = true;
    }
    return changed;
}

void UserData::FactoryResetData() {
    SavedData.clear();
    CheckSavedNullability();
}

void UserData::CheckSavedNullability() {
    // try_emplace leaves a bucket that already exists untouched, contents included.
    for (UserDataSaved key : kUserDataSavedAll)
        SavedData.try_emplace(key);
}

void UserData::RegisterGraphTypes() {
    engine::RegisterGraphEnum<UserDataSaved>("UserDataSaved");
    engine::RegisterGraphRecord<UserData>("HyperFramework.PlayerData.UserData");
}

}  // namespace HyperFramework::PlayerData
