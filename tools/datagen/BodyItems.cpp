// The body items of the merge lobby: one template per family and merge level, the item table that
// lists them and the pool of items a level may drop. Edit the table, then run gorvane_datagen.
#include <iterator>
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

// How a family dresses the hero: its parts re-skin the slot's model or hang at the slot's anchors (one
// part per skin slot of its body slot); some anchored parts act on their own, some change the body's
// idle pose. The spell template each merge level brings (none: the item brings no spell).
struct FamilyLook {
    const char* setup;     // SetupBodyPartType member; the tentacles item has no parts
    const char* separate;  // ASeparatePart component of an anchored part, or none
    float idleOverride;    // the body's idle blend while the part is on; 0: unchanged
    const char* spell;     // spell template, the same at every level, or none
    const char* gun;       // component of an anchored part that fires from its "Muzzle" child, or none
    const char* launcher;  // slot component hung under each anchored part for the spell, or none
    int sides;             // slots per part: two stand right and left
};

constexpr const char* kRocketSlot = "Gorvane::Unit::MainHero::RocketMissleLauncher";
constexpr const char* kScytheSlot = "Gorvane::Unit::MainHero::ScytheLauncher";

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

// In the order of kFamilies.
constexpr FamilyLook kLooks[] = {
    {nullptr,    nullptr,                                0,    nullptr,                      nullptr,                                nullptr,     0},
    {"Reskin",   nullptr,                                0,    "Hero/Spells/GrubnikLaser",   nullptr,                                nullptr,     0},
    {"Reskin",   nullptr,                                0,    "Hero/Spells/FlyingHands",    nullptr,                                nullptr,     0},
    {"Reskin",   nullptr,                                0,    "Hero/Spells/SpiderSpell",    nullptr,                                nullptr,     0},
    {"Override", "Gorvane::Unit::MainHero::JetpackPart", 2,    "Hero/Spells/JetpackArea",    nullptr,                                nullptr,     0},
    {"Override", "Gorvane::Unit::MainHero::RocketPart",  0,    "Hero/Spells/RocketLauncher", nullptr,                                kRocketSlot, 2},
    {"Override", nullptr,                                0,    "Hero/Spells/Minigun",        "Gorvane::Unit::MainHero::MinigunPart", nullptr,     0},
    {"Override", nullptr,                                0,    "Hero/Spells/SpeakerWave",    nullptr,                                nullptr,     0},
    {"Reskin",   nullptr,                                0,    nullptr,                      nullptr,                                nullptr,     0},
    {"Override", nullptr,                                0,    "Hero/Spells/BonesAttack",    nullptr,                                nullptr,     0},
    {"Override", nullptr,                                0,    "Hero/Spells/ScytheSpell",    nullptr,                                kScytheSlot, 1},
    {"Override", nullptr,                                0,    "Hero/Spells/SpiralDamage",   nullptr,                                nullptr,     0},
    {"Reskin",   nullptr,                                0,    "Hero/Spells/TailAttack",     nullptr,                                nullptr,     0},
    {"Reskin",   nullptr,                                0,    nullptr,                      nullptr,                                nullptr,     0},
    {"Override", nullptr,                                1.5f, nullptr,                      nullptr,                                nullptr,     0},
};
// clang-format on
static_assert(std::size(kLooks) == std::size(kFamilies), "one look per family");

constexpr const char* kItemsFolder = "resources/Merge/Items";
constexpr const char* kPartsFolder = "resources/Hero/Parts";
constexpr const char* kItemBase = "Merge/BodyItem";
constexpr const char* kPartMaterial = "Hero/Materials/Part";

const FamilyLook& LookOf(const Family& f) {
    return kLooks[&f - kFamilies];
}

// The skin slots of a body slot, each with the bones of the hero's rig its skins bind to.
struct SkinSlot {
    const char* name;
    std::vector<const char*> bones;
};

std::vector<SkinSlot> SkinSlotsOf(const std::string& bodySlot) {
    if (bodySlot == "Head") return {{"head", {"Head"}}};
    if (bodySlot == "Hands") return {{"hand_left", {"Hand_L"}}, {"hand_right", {"Hand_R"}}};
    if (bodySlot == "Legs") return {{"legs", {"Legs"}}};
    return {{"torso", {"Hips", "Spine", "Chest"}}};
}

std::string PartName(const Family& f, const SkinSlot& slot) {
    return std::string(f.type) + "_" + slot.name;
}

std::string ItemPath(const Family& f, int level) {
    return std::string("Merge/Items/") + f.type + "/" + f.type + "_" + std::to_string(level + 1);
}

std::string Text(const Json& j) {
    return j.dump(2) + "\n";
}

// A slot the item's spell launches from: its own mesh shows what is loaded in it.
Json LauncherSlot(const std::string& part, const FamilyLook& look, int side) {
    const bool paired = look.sides > 1;
    const std::string name = !paired ? "Slot" : side == 0 ? "SlotRight" : "SlotLeft";
    const std::string self = "@" + part + "/" + name;
    Json fields = Json::object();
    if (paired) fields["_sideType"] = side == 0 ? "Right" : "Left";
    fields["_meshRenderer"] = self + ":MeshRenderer";
    fields["_meshFilter"] = self + ":MeshFilter";
    const double x = !paired ? 0.0 : side == 0 ? 0.35 : -0.35;
    return {{"name", name},
            {"layer", 13},
            {"transform", {{"position", Json::array({x, 0.3, -0.2})}}},
            {"components", Json::array({{{"type", "MeshFilter"}},
                                        {{"type", "MeshRenderer"},
                                         {"fields", {{"materials", Json::array({kPartMaterial})}}}},
                                        {{"type", look.launcher}, {"fields", fields}}})}};
}

Json PartTemplate(const Family& f, const SkinSlot& slot) {
    const FamilyLook& look = LookOf(f);
    const std::string name = PartName(f, slot);
    const std::string self = "@" + name;
    Json fields = {{"_playerItemType", f.slot}, {"_skinType", slot.name}, {"_setupType", look.setup}};
    Json components = Json::array();
    Json children = Json::array();
    if (look.idleOverride > 0)
        fields.update({{"_overrideAnimation", true}, {"_overrideIdleAnimation", true},
                       {"_overrideIdleAnimationValue", look.idleOverride}});
    if (std::string(look.setup) == "Reskin") {
        fields["_skinnedMesh"] = "Hero/Skins/" + name;
    } else {
        // An anchored part has a model of its own and a local hub its item's spell raises events on.
        components.push_back({{"type", "Quarn::Events::LESAggregator"}, {"fields", Json::object()}});
        fields["_aggregator"] = self + ":Quarn::Events::LESAggregator";
        if (look.separate) {
            components.push_back({{"type", look.separate}});
            fields.update({{"_isSeparatePart", true}, {"_separatePart", self + ":" + look.separate}});
        }
        if (look.gun) {
            components.push_back({{"type", look.gun}, {"fields", {{"_spawnPoint", self + "/Muzzle"}}}});
            children.push_back({{"name", "Muzzle"}, {"transform", {{"position", Json::array({0, 0, 0.5})}}}});
        }
        children.push_back({{"name", "Model"},
                            {"layer", 13},
                            {"components", Json::array({{{"type", "MeshRenderer"},
                                                         {"fields", {{"materials", Json::array({kPartMaterial})}}}}})}});
        for (int side = 0; look.launcher && side < look.sides; ++side)
            children.push_back(LauncherSlot(name, look, side));
    }
    components.push_back({{"type", "Gorvane::Unit::UnitPart"}, {"fields", fields}});
    Json part = {{"name", name}, {"components", components}};
    if (!children.empty()) part["children"] = children;
    return part;
}

// A re-skinning part's skin: its bones carry the names of the rig bones it binds to.
Json PartSkin(const Family& f, const SkinSlot& slot) {
    const std::string name = PartName(f, slot);
    Json bones = Json::array();
    Json children = Json::array();
    for (const char* bone : slot.bones) {
        bones.push_back("@" + name + "/" + bone);
        children.push_back({{"name", bone}});
    }
    return {{"name", name},
            {"layer", 13},
            {"components", Json::array({{{"type", "SkinnedMeshRenderer"},
                                         {"fields", {{"materials", Json::array({kPartMaterial})}, {"bones", bones}}}}})},
            {"children", children}};
}

Json ItemTemplate(const Family& f, int level) {
    Json info = {{"SpellName", f.spellName},
                 {"Description", f.description},
                 {"NameOfValue", "DAMAGE"},
                 {"PreviousValue", std::to_string(level * 5)},
                 {"CurrentValue", std::to_string(level * 5 + 5)}};
    // The milestones the item screens list: the spell's second and third grade.
    Json milestones = Json::array({{{"Level", 3}, {"Description", std::string(f.spellName) + " II"}},
                                   {{"Level", 6}, {"Description", std::string(f.spellName) + " III"}}});
    Json fields = {
        {"_gridType", f.grid},  {"_useHint", true}, {"_playerItemType", f.slot},        {"_type", f.type},
        {"_levelMerge", level}, {"_info", info},    {"_specialProgression", milestones}};
    if (LookOf(f).setup) {
        Json parts = Json::array();
        for (const SkinSlot& slot : SkinSlotsOf(f.slot))
            parts.push_back("Hero/Parts/" + PartName(f, slot));
        fields["_unitParts"] = parts;
    }
    return {{"template", kItemBase},
            {"name", std::string(f.type) + "_" + std::to_string(level + 1)},
            {"overrides", Json::array({{{"type", "Gorvane::Merge::BodyItem"}, {"fields", fields}}})}};
}

Json ItemTable() {
    Json rows = Json::array();
    for (const Family& f : kFamilies) {
        Json levels = Json::array();
        for (int level = 0; level < f.levels; ++level) {
            Json entry = {{"Item", ItemPath(f, level)}};
            if (LookOf(f).spell) entry["Spell"] = LookOf(f).spell;
            entry["AdditionalHealthValue"] = f.healthPerLevel * (level + 1);
            levels.push_back(entry);
        }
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
    for (const Family& f : kFamilies) {
        if (!LookOf(f).setup) continue;
        for (const SkinSlot& slot : SkinSlotsOf(f.slot)) {
            files.push_back({"resources/Hero/Parts/" + PartName(f, slot) + ".json", Text(PartTemplate(f, slot))});
            if (std::string(LookOf(f).setup) == "Reskin")
                files.push_back({"resources/Hero/Skins/" + PartName(f, slot) + ".json", Text(PartSkin(f, slot))});
        }
    }
    files.push_back({"resources/Merge/BodyItemsData.json", Text(ItemTable())});
    files.push_back({"resources/Merge/BodyItemsDataPool.json", Text(DropPool())});
    return files;
}

std::vector<std::string> BodyItemsFolders() {
    return {kItemsFolder, kPartsFolder};
}

}  // namespace datagen
