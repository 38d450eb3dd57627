// The level templates: every level of the table laid out as a straight run of rooms along +z, from the
// hero's start corridor to the exit lift. Edit LevelTable.cpp, then run gorvane_datagen.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/datagen/GeneratedFile.h"
#include "tools/datagen/Levels.h"

namespace datagen {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFolder = "resources/Levels/Mix_Geometries";
constexpr float kCorridorWidth = 8;
constexpr float kStartLength = 12;    // the start corridor, from z = -4 to the first door
constexpr float kStartZ = -4;
constexpr float kConnectorLength = 6;  // between two rooms
constexpr float kExitLength = 10;      // after the last room; the lift stands 6 in
constexpr float kDoorGap = 4;
constexpr float kWallHeight = 4;
constexpr float kWallThickness = 0.5f;
constexpr int kMostSoldierPoints = 8;
constexpr int kMostPlacedOfAKind = 6;

// --- the table ---------------------------------------------------------------------------------------

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool ParseSize(const std::string& text, RoomRow& room) {
    float w = 0, l = 0;
    if (std::sscanf(text.c_str(), "%fx%f", &w, &l) != 2 || w < kCorridorWidth || l < 10) return false;
    room.width = w;
    room.length = l;
    return true;
}

bool ParseReward(const std::string& text, RoomRow& room) {
    return std::sscanf(text.c_str(), "%d/%d", &room.firstReward, &room.reusableReward) == 2 &&
           room.firstReward >= 0 && room.reusableReward >= 0;
}

bool ParseWave(const std::vector<std::string>& words, WaveRow& wave) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        const auto star = w.find('*');
        int count = 1;
        if (star != std::string::npos && std::sscanf(w.c_str() + star + 1, "%d", &count) != 1) return false;
        if (count <= 0 || star == 0) return false;
        wave.enemies.emplace_back(w.substr(0, star), count);
    }
    return !wave.enemies.empty();
}

// "doctor 2", "spiketrap 1": how many; "patrol 3", "guard 4": one soldier and the points it walks or
// looks at, two at least, as a soldier needs.
bool ParsePlaced(const std::vector<std::string>& words, const std::string& templ, PlacedRow& placed) {
    if (words.size() != 2) return false;
    const std::string& text = words[1];
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc{} || end != text.data() + text.size()) return false;
    placed.templ = templ;
    const bool soldier = words[0] == "patrol" || words[0] == "guard";
    if (soldier) {
        placed.points = value;
        return value >= 2 && value <= kMostSoldierPoints;
    }
    placed.count = value;
    return value >= 1 && value <= kMostPlacedOfAKind;
}

const std::string* PlacedTemplate(const std::string& word) {
    for (const auto& [w, templ] : PlacedKinds())
        if (w == word) return &templ;
    return nullptr;
}

bool ParseRoom(const std::vector<std::string>& words, RoomRow& room) {
    room.boss = words[0] == "boss";
    if (words.size() < 2 || !ParseSize(words[1], room)) return false;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool hasValue = i + 1 < words.size();
        if (w == "reward" && hasValue) {
            if (!ParseReward(words[++i], room)) return false;
        } else if (w == "fight") {
            room.fightTrigger = true;
        } else if (w == "health") {
            room.health = true;
        } else if (w == "key") {
            room.key = true;
        } else if (w == "brain") {
            room.brain = true;
        } else if (w == "roof" || w == "alpharoof") {
            room.roof = w == "roof" ? "Roof" : "AlphaRoof";
        } else if ((w == "items" || w == "tokens" || w == "replayitems" || w == "replaytokens") && hasValue) {
            auto& list = w == "items" ? room.items
                         : w == "tokens" ? room.tokens
                         : w == "replayitems" ? room.replayItems
                                              : room.replayTokens;
            list.push_back(words[++i]);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& PlacedKinds() {
    static const std::vector<std::pair<std::string, std::string>> kinds = {
        {"doctor", "People/Doctor"},         {"patrol", "People/PatrolSwat"},   {"guard", "People/StaticSwat"},
        {"spiketrap", "Hazards/SpikeTrap"},  {"cylinder", "Hazards/MovingCylinder"},
        {"firepipe", "Hazards/FirePipe"},    {"laser", "Hazards/Laser"},        {"spike", "Hazards/Spike"}};
    return kinds;
}

std::vector<LevelRow> LevelRows(const std::string& text, std::string& error) {
    std::vector<LevelRow> rows;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto words = Words(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        bool ok = true;
        if (words[0] == "level") {
            ok = words.size() >= 3;
            if (ok) {
                LevelRow row;
                row.name = words[1];
                row.difficulty = words[2];
                for (std::size_t i = 3; i < words.size() && ok; ++i) {
                    if (words[i] == "choice")
                        row.choice = true;
                    else if (words[i] == "hoist")
                        row.choice = row.hoist = true;
                    else if (words[i] == "alcove")
                        row.alcove = true;
                    else
                        ok = false;
                }
                rows.push_back(std::move(row));
            }
        } else if (words[0] == "room" || words[0] == "boss") {
            RoomRow room;
            ok = !rows.empty() && ParseRoom(words, room);
            if (ok) rows.back().rooms.push_back(std::move(room));
        } else if (const std::string* templ = PlacedTemplate(words[0])) {
            PlacedRow placed;
            ok = !rows.empty() && !rows.back().rooms.empty() && ParsePlaced(words, *templ, placed);
            if (ok) rows.back().rooms.back().placed.push_back(std::move(placed));
        } else if (words[0] == "wave") {
            WaveRow wave;
            ok = !rows.empty() && !rows.back().rooms.empty() && ParseWave(words, wave);
            if (ok) rows.back().rooms.back().waves.push_back(std::move(wave));
        } else {
            ok = false;
        }
        if (!ok) {
            error = "level table line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return {};
        }
    }
    for (const auto& row : rows) {
        bool whole = !row.rooms.empty();
        for (const auto& room : row.rooms)
            whole = whole && !room.waves.empty();
        if (!whole) {
            error = "level table: " + row.name + " needs rooms, and every room a wave";
            return {};
        }
    }
    return rows;
}

namespace {

// --- the layout --------------------------------------------------------------------------------------

// Two decimals are plenty for a layout and keep the files free of float noise.
double Tidy(float v) {
    return std::round(static_cast<double>(v) * 100) / 100;
}

Json Vec(float x, float y, float z) {
    return Json::array({Tidy(x), Tidy(y), Tidy(z)});
}

// --- people and hazards ------------------------------------------------------------------------------

// The doorway's width straight through a room stays free of hazards, with room for the hero's body.
constexpr float kLaneHalfWidth = kDoorGap / 2 + 0.6f;
constexpr float kStripEnd = 1.5f;  // kept free at each end of a side strip, by the door walls

// The two strips along a room's side walls, beside the way from door to door, shared out gap by gap:
// each thing takes the middle of the widest free gap, so a room fills from its middle outward.
class SideStrips {
public:
    explicit SideStrips(const RoomRow& room) {
        for (auto& side : _free)
            side = {{kStripEnd, room.length - kStripEnd}};
        // The pickups lie by the walls too: health by the way in, the key by the way out.
        if (room.health) Take(0, 3 - 1.25f, 3 + 1.25f);
        if (room.key) Take(1, room.length - 3 - 1.25f, room.length - 3 + 1.25f);
    }

    // A stretch of `length` on one side from `from` on, the sides taken in turn; false when neither
    // side has one.
    bool Place(float length, float from, int& side, float& z) {
        for (const int s : {_turn, 1 - _turn}) {
            const auto gap = Widest(_free[static_cast<std::size_t>(s)], from);
            if (gap.second - gap.first < length) continue;
            z = (gap.first + gap.second) / 2;
            Take(s, z - length / 2, z + length / 2);
            side = s;
            _turn = 1 - s;
            return true;
        }
        return false;
    }
    // A stretch of `length` free on both sides at once, for a walk across the room.
    bool PlaceAcross(float length, float from, float& z) {
        std::pair<float, float> best{0, 0};
        for (const auto& [a0, a1] : _free[0])
            for (const auto& [b0, b1] : _free[1]) {
                const std::pair<float, float> both{std::max({a0, b0, from}), std::min(a1, b1)};
                if (both.second - both.first > best.second - best.first) best = both;
            }
        if (best.second - best.first < length) return false;
        z = (best.first + best.second) / 2;
        Take(0, z - length / 2, z + length / 2);
        Take(1, z - length / 2, z + length / 2);
        return true;
    }

private:
    using Gaps = std::vector<std::pair<float, float>>;
    static std::pair<float, float> Widest(const Gaps& gaps, float from) {
        std::pair<float, float> best{0, 0};
        for (auto g : gaps) {
            g.first = std::max(g.first, from);
            if (g.second - g.first > best.second - best.first) best = g;
        }
        return best;
    }
    void Take(int side, float from, float to) {
        Gaps kept;
        for (const auto& [a, b] : _free[static_cast<std::size_t>(side)]) {
            if (to <= a || from >= b) {
                kept.emplace_back(a, b);
                continue;
            }
            if (from > a) kept.emplace_back(a, from);
            if (to < b) kept.emplace_back(to, b);
        }
        _free[static_cast<std::size_t>(side)] = std::move(kept);
    }

    std::array<Gaps, 2> _free;
    int _turn = 1;  // the right-hand side first
};

// Soldiers keep watch over the far part of a room: the fight at its door is out of their sight (the
// fight trigger stands 5 in, a soldier sees 6 around it), so they open fire as the hero moves on.
constexpr float kSoldiersFrom = 5 + 6.5f;

// How much of a strip one thing takes along the room, with a little space around it.
float Footprint(const std::string& templ) {
    if (templ == "Hazards/Laser") return 9.5f;            // emitter and receiver 8.4 apart along the wall
    if (templ == "Hazards/MovingCylinder") return 10.0f;  // its rail of 8 and the cylinder's girth
    if (templ == "Hazards/SpikeTrap") return 3.0f;
    if (templ == "Hazards/FirePipe") return 2.5f;
    return 2.0f;
}

// Builds one level; every object path is taken from where it is added.
class LevelWriter {
public:
    explicit LevelWriter(const LevelRow& row) : _row(row), _self("@" + row.name) {}

    // Empty unless a room's people and hazards did not fit; then what Write gave is no level.
    const std::string& Error() const { return _error; }

    Json Write() {
        Json geometry = Json::array();
        Json zones = Json::array();
        Json props = Json::array();
        float z = kStartZ + kStartLength;
        const float startCenter = kStartZ + kStartLength / 2;
        std::vector<Json> parts(1, Json::array());
        AddCorridor(parts.back(), PartPath(1), startCenter, kStartLength, true, false);
        if (_row.rooms.front().roof == "AlphaRoof")
            props.push_back(Prop("Environment/AlphaRoof", "AlphaRoof", 0, startCenter, 180));
        for (std::size_t i = 0; i < _row.rooms.size(); ++i) {
            const RoomRow& room = _row.rooms[i];
            const bool last = i + 1 == _row.rooms.size();
            if (i > 0) {
                // The corridor before this room, then the room, each its own hoist part.
                if (_row.hoist) parts.emplace_back(Json::array());
                AddCorridor(parts.back(), PartPath(parts.size()), z + kConnectorLength / 2, kConnectorLength, false,
                            false);
                if (_row.choice && !_row.hoist)
                    props.push_back(Prop("Level/DifficultyTrigger", "DifficultyTrigger" + std::to_string(i), 0,
                                         z + kConnectorLength / 2));
                z += kConnectorLength;
                if (_row.hoist) parts.emplace_back(Json::array());
            }
            AddRoom(parts.back(), PartPath(parts.size()), z, room);
            if (!room.placed.empty())
                parts.back().push_back(Placed(PartPath(parts.size()), room, i + 1, z, _row.hoist && i > 0));
            zones.push_back(Zone(room, i + 1, z));
            AddRoomProps(props, room, i + 1, z, last);
            z += room.length;
        }
        AddCorridor(parts.back(), PartPath(parts.size()), z + kExitLength / 2, kExitLength, false, true);
        if (_row.rooms.back().roof == "Roof")
            props.push_back(Prop("Environment/Roof", "Roof", 0, z + kExitLength / 2));
        props.push_back(Prop("Levels/Parts/ExitLift", "ExitLift", 0, z + 6));
        props.push_back(Prop("Environment/ExitDoor", "ExitDoor", 0, z + kExitLength - 0.5f));
        if (_row.alcove) props.push_back(Alcove(z + 6));

        Json fields = {{"_exit", _self + "/ExitLift:Gorvane::Level::ExitCondition"},
                       {"_spawnPoint", _self + "/SpawnPoint:Gorvane::Level::SpawnPoint"},
                       {"_materialSwitchers", _switchers}};
        Json zoneRefs = Json::array();
        for (std::size_t i = 0; i < _row.rooms.size(); ++i)
            zoneRefs.push_back(_self + "/Zones/" + ZoneName(i + 1) + ":Gorvane::Level::LevelZone");
        fields["_zones"] = zoneRefs;
        if (_row.hoist) {
            for (std::size_t p = 0; p < parts.size(); ++p)
                geometry.push_back({{"name", "Part" + std::to_string(p + 1)},
                                    {"components", Json::array({{{"type", "Gorvane::Level::HoistPart"}}})},
                                    {"children", parts[p]}});
            Json hoist = Json::array();
            for (std::size_t p = 0; p < parts.size(); ++p)
                hoist.push_back(_self + "/Geometry/Part" + std::to_string(p + 1) + ":Gorvane::Level::HoistPart");
            fields["_hoistParts"] = hoist;
        } else {
            geometry = parts.front();
        }

        Json children = Json::array();
        children.push_back({{"name", "SpawnPoint"},
                            {"components", Json::array({{{"type", "Gorvane::Level::SpawnPoint"}}})}});
        children.push_back({{"name", "Geometry"}, {"children", geometry}});
        children.push_back({{"name", "Zones"}, {"children", zones}});
        for (auto& p : props)
            children.push_back(std::move(p));
        return {{"name", _row.name},
                {"components", Json::array({{{"type", "NavMeshSource"}},
                                            {{"type", "Gorvane::Level::LevelManager"}, {"fields", fields}}})},
                {"children", children}};
    }

private:
    std::string PartPath(std::size_t part) const {
        return _row.hoist ? "Geometry/Part" + std::to_string(part) : "Geometry";
    }
    static std::string ZoneName(std::size_t n) { return "Zone" + std::to_string(n); }

    static Json Prop(const std::string& templ, const std::string& name, float x, float z, float yaw = 0) {
        Json transform = {{"position", Vec(x, 0, z)}};
        if (yaw != 0) transform["rotation"] = Vec(0, yaw, 0);
        return {{"template", templ}, {"name", name}, {"transform", transform}};
    }

    // A shut side door by the lift that opens only on an end-of-level post.
    Json Alcove(float z) const {
        Json door = {{"name", "Door"},
                     {"layer", 10},
                     {"transform", {{"scale", Vec(3, 4, 0.3f)}}},
                     {"components",
                      Json::array({{{"type", "MeshRenderer"},
                                    {"fields", {{"materials", Json::array({"Environment/Materials/LabDoor"})}}}},
                                   {{"type", "BoxCollider"},
                                    {"fields", {{"center", Vec(0, 0.5f, 0)}, {"size", Vec(1, 1, 1)}}}}})}};
        return {{"name", "LockedAlcove"},
                {"transform", {{"position", Vec(kCorridorWidth / 2, 0, z)}, {"rotation", Vec(0, 90, 0)}}},
                {"components", Json::array({{{"type", "Gorvane::Level::Exit"},
                                             {"fields", {{"_door", _self + "/LockedAlcove/Door"}}}}})},
                {"children", Json::array({door})}};
    }

    void AddPiece(Json& out, const std::string& path, const char* kind, Json transform) {
        const bool floor = std::string(kind) == "Floor";
        const std::string name = std::string(kind) + std::to_string(floor ? ++_floors : ++_walls);
        Json piece = {{"template", std::string("Environment/") + kind}, {"name", name}};
        if (floor) piece["layer"] = 6;
        piece["transform"] = std::move(transform);
        out.push_back(std::move(piece));
        _switchers.push_back(_self + "/" + path + "/" + name + ":MaterialSwitcher");
    }
    void AddFloor(Json& out, const std::string& path, float center, float width, float length) {
        AddPiece(out, path, "Floor", {{"position", Vec(0, 0, center)}, {"scale", Vec(width, 1, length)}});
    }
    void AddSideWalls(Json& out, const std::string& path, float center, float width, float length) {
        for (const float side : {-1.0f, 1.0f})
            AddPiece(out, path, "Wall",
                     {{"position", Vec(side * width / 2, 0, center)},
                      {"scale", Vec(length, kWallHeight, kWallThickness)},
                      {"rotation", Vec(0, 90, 0)}});
    }
    void AddEndWall(Json& out, const std::string& path, float z, float width) {
        AddPiece(out, path, "Wall", {{"position", Vec(0, 0, z)}, {"scale", Vec(width, kWallHeight, kWallThickness)}});
    }
    // A wall across the run with the door gap in its middle.
    void AddDoorWall(Json& out, const std::string& path, float z, float width) {
        const float piece = (width - kDoorGap) / 2;
        for (const float side : {-1.0f, 1.0f})
            AddPiece(out, path, "Wall",
                     {{"position", Vec(side * (kDoorGap / 2 + piece / 2), 0, z)},
                      {"scale", Vec(piece, kWallHeight, kWallThickness)}});
    }
    void AddCorridor(Json& out, const std::string& path, float center, float length, bool closedBack,
                     bool closedFront) {
        AddFloor(out, path, center, kCorridorWidth, length);
        AddSideWalls(out, path, center, kCorridorWidth, length);
        if (closedBack) AddEndWall(out, path, center - length / 2, kCorridorWidth);
        if (closedFront) AddEndWall(out, path, center + length / 2, kCorridorWidth);
    }
    void AddRoom(Json& out, const std::string& path, float z, const RoomRow& room) {
        const float center = z + room.length / 2;
        AddFloor(out, path, center, room.width, room.length);
        AddSideWalls(out, path, center, room.width, room.length);
        if (room.width > kCorridorWidth + kDoorGap / 2) {
            AddDoorWall(out, path, z, room.width);
            AddDoorWall(out, path, z + room.length, room.width);
        }
    }

    // Where the enemies of one wave stand: rows of up to four across the far part of the room, each wave
    // a little further in, away from the doors and walls.
    static std::vector<std::pair<float, float>> Spots(const RoomRow& room, float z, std::size_t wave, int count) {
        std::vector<std::pair<float, float>> spots;
        const int across = std::min(count, 4);
        const float usable = room.width - 6;
        const float front = z + room.length * 0.45f + static_cast<float>(wave % 3) * 1.5f;
        for (int i = 0; i < count; ++i) {
            const int row = i / across;
            const int col = i % across;
            const float x = across == 1 ? 0 : -usable / 2 + usable * static_cast<float>(col) / (across - 1);
            const float depth = std::min(front + static_cast<float>(row) * 2.5f, z + room.length - 3);
            spots.emplace_back(x, depth);
        }
        return spots;
    }

    static Json Items(const std::vector<std::string>& lists) {
        Json out = Json::array();
        for (const auto& list : lists) {
            const auto colon = list.find(':');
            Json families = Json::array();
            std::istringstream in(list.substr(colon + 1));
            for (std::string f; std::getline(in, f, ',');)
                families.push_back(f);
            out.push_back({{"GridType", list.substr(0, colon)}, {"EnemyTypes", families}});
        }
        return out;
    }
    static Json Tokens(const std::vector<std::string>& lists) {
        Json out = Json::array();
        for (const auto& list : lists) {
            const auto colon = list.find(':');
            out.push_back({{"Type", list.substr(0, colon)}, {"Count", std::stoi(list.substr(colon + 1))}});
        }
        return out;
    }

    Json Zone(const RoomRow& room, std::size_t n, float z) {
        const std::string zone = "Zones/" + ZoneName(n);
        const std::string self = _self + "/" + zone;
        Json fields = {{"_firstLaunchRewardItemsCount", room.firstReward},
                       {"_reusableRewardItemsCount", room.reusableReward}};
        if (room.boss) {
            fields["_specialReward"] = true;
            fields["_bodyItems"] = Items(room.items);
            fields["_tokens"] = Tokens(room.tokens);
            fields["_reusableBodyItems"] = Items(room.replayItems);
            fields["_reusableTokens"] = Tokens(room.replayTokens);
        }
        Json waveRefs = Json::array();
        for (std::size_t w = 0; w < room.waves.size(); ++w)
            waveRefs.push_back(self + "/Wave" + std::to_string(w + 1) + ":Gorvane::Level::AttackWave");
        fields["_waves"] = waveRefs;
        Json doors = Json::array();
        if (!room.boss) doors.push_back(self + "/DoorIn:Gorvane::Level::LevelZoneDoor");
        doors.push_back(self + "/DoorOut:Gorvane::Level::LevelZoneDoor");
        fields["_doors"] = doors;
        const bool trigger = room.boss || room.fightTrigger;
        if (trigger) fields["fightTrigger"] = self + "/FightTrigger:Gorvane::Level::StartFightTrigger";

        Json children = Json::array();
        if (room.boss)
            children.push_back(Prop("Levels/Parts/BossDoor", "BossDoor", 0, z));
        else
            children.push_back(Prop("Levels/Parts/ZoneDoor", "DoorIn", 0, z));
        children.push_back(Prop("Levels/Parts/ZoneDoor", "DoorOut", 0, z + room.length, 180));
        if (trigger) children.push_back(Prop("Levels/Parts/FightTrigger", "FightTrigger", 0, z + (room.boss ? 6 : 5)));
        for (std::size_t w = 0; w < room.waves.size(); ++w) {
            const std::string wave = "Wave" + std::to_string(w + 1);
            int count = 0;
            for (const auto& [kind, many] : room.waves[w].enemies)
                count += many;
            const auto spots = Spots(room, z, w, count);
            Json enemies = Json::array();
            Json refs = Json::array();
            int i = 0;
            for (const auto& [kind, many] : room.waves[w].enemies)
                for (int k = 0; k < many; ++k, ++i) {
                    const std::string name = "Enemy" + std::to_string(i + 1);
                    enemies.push_back(Prop("Enemies/" + kind, name, spots[i].first, spots[i].second));
                    refs.push_back(self + "/" + wave + "/" + name + ":Gorvane::Unit::Characters::Enemy");
                }
            children.push_back(
                {{"name", wave},
                 {"components", Json::array({{{"type", "Gorvane::Level::AttackWave"}, {"fields", {{"_enemies", refs}}}}})},
                 {"children", enemies}});
        }
        if (room.brain) AddBrainRoom(children, self);
        return {{"name", ZoneName(n)},
                {"components", Json::array({{{"type", "Gorvane::Level::LevelZone"}, {"fields", fields}}})},
                {"children", children}};
    }

    // The brain boss's soldiers, across the room level with its first brain, and every brain of the
    // room tied to them.
    static void AddBrainRoom(Json& children, const std::string& zone) {
        constexpr int kSoldiers = 4;  // as many as Levels/Parts/BrainRoom holds
        const char* brainTemplate = "Enemies/BrainBoss";
        Json soldiers = Json::array();
        for (int i = 1; i <= kSoldiers; ++i)
            soldiers.push_back(zone + "/BrainRoom/Soldier" + std::to_string(i) +
                               ":Gorvane::Unit::Characters::Spell::Character::BrainSwat");
        Json at;  // a copy: adding the overrides moves the enemy's members
        for (Json& wave : children) {
            if (!wave.contains("children")) continue;
            for (Json& enemy : wave["children"]) {
                if (enemy.value("template", "") != brainTemplate) continue;
                if (at.is_null()) at = enemy["transform"]["position"];
                enemy["overrides"] = Json::array({{{"path", "Spell"},
                                                   {"type", "Gorvane::Unit::Characters::Spell::BrainController"},
                                                   {"fields", {{"_brainSwats", soldiers}}}}});
            }
        }
        Json piece = {{"template", "Levels/Parts/BrainRoom"}, {"name", "BrainRoom"}};
        if (!at.is_null()) piece["transform"] = {{"position", Vec(0, 0, at[2].get<float>())}};
        children.push_back(std::move(piece));
    }

    void AddRoomProps(Json& props, const RoomRow& room, std::size_t n, float z, bool last) {
        const std::string suffix = std::to_string(n);
        const float side = room.width / 2 - 2;
        if (room.health) props.push_back(Prop("Level/HealthPickup", "HealthPickup" + suffix, -side, z + 3));
        if (room.key) {
            // The key lies at its spawn point, as the point would have placed it.
            Json point = Prop("Level/KeyPoint", "KeyPoint" + suffix, side, z + room.length - 3);
            point["children"] = Json::array({{{"template", "Level/Key"}, {"name", "Key"}}});
            props.push_back(std::move(point));
        }
        if (room.boss) props.push_back(Prop("Cameras/BossLevelCamera", "BossLevelCamera", 0, z + room.length * 0.6f));
        // With the rooms ahead lowered, the choice is offered inside the room, before its far door.
        if (_row.hoist && !last)
            props.push_back(Prop("Level/DifficultyTrigger", "DifficultyTrigger" + suffix, 0, z + room.length - 2.5f));
    }

    // The people and hazards of a room under one object, laid out in its side strips: a patrol walks
    // across the room, everything else keeps off the way from door to door.
    Json Placed(const std::string& partPath, const RoomRow& room, std::size_t n, float z, bool rises) {
        const std::string name = "Room" + std::to_string(n);
        // A room that waits lowered for its difficulty choice carries no one who walks the navigation mesh.
        for (const auto& p : room.placed)
            if (rises && (p.templ == "People/Doctor" || p.templ == "People/PatrolSwat")) {
                Fail(_row.name + " room " + std::to_string(n) + ": " + p.templ +
                     " walks the navigation mesh, and the room rises later");
                return {};
            }
        const std::string path = _self + "/" + partPath + "/" + name;
        std::vector<const PlacedRow*> order;
        for (const auto& p : room.placed)
            order.push_back(&p);
        // Walks across first, as they need both sides; then the longest things, while the gaps are wide.
        std::stable_sort(order.begin(), order.end(), [](const PlacedRow* a, const PlacedRow* b) {
            const bool acrossA = a->templ == "People/PatrolSwat", acrossB = b->templ == "People/PatrolSwat";
            if (acrossA != acrossB) return acrossA;
            return Footprint(a->templ) > Footprint(b->templ);
        });
        SideStrips strips(room);
        std::map<std::string, int> numbers;
        Json children = Json::array();
        for (const PlacedRow* p : order) {
            const std::string kind = p->templ.substr(p->templ.find('/') + 1);
            for (int k = 0; k < p->count; ++k) {
                const std::string thing = kind + std::to_string(++numbers[kind]);
                int side = 0;
                float at = 0;
                const bool across = p->templ == "People/PatrolSwat";
                const float from = p->points > 0 ? kSoldiersFrom : 0;
                if (!(across ? strips.PlaceAcross(2, from, at) : strips.Place(Footprint(p->templ), from, side, at))) {
                    Fail(_row.name + " room " + std::to_string(n) + ": no room left for " + p->templ);
                    return {};
                }
                const float sign = side == 0 ? -1.0f : 1.0f;
                if (across)
                    AddPatrol(children, path, thing, room, z + at, p->points);
                else
                    children.push_back(PlaceInStrip(thing, *p, room, sign, z + at));
            }
        }
        return {{"name", name}, {"children", children}};
    }

    // One thing in the strip on `sign`'s side, at `z` along the room.
    static Json PlaceInStrip(const std::string& name, const PlacedRow& p, const RoomRow& room, float sign,
                             float z) {
        const float wall = room.width / 2 - kWallThickness / 2;
        const float middle = sign * (kLaneHalfWidth + wall) / 2;
        const float facingIn = -sign * 90;
        if (p.templ == "Hazards/FirePipe")  // on the wall, its flame reaching in toward the way through
            return Prop(p.templ, name, sign * (wall - 0.25f), z, facingIn);
        // Lasers and cylinders lie along the wall, their beam or rail parallel to the way through.
        if (p.templ == "Hazards/Laser" || p.templ == "Hazards/MovingCylinder")
            return Prop(p.templ, name, middle, z, 90);
        if (p.templ == "Hazards/Spike") {
            // Its start trigger, before it on the way in, stretched to the middle of the way through so
            // that the hero walking in wakes the spikes.
            Json spike = Prop(p.templ, name, middle, z);
            const float outer = std::abs(middle) + 1.5f;
            spike["overrides"] = Json::array(
                {{{"path", "StartTrigger"},
                  {"type", "BoxCollider"},
                  {"fields", {{"center", Vec(sign * outer / 2 - middle, 1, 0)}, {"size", Vec(outer, 2, 2)}}}}});
            return spike;
        }
        if (p.templ == "People/StaticSwat") {
            // Looking over the way through, side to side.
            Json looks = Json::array();
            for (int i = 0; i < p.points; ++i) {
                const float spread = 120.0f * static_cast<float>(i) / static_cast<float>(p.points - 1) - 60;
                looks.push_back(Vec(0, facingIn + spread, 0));
            }
            // Close by the way through, so that the hero walking past is seen.
            Json guard = Prop(p.templ, name, sign * (kLaneHalfWidth + 1), z, facingIn - 60);
            guard["overrides"] = Json::array(
                {{{"type", "Gorvane::Unit::Characters::Swat"}, {"fields", {{"_lookPoints", looks}}}}});
            return guard;
        }
        return Prop(p.templ, name, middle, z);
    }

    // A soldier walking back and forth across the room at `z`, its path points beside it.
    void AddPatrol(Json& out, const std::string& path, const std::string& name, const RoomRow& room, float z,
                   int points) const {
        const float reach = room.width / 2 - 2;
        Json refs = Json::array();
        Json markers = Json::array();
        for (int i = 0; i < points; ++i) {
            const float x = -reach + 2 * reach * static_cast<float>(i) / static_cast<float>(points - 1);
            const float dz = points > 2 ? (i % 2 == 0 ? -0.75f : 0.75f) : 0;
            const std::string point = "Point" + std::to_string(i + 1);
            markers.push_back({{"name", point},
                               {"transform", {{"position", Vec(x, 0, z + dz)}}},
                               {"components", Json::array({{{"type", "PathPoint"}}})}});
            refs.push_back(path + "/" + name + "Path/" + point + ":PathPoint");
        }
        Json soldier = Prop("People/PatrolSwat", name, -reach, z + (points > 2 ? -0.75f : 0), 90);
        soldier["overrides"] =
            Json::array({{{"type", "Gorvane::Unit::Characters::Swat"}, {"fields", {{"_path", refs}}}}});
        out.push_back(std::move(soldier));
        out.push_back({{"name", name + "Path"}, {"children", markers}});
    }

    void Fail(const std::string& error) {
        if (_error.empty()) _error = error;
    }

    const LevelRow& _row;
    const std::string _self;
    std::string _error;
    Json _switchers = Json::array();
    int _floors = 0;
    int _walls = 0;
};

}  // namespace

std::string LevelText(const LevelRow& row, std::string& error) {
    LevelWriter writer(row);
    const Json level = writer.Write();
    error = writer.Error();
    return error.empty() ? level.dump(2) + "\n" : std::string();
}

std::vector<GeneratedFile> Levels() {
    std::string error;
    const auto rows = LevelRows(LevelTableText(), error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return {};
    }
    std::vector<GeneratedFile> files;
    for (const auto& row : rows) {
        std::string text = LevelText(row, error);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return {};
        }
        files.push_back({std::string(kFolder) + "/" + row.name + ".json", std::move(text)});
    }
    return files;
}

std::vector<std::string> LevelsFolders() {
    return {kFolder};
}

}  // namespace datagen
