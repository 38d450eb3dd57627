#pragma once
// Advert placements the game asks the publisher's SDK for, spelled as the publisher knows them.
namespace Gorvane::UI::AdPlacements {

inline constexpr const char* kRebornPlayer = "reborn_player";
inline constexpr const char* kMultiplyCoins = "multyply_coins";
inline constexpr const char* kFreeBodyItem = "free_body_item";
inline constexpr const char* kFreeBodyItemAfterMergeLevelUp = "free_body_item_after_merge_level_up";
inline constexpr const char* kContinueWithAdvert = "place";
inline constexpr const char* kNextLevel = "next_level";
inline constexpr const char* kLevelPassed = "levelPassed";

}  // namespace Gorvane::UI::AdPlacements
