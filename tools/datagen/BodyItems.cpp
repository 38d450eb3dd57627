// The body items of the merge lobby: one template per family and merge level, the item table that
// lists them and the pool of items a level may drop. Edit the table, then run gorvane_datagen.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/datagen/GeneratedFile.h"

namespace datagen {

namespace {

using Json = nlohmann::ordered_json;

struct Family {
    const char* type;  // EnemyType member
    const char* grid;  // GridType member
    const char* slot;  // PlayerItemType member
    int levels;
    int healthPerLevel;  // extra hero health of level n: healthPerLevel * (n + 1)
    const char* spellName;
    const char* description;
};

// clang-format off
constexpr Family kFamilies[] = {
    {"None",             "Monster",    "Back",  6, 0,  "Tentacles",      "More tentacles seize and eat more people."},
    {"Grubnik",          "Monster",    "Head",  8, 10, "Grubnik Laser",  "The eyes burn the nearest enemy."},
    {"Hander",           "Monster",    "Hands", 8, 10, "Flying Hands",   "Fists circle the monster and hit what they touch."},
    {"Spider",           "Monster",    "Legs",  8, 10, "Spider Pets",    "Small spiders run at the enemies."},
    {"Jetpack",          "Mechanical", "Back",  8, 10, "Jetpack",        "The flame ring hurts enemies close by."},
    {"Rocket",           "Mechanical", "Back",  8, 10, "Rockets",        "Rockets fly at the enemies."},
    {"Minigun",          "Mechanical", "Hands", 8, 10, "Minigun",        "A stream of bullets at the target."},
    {"Speaker",          "Mechanical", "Head",  8, 10, "Speaker Wave",   "A sound wave pushes and hurts."},
    {"Bat",              "Plants",     "Head",  8, 10, "Bat",            "A bat bites the enemies."},
    {"Coffin",           "Necromancy", "Back",  8, 10, "Coffin",         "Bones fan out from the coffin."},
    {"KlevetsBoomerang", "Necromancy", "Hands", 8, 10, "Scythes",        "Scythes fly out and come back."},
    {"Skull",            "Necromancy", "Head",  8, 10, "Skull Spiral",   "A skull sweeps the ground."},
    {"TailSkeleton",     "Necromancy", "Legs",  8, 10, "Tail Strike",    "The bone tail strikes the target."},
    {"VoodooDoll",       "Necromancy", "Hands", 8, 10, "Voodoo Doll",    "The doll hurts the enemy it mirrors."},
    {"WingsSkeleton",    "Necromancy", "Back",  8, 10, "Bone Wings",     "The wings shield the monster."},
};
// clang-format on

constexpr const char* kItemsFolder = "resources/Merge/Items";
constexpr const char* kItemBase = "Merge/BodyItem";

std::string ItemPath(const Family& f, int level) {
    return std::string("Merge/Items/") + f.type + "/" + f.type + "_" + std::to_string(level + 1);
}

std::string Text(const Json& j) {
    return j.dump(2) + "\n";
}

Json ItemTemplate(const Family& f, int level) {
    Json info = {{"SpellName", f.spellName},
                 {"Description", f.description},
                 {"NameOfValue", "DAMAGE"},
                 {"PreviousValue", std::to_string(level * 5)},
                 {"CurrentValue", std::to_string(level * 5 + 5)}};
    Json fields = {{"_gridType", f.grid}, {"_useHint", true},     {"_playerItemType", f.slot},
                   {"_type", f.type},     {"_levelMerge", level}, {"_info", info}};
    return {{"template", kItemBase},
            {"name", std::string(f.type) + "_" + std::to_string(level + 1)},
            {"overrides", Json::array({{{"type", "Gorvane::Merge::BodyItem"}, {"fields", fields}}})}};
}

Json ItemTable() {
    Json rows = Json::array();
    for (const Family& f : kFamilies) {
        Json levels = Json::array();
        for (int level = 0; level < f.levels; ++level)
            levels.push_back(
                {{"Item", ItemPath(f, level)}, {"AdditionalHealthValue", f.healthPerLevel * (level + 1)}});
        rows.push_back({{"ItemsType", f.type}, {"ItemsData", levels}});
    }
    return {{"type", "Gorvane::Merge::BodyItemsData"}, {"fields", {{"Data", rows}}}};
}

Json DropPool() {
    // One group per grid, each with the first level of its families (the tentacles are never dropped).
    Json groups = Json::array();
    for (const char* grid : {"Monster", "Mechanical", "Plants", "Necromancy"}) {
        Json items = Json::array();
        for (const Family& f : kFamilies)
            if (std::string(f.grid) == grid && std::string(f.type) != "None") items.push_back(ItemPath(f, 0));
        groups.push_back({{"Items", items}});
    }
    return {{"type", "Gorvane::Merge::BodyItemsDataPool"}, {"fields", {{"Data", groups}}}};
}

}  // namespace

std::vector<GeneratedFile> BodyItems() {
    std::vector<GeneratedFile> files;
    for (const Family& f : kFamilies)
        for (int level = 0; level < f.levels; ++level)
            files.push_back({"resources/" + ItemPath(f, level) + ".json", Text(ItemTemplate(f, level))});
    files.push_back({"resources/Merge/BodyItemsData.json", Text(ItemTable())});
    files.push_back({"resources/Merge/BodyItemsDataPool.json", Text(DropPool())});
    return files;
}

std::vector<std::string> BodyItemsFolders() {
    return {kItemsFolder};
}

}  // namespace datagen
