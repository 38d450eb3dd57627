// The lobby's four grids: their prices, and the merge levels each sells through with the reward
// behind each level's lock cell. Edit the table, then run gorvane_datagen.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/datagen/GeneratedFile.h"

namespace datagen {

namespace {

using Json = nlohmann::ordered_json;

// One merge level of a grid. In the table each grid ends with a level whose reward is nullptr, and
// such a level's lockCell of 0 is a filler that never reaches the JSON.
struct Level {
    std::vector<const char*> sequence;  // EnemyType members, sold in order
    // Only nullptr drops the lock. The string "None" is not null, so a level with it still gets a
    // reward path and a lock cell.
    const char* reward;                 // EnemyType member of the reward behind the lock; nullptr: none
    int lockCell;                       // index of the lock's cell in the grid
};

struct Grid {
    // Also the placement's name, and so part of each "@Grids/..." reference to the grid and its
    // cells.
    const char* type;  // GridType member
    int unlockCost;    // Plants and Necromancy take theirs from the remote configuration
    std::vector<int> upgradeCosts;
    bool useTutorial;
    const char* present;  // EnemyType member of the present in the first cell; nullptr: none
    std::vector<Level> levels;
};

// clang-format off
const std::vector<Grid> kGrids = {
    {"Monster", 10, {10, 20, 30}, false, nullptr, {
        {{"Hander", "Grubnik", "Grubnik", "Spider", "Hander", "Spider"}, "None", 15},
        {{"Grubnik", "Hander", "Spider", "Grubnik", "Hander", "Spider", "None", "Grubnik"}, "Spider", 14},
        {{"Spider", "Hander", "Grubnik", "None", "Spider", "Hander", "Grubnik", "Spider"}, "Hander", 13},
        {{"Grubnik", "Hander", "Spider", "None"}, nullptr, 0},
    }},
    {"Mechanical", 15, {15, 25, 40}, true, "Minigun", {
        {{"Minigun", "Jetpack", "Jetpack", "Rocket", "Speaker", "Minigun"}, "Rocket", 15},
        {{"Rocket", "Speaker", "Minigun", "Jetpack", "Rocket", "Speaker", "Minigun", "Jetpack"}, "Speaker", 14},
        {{"Jetpack", "Rocket", "Minigun", "Speaker"}, nullptr, 0},
    }},
    {"Plants", 20, {20, 30, 45}, false, nullptr, {
        {{"Bat", "Bat", "Bat", "Bat"}, "Bat", 15},
        {{"Bat", "Bat"}, nullptr, 0},
    }},
    {"Necromancy", 25, {25, 35, 50}, false, nullptr, {
        {{"Skull", "Coffin", "Skull", "VoodooDoll", "KlevetsBoomerang", "TailSkeleton"}, "WingsSkeleton", 15},
        {{"Coffin", "KlevetsBoomerang", "Skull", "TailSkeleton", "VoodooDoll", "WingsSkeleton", "Skull", "Coffin"},
         "KlevetsBoomerang", 14},
        {{"Skull", "Coffin", "KlevetsBoomerang", "TailSkeleton", "VoodooDoll", "WingsSkeleton"}, nullptr, 0},
    }},
};
// clang-format on

constexpr float kGridSpacing = 12.5f;

// "Spider" gives "Merge/Items/Spider/Spider_1".
std::string FirstLevelItem(const char* family) {
    return std::string("Merge/Items/") + family + "/" + family + "_1";
}

// Cell 15 of Monster gives "@Grids/Monster/Cell15:Gorvane::Merge::Cell". The index is not checked
// here, and the placement adds no cells of its own to match it.
std::string CellRef(const Grid& g, int index) {
    return std::string("@Grids/") + g.type + "/Cell" + std::to_string(index) + ":Gorvane::Merge::Cell";
}

// Braced pairs that each start with a string become a JSON object, so callers can pass `fields` as
// a plain list of pairs. Grids() uses the same shape for a component.
Json Override(const char* type, Json fields) {
    return {{"type", type}, {"fields", std::move(fields)}};
}

Json GridPlacement(const Grid& g, int index) {
    Json levels = Json::array();
    for (const Level& l : g.levels) {
        Json level = {{"ItemsSequnce", l.sequence}};
        // Without a reward both keys are left out, not written as null.
        if (l.reward) {
            level["RewardItem"] = FirstLevelItem(l.reward);
            level["LockCell"] = CellRef(g, l.lockCell);
        }
        levels.push_back(level);
    }
    Json items = {{"_mergeLevels", levels}};
    // The three present keys go together: a grid without a present gets none of them, not even a
    // false `_present`.
    if (g.present) {
        items["_present"] = true;
        items["_presentItem"] = FirstLevelItem(g.present);
        items["_presentCell"] = CellRef(g, 0);
    }
    // Grids line up towards negative x, so index 3 stands at -37.5. Subtracting from 0.0f keeps
    // the first at plain 0.0, where a negated product would give -0.0 and print its sign. `_type`
    // goes to two components, both from g.type so that they agree.
    return {
        {"template", "Merge/Grid"},
        {"name", g.type},
        {"transform", {{"position", {0.0f - kGridSpacing * static_cast<float>(index), 0, 0}}}},
        {"overrides", Json::array({Override("Gorvane::Merge::MergeGrid", {{"_type", g.type},
                                                                          {"_unlockGridCost", g.unlockCost},
                                                                          {"_upgradeCosts", g.upgradeCosts},
                                                                          {"_useTutorial", g.useTutorial}}),
                                   Override("Gorvane::Merge::MergeGridStateManager", {{"_type", g.type}}),
                                   Override("Gorvane::Merge::ItemsManager", items)})}};
}

Json Grids() {
    Json refs = Json::array();
    Json children = Json::array();
    // One loop fills both lists, so entry i of `_grids` refers to child i, and the order of kGrids
    // sets both the order and the positions.
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
        refs.push_back(std::string("@Grids/") + kGrids[i].type + ":Gorvane::Merge::MergeGrid");
        children.push_back(GridPlacement(kGrids[i], static_cast<int>(i)));
    }
    Json manager = {{"_gridsData", "Merge/SwitcherData"},
                    {"_grids", refs},
                    {"_lockMatrial", "Merge/Materials/ItemDimmed"},
                    {"_defaultCellMaterial", "Merge/Materials/Cell"},
                    {"_lockCellMaterial", "Merge/Materials/CellLocked"},
                    {"_switchDuration", 0.5}};
    // This name is the root of the "@Grids/" paths built above and in CellRef(); change them
    // together.
    return {{"name", "Grids"},
            {"transform", {{"position", {0, 0, -2.5}}}},
            {"components", Json::array({Override("Gorvane::Merge::GridsManager", manager)})},
            {"children", children}};
}

}  // namespace

// Returns the text without writing it to disk. The ordered JSON type keeps keys in insertion
// order, so reordering fields above changes the generated file.
std::vector<GeneratedFile> LobbyGrids() {
    return {{"resources/Merge/Grids.json", Grids().dump(2) + "\n"}};
}

}  // namespace datagen
