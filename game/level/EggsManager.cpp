/*
 * Keeps a per-level flag in the player prefs; Init must set the level index first, because both
 * saving and reading build their key from it.
 */
#include "game/level/EggsManager.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace Gorvane {

void EggsManager::Init(engine::Ptr<Level::LevelManager> levelManager, int levelIndex) {
    _levelManager = levelManager;
    _levelIndex = levelIndex;
}

void EggsManager::SaveProgress() const {
    engine::PlayerPrefs::SetInt(Key(), 1);
}

int EggsManager::GetSaveStatus() const {
    const std::string key = Key();
    // Reading therefore writes once.
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    return engine::PlayerPrefs::GetInt(key, 0);
}

}  // namespace Gorvane
