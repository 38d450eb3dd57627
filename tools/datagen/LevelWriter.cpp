// The level templates: every level of the table laid out as a straight run of rooms along +z, from the
// hero's start corridor to the exit lift. Edit LevelTable.cpp, then run gorvane_datagen.
#include <algorithm>
#include <cmath>
#include <cstdio>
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

// Builds one level; every object path is taken from where it is added.
class LevelWriter {
public:
    explicit LevelWriter(const LevelRow& row) : _row(row), _self("@" + row.name) {}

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
        return {{"name", ZoneName(n)},
                {"components", Json::array({{{"type", "Gorvane::Level::LevelZone"}, {"fields", fields}}})},
                {"children", children}};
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

    const LevelRow& _row;
    const std::string _self;
    Json _switchers = Json::array();
    int _floors = 0;
    int _walls = 0;
};

}  // namespace

std::vector<GeneratedFile> Levels() {
    std::string error;
    const auto rows = LevelRows(LevelTableText(), error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return {};
    }
    std::vector<GeneratedFile> files;
    for (const auto& row : rows)
        files.push_back({std::string(kFolder) + "/" + row.name + ".json", LevelWriter(row).Write().dump(2) + "\n"});
    return files;
}

std::vector<std::string> LevelsFolders() {
    return {kFolder};
}

}  // namespace datagen
