/*
 * Loads the player profile at start-up and writes it back on request. Initialize fixes the folder,
 * then LoadSavedData fixes the file path, reads the record and either adopts it or starts fresh,
 * so Initialize has to run before Save can write anything. A fresh start is written at once
 * through ResetSavedData. DataGameProgress is the single in-memory record that loading replaces
 * and saving encodes whole.
 */
#include "framework/playerdata/ProfManager.h"

#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/FileSystem.h"
#include "framework/playerdata/BinarySerializer.h"

namespace HyperFramework::PlayerData {

// The record and enum types must be registered before the first load or save, since the serializer
// builds only types it knows.
ProfManager::ProfManager() {
    UserData::RegisterGraphTypes();
}

void ProfManager::Initialize() {
    _pathDir = engine::Application::persistentDataPath().string() + "/Save";
    engine::Debug::Log("Profile folder: {0}", _pathDir);
    // A new initialisation may report its first failed save again.
    _saveFailing = false;
    LoadSavedData();
}

void ProfManager::LoadSavedData() {
    if (!engine::Directory::Exists(_pathDir) && !engine::Directory::CreateDirectory(_pathDir))
        engine::Debug::LogError("Profile: cannot create {0}: {1}", _pathDir, engine::File::lastError());
    _pathFile = engine::Path::Combine(_pathDir, "gameProgress");
    // A save killed before its rename leaves its temporary file, which would block every later save.
    if (engine::File::RemoveLeftoverTemporary(_pathFile))
        engine::Debug::Log("Profile: removed the temporary file of an interrupted save beside {0}",
                           _pathFile);

    DeserializeResult result = BinarySerializer::Deserialize(_pathFile);
    switch (result.Type) {
        case DeserializeResultType::FileNotFound:
            StartFresh();
            break;
        // An empty file holds nothing to preserve, so it is deleted instead of being kept aside.
        case DeserializeResultType::FileEmpty:
            engine::File::Delete(_pathFile);
            StartFresh();
            break;
        case DeserializeResultType::Success:
            // The file may decode well and still hold another type; the cast then gives null, and
            // the case falls through to be treated as corrupt with its own reason.
            if (auto* record = std::any_cast<UserData>(&result.Data)) {
                DataGameProgress = std::move(*record);
                // The corrected counters live in memory only until the next Save.
                if (DataGameProgress.ClampLoadedCounters())
                    engine::Debug::LogWarning(
                        "Profile {0}: a pass count below 1 or a level position below 0 was read; such a "
                        "counter starts again from its first value",
                        _pathFile);
                // A continued profile says so, as a new one does with its first save.
                engine::Debug::Log(
                    "Profile loaded: level {0} of the list, pass {1}",
                    static_cast<std::int64_t>(DataGameProgress.IndexOfCurrectMechanicPlayed) + 1,
                    DataGameProgress.MechanicPassCount);
                break;
            }
            result.Error = "it holds no player profile record";
            [[fallthrough]];
        case DeserializeResultType::Corrupt:
            KeepAside(result.Error);
            StartFresh();
            break;
    }
}

void ProfManager::KeepAside(const std::string& why) {
    // Never overwrite what the player owns: the unreadable file stays beside, every copy under its own
    // name.
    if (const auto aside = engine::File::KeepCorrupt(_pathFile))
        engine::Debug::LogError("Profile {0} cannot be read ({1}); kept as {2}, starting fresh", _pathFile,
                                why, aside->filename().string());
    else
        engine::Debug::LogError("Profile {0} cannot be read ({1}) nor moved aside ({2}); starting fresh",
                                _pathFile, why, engine::File::lastError());
}

// The whole record is replaced first because ResetSavedData empties only the buckets and would
// leave the old pass count and level index in place.
void ProfManager::StartFresh() {
    DataGameProgress = UserData();
    ResetSavedData();
}

bool ProfManager::Save() {
    engine::Debug::Log("********************** DATA SAVED ");
    // The path is set only by LoadSavedData, so an empty one means Initialize has not run yet.
    if (_pathFile.empty()) {
        engine::Debug::LogWarning("Profile: save before the profile was initialised; nothing written");
        return false;
    }
    std::string error;
    if (!BinarySerializer::Serialize(std::any(DataGameProgress), _pathFile, &error)) {
        // Said once while saves keep failing; the record stays in memory and the next save tries again.
        if (!_saveFailing)
            engine::Debug::LogError("Profile {0} not saved: {1}; the profile is kept in memory", _pathFile,
                                    error);
        // Three failed saves in a row log one error; a success clears the flag, and the next
        // failure is logged again.
        _saveFailing = true;
        return false;
    }
    _saveFailing = false;
    return true;
}

// Progress counters and flags keep their values here; only SavedData is emptied.
void ProfManager::ResetSavedData() {
    DataGameProgress.FactoryResetData();
    Save();
}

// Before initialisation there is no path to delete; the record in memory is still reset, and Save
// warns and writes nothing.
void ProfManager::KillSavedData() {
    if (!_pathFile.empty() && !engine::File::Delete(_pathFile))
        engine::Debug::LogError("Profile: {0}", engine::File::lastError());
    DataGameProgress = UserData();
    ResetSavedData();
}

}  // namespace HyperFramework::PlayerData
