// The hero's tentacles: the row of tentacle bone chains with their tips, cores, aim points and shot
// spawn points, under the tentacles manager; the skins they wear per tentacle count and the skin-set
// asset that lists them. Edit the tables, then run gorvane_datagen.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/datagen/GeneratedFile.h"

namespace datagen {

namespace {

using Json = nlohmann::ordered_json;

struct TentacleRow {
    const char* slot;  // CharacterSkinComponent::SkinType member
    const char* side;  // TentacleSide member
    float yaw;         // degrees around the body, 0 = forward
    float height;      // of the root on the body
};

// In the order they are activated: the first one is the main tentacle of an enemy grab.
// clang-format off
constexpr TentacleRow kTentacles[] = {
    {"TentacleTopLeft",     "Left",  -35, 1.5f},
    {"TentacleTopRight",    "Right",  35, 1.5f},
    {"TentacleBottomLeft",  "Left",  -80, 1.0f},
    {"TentacleBottomRight", "Right",  80, 1.0f},
    {"TentacleTopLeft_1",   "Left", -125, 1.4f},
    {"TentacleTopRight_1",  "Right", 125, 1.4f},
    {"TentacleTopLeft_2",   "Left",  -60, 1.9f},
    {"TentacleTopRight_2",  "Right",  60, 1.9f},
    {"TentacleTopLeft_3",   "Left", -160, 1.2f},
    {"TentacleTopRight_3",  "Right", 160, 1.2f},
};
// clang-format on

constexpr int kBones = 11;
// The chain's first segments are held fixed by the IK (a stiff base in the body): they are short, and
// the free segments carry the reach. At its rest length the chain is 4.4 units long, so the reaching
// state's length multiplier, a quarter of the distance, makes the chain a tenth longer than the way:
// enough to bend round to a person behind the body.
constexpr int kStiffSegments = 4;
constexpr float kStiffLength = 0.02f;
constexpr float kFreeLength = 0.72f;
constexpr float kChainLength = kStiffSegments * kStiffLength + (kBones - 1 - kStiffSegments) * kFreeLength;
static_assert(kChainLength > 4.39f && kChainLength < 4.41f);
// Lengths per tentacle: at rest the chain is 2.6 units; a reach goes to 6.6 units, past the reach radius.
constexpr float kRestLength = 0.6f;
constexpr float kLongestReach = 1.5f;
constexpr float kRootRadius = 0.55f;
constexpr float kPitch = -35;  // the chains rise as they leave the body
constexpr int kSkinSets = 6;   // one per tentacle count, lowest first
constexpr int kFirstSpikedSet = 3;

constexpr const char* kRoot = "Tentacles";
constexpr const char* kManager = "Gorvane::Unit::MainHero::Tentacle::TentaclesManager";
constexpr const char* kTentacle = "Gorvane::Unit::MainHero::Tentacle::Tentacle";
constexpr const char* kReach = "Gorvane::Unit::MainHero::Tentacle::TentaclesReach";
// People within this distance of the hero are queued for the tentacles; a doctor's detector sees
// the hero from farther off, so a doctor is chased before it is reached.
constexpr float kReachRadius = 5;
// The people stand on the default layer; the brain boss's soldiers come within reach only once freed
// (their own layer while it steers them, the neutral one after).
constexpr int kPeopleLayers = 1 << 0 | 1 << 16;

std::string Text(const Json& j) {
    return j.dump(2) + "\n";
}

std::string BoneName(int i) {
    return (i < 10 ? "Bone0" : "Bone") + std::to_string(i);
}

float Round(float v) {
    return std::round(v * 1000.0f) / 1000.0f;
}

// "@Tentacles/Tentacle3/Bone00/Bone01/..." down to bone `last` (inclusive), then `rest`.
std::string BonePath(int tentacle, int last, const std::string& rest = {}) {
    std::string path = std::string("@") + kRoot + "/Tentacle" + std::to_string(tentacle);
    for (int i = 0; i <= last; ++i)
        path += "/" + BoneName(i);
    return path + rest;
}

Json Vec(float x, float y, float z) {
    return Json::array({Round(x), Round(y), Round(z)});
}

// Bone `i` of tentacle `t` and everything below it: the next bone first (the tail's chain follows
// first children), then what rides on the chain's end.
Json Bone(int t, int i) {
    const float length = i == 0 ? 0 : i <= kStiffSegments ? kStiffLength : kFreeLength;
    Json bone = {{"name", BoneName(i)}, {"transform", {{"position", Vec(0, 0, length)}}}};
    Json children = Json::array();
    if (i + 1 < kBones) children.push_back(Bone(t, i + 1));
    if (i == kBones - 2) {
        children.push_back(
            {{"name", "Core"},
             {"transform", {{"position", Vec(0, 0.12f, 0.1f)}, {"scale", Vec(0.35f, 0.35f, 0.35f)}}},
             {"components",
              Json::array({{{"type", "MeshRenderer"}, {"fields", {{"materials", Json::array({"Hero/Materials/TentacleCore"})}}}},
                           {{"type", "Gorvane::Unit::MainHero::Tentacle::TentacleCore"},
                            {"fields",
                             {{"_meatAnchor", BonePath(t, i, "/Core/MeatAnchor")},
                              {"_meshRenderer", BonePath(t, i, "/Core:MeshRenderer")}}}}})},
             {"children", Json::array({{{"name", "MeatAnchor"}}})}});
    }
    if (i == kBones - 1) {
        // The tip closes the chain, at the last bone's end.
        children.push_back({{"name", "Tip"},
                            {"components",
                             Json::array({{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
                                          {{"type", "SphereCollider"}, {"fields", {{"radius", 0.4}, {"isTrigger", true}}}},
                                          {{"type", "Gorvane::Unit::MainHero::Tentacle::TentacleTip"}}})}});
        children.push_back({{"name", "BulletSpawn"}, {"transform", {{"position", Vec(0, 0, 0.2f)}}}});
    }
    if (!children.empty()) bone["children"] = children;
    return bone;
}

Json Tentacle(int t) {
    const TentacleRow& row = kTentacles[t];
    const float yaw = row.yaw * 3.14159265f / 180.0f;
    const std::string self = std::string("@") + kRoot + "/Tentacle" + std::to_string(t);
    Json bones = Json::array();
    for (int i = 0; i < kBones; ++i)
        bones.push_back(BonePath(t, i));
    Json fields = {{"_skinType", row.slot},
                   {"_meshRenderer", self + "/Mesh:SkinnedMeshRenderer"},
                   {"_tail", self + ":TailAnimator"},
                   {"_tip", BonePath(t, kBones - 1, "/Tip:Gorvane::Unit::MainHero::Tentacle::TentacleTip")},
                   {"_bulletSpawnPoint", BonePath(t, kBones - 1, "/BulletSpawn")},
                   {"_aim", self + "/Aim:Gorvane::Unit::MainHero::Tentacle::AimTentacle"},
                   {"_tentacleCore", BonePath(t, kBones - 2, "/Core:Gorvane::Unit::MainHero::Tentacle::TentacleCore")},
                   {"_currentSide", row.side},
                   {"tentacleStateSettings", {{"_defaultLenghtValue", kRestLength}, {"_maxLenghtValue", kLongestReach}}},
                   {"isMain", t == 0},
                   {"Auto", true}};
    return {{"name", "Tentacle" + std::to_string(t)},
            {"active", false},
            {"transform",
             {{"position", Vec(std::sin(yaw) * kRootRadius, row.height, std::cos(yaw) * kRootRadius)},
              {"rotation", Vec(kPitch, row.yaw, 0)}}},
            {"components",
             Json::array({{{"type", "TailAnimator"}, {"fields", {{"StartBone", self + "/Bone00"}, {"UseIK", true}}}},
                          {{"type", kTentacle}, {"fields", fields}}})},
            {"children",
             Json::array({{{"name", "Mesh"},
                           {"layer", 13},
                           {"components",
                            Json::array({{{"type", "SkinnedMeshRenderer"},
                                          {"fields",
                                           {{"materials", Json::array({"Hero/Materials/Tentacle"})},
                                            {"bones", bones},
                                            {"rootBone", BonePath(t, 0)},
                                            {"localBoundsCenter", Vec(0, 0, kChainLength / 2)},
                                            {"localBoundsSize", Vec(0.6f, 0.6f, kChainLength + 0.3f)}}}}})}},
                          {{"name", "Aim"},
                           {"transform", {{"position", Vec(0, 0, kChainLength)}}},
                           {"components", Json::array({{{"type", "Gorvane::Unit::MainHero::Tentacle::AimTentacle"}}})}},
                          Bone(t, 0)})}};
}

Json TentaclesTemplate() {
    const std::string self = std::string("@") + kRoot;
    Json tentacles = Json::array();
    Json meshes = Json::array();
    Json children = Json::array();
    children.push_back({{"name", "LeftDock"}, {"transform", {{"position", Vec(-0.7f, 1.3f, 0.6f)}}}});
    children.push_back({{"name", "RightDock"}, {"transform", {{"position", Vec(0.7f, 1.3f, 0.6f)}}}});
    for (int t = 0; t < static_cast<int>(std::size(kTentacles)); ++t) {
        tentacles.push_back(self + "/Tentacle" + std::to_string(t) + ":" + kTentacle);
        meshes.push_back(self + "/Tentacle" + std::to_string(t) + "/Mesh:SkinnedMeshRenderer");
        children.push_back(Tentacle(t));
    }
    Json manager = {{"_tentacles", tentacles},
                    {"_tentacleMaterialOrigin", "Hero/Materials/Tentacle"},
                    {"_tentacleCoreMaterialOrigin", "Hero/Materials/TentacleCore"},
                    {"_tentaclesFX", self + ":Gorvane::Unit::MainHero::Tentacle::TentaclesFX"},
                    {"_leftDockingAnchor", self + "/LeftDock"},
                    {"_rightDockingAnchor", self + "/RightDock"},
                    {"_upgradeData", "SO/UpgradeData"},
                    {"_characterSkinComponent", self + ":Quarn::Events::Components::CharacterSkinComponent"},
                    {"_originBullet", "Hero/TentacleShot"}};
    return {{"name", kRoot},
            {"components",
             Json::array({{{"type", "Quarn::Events::Components::CharacterSkinComponent"},
                           {"fields", {{"useMultiplyRigSystem", true}, {"defaultSkinRenderers", meshes}}}},
                          {{"type", "Gorvane::Unit::MainHero::Tentacle::TentaclesFX"}, {"fields", {{"_eatingfx", "Hero/EatFx"}}}},
                          {{"type", kManager}, {"fields", manager}},
                          {{"type", kReach},
                           {"fields",
                            {{"_tentaclesManager", self + ":" + kManager},
                             {"_reach", kReachRadius},
                             {"_peopleLayers", {{"bits", kPeopleLayers}}}}}}})},
            {"children", children}};
}

// A tentacle skin: its bones carry the chain's names, so it binds to any tentacle.
Json TentacleSkin(const std::string& name, const std::string& material) {
    Json bones = Json::array();
    Json children = Json::array();
    for (int i = 0; i < kBones; ++i) {
        bones.push_back("@" + name + "/" + BoneName(i));
        children.push_back({{"name", BoneName(i)}});
    }
    return {{"name", name},
            {"layer", 13},
            {"components",
             Json::array({{{"type", "SkinnedMeshRenderer"},
                           {"fields", {{"materials", Json::array({material})}, {"bones", bones}}}}})},
            {"children", children}};
}

std::string SkinPath(int set) {
    return "Hero/Skins/Tentacle_" + std::to_string(set + 1);
}

Json UpgradeData() {
    Json sets = Json::array();
    for (int set = 0; set < kSkinSets; ++set) {
        Json skins = Json::array({{{"TentaclesSkin", SkinPath(set)}, {"IsSub", false}}});
        if (set >= kFirstSpikedSet) skins.push_back({{"TentaclesSkin", "Hero/Skins/TentacleSpikes"}, {"IsSub", true}});
        sets.push_back({{"TentaclesDatas", skins}});
    }
    return {{"type", "Gorvane::Upgrade::UpgradeData"}, {"fields", {{"_data", sets}}}};
}

}  // namespace

std::vector<GeneratedFile> Tentacles() {
    std::vector<GeneratedFile> files;
    files.push_back({"resources/Hero/Tentacles.json", Text(TentaclesTemplate())});
    for (int set = 0; set < kSkinSets; ++set)
        files.push_back({"resources/" + SkinPath(set) + ".json",
                         Text(TentacleSkin("Tentacle_" + std::to_string(set + 1),
                                           "Hero/Materials/TentacleSkin_" + std::to_string(set + 1)))});
    files.push_back({"resources/Hero/Skins/TentacleSpikes.json",
                     Text(TentacleSkin("TentacleSpikes", "Hero/Materials/TentacleSpikes"))});
    files.push_back({"resources/SO/UpgradeData.json", Text(UpgradeData())});
    return files;
}

std::vector<std::string> SkinsFolders() {
    return {"resources/Hero/Skins"};
}

}  // namespace datagen
