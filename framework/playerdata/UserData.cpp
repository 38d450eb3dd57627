#include "framework/playerdata/UserData.h"

#include "engine/storage/ObjectGraphTypes.h"

namespace HyperFramework::PlayerData {

void UserData::FactoryResetData() {
    SavedData.clear();
    CheckSavedNullability();
}

void UserData::CheckSavedNullability() {
    for (UserDataSaved key : kUserDataSavedAll)
        SavedData.try_emplace(key);
}

void UserData::RegisterGraphTypes() {
    engine::RegisterGraphEnum<UserDataSaved>("UserDataSaved");
    engine::RegisterGraphRecord<UserData>("HyperFramework.PlayerData.UserData");
}

}  // namespace HyperFramework::PlayerData
