/*
 * Names the buckets of saved content and lists them in an array, so that code such as
 * UserData::CheckSavedNullability can visit each one.
 */
#pragma once
#include <cstdint>

// Profile buckets; the numbers are stored in the profile file and never change.
enum class UserDataSaved : std::int32_t {
    GameContent = 0,
    BonusLvlData = 1,
    UnitParts = 2,
    CompletedEnemy = 3,
    AvailableEggs = 4,
    SequenceOpeningPets = 5,
    SequenceOpeningTentaclesSkins = 6,
    SequencePartAvailableTentaclesSkins = 7,
    PlayerBodyParts = 8,
    MergeParts = 9,
    NewMergeParts = 10,
};

// The array is kept by hand beside the enum: a bucket added above must be added here too, or a
// reset profile will lack its list.
inline constexpr UserDataSaved kUserDataSavedAll[] = {
    UserDataSaved::GameContent,
    UserDataSaved::BonusLvlData,
    UserDataSaved::UnitParts,
    UserDataSaved::CompletedEnemy,
    UserDataSaved::AvailableEggs,
    UserDataSaved::SequenceOpeningPets,
    UserDataSaved::SequenceOpeningTentaclesSkins,
    UserDataSaved::SequencePartAvailableTentaclesSkins,
    UserDataSaved::PlayerBodyParts,
    UserDataSaved::MergeParts,
    UserDataSaved::NewMergeParts,
};
