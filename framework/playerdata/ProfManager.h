#pragma once
#include <string>

#include "foundation/utils/singletons/SingletonEObject.h"
#include "framework/playerdata/UserData.h"

namespace HyperFramework::PlayerData {

// Owns the player profile: "Save/gameProgress" under the persistent data directory, rewritten whole on
// every change. Whatever cannot be read at that name (a damaged file, a folder, a link) is kept aside as
// "gameProgress.corrupt" (".corrupt.2", ... when earlier copies are there) and the game goes on with a
// fresh record.
class ProfManager : public Tolvic::Utils::Singletons::SingletonEObject<ProfManager> {
public:
    ProfManager();

    UserData DataGameProgress;

    // Finds the profile directory under the persistent data directory and loads or creates the profile.
    void Initialize();
    // Writes the whole record; false (with an error line) when it could not be written.
    bool Save();
    // Empties every bucket and saves.
    void ResetSavedData();
    // Deletes the file and starts again from a fresh record, which is written at once.
    void KillSavedData();

    const std::string& pathDir() const { return _pathDir; }
    const std::string& pathFile() const { return _pathFile; }

private:
    void LoadSavedData();
    void StartFresh();
    void KeepAside(const std::string& why);

    std::string _pathDir;
    std::string _pathFile;
    bool _saveFailing = false;
};

}  // namespace HyperFramework::PlayerData
