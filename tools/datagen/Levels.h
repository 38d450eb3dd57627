#pragma once
#include <string>
#include <utility>
#include <vector>

namespace datagen {

// One wave: "Melee*2 Ranged" = two melee enemies and one ranged one (templates under Enemies/).
struct WaveRow {
    std::vector<std::pair<std::string, int>> enemies;
};

// A room of a level: its floor size, how it pays, what lies in it, and its waves in order.
struct RoomRow {
    bool boss = false;
    float width = 20;
    float length = 20;
    int firstReward = 1;     // reward steps while the level was never won
    int reusableReward = 1;  // reward steps once it was won
    bool fightTrigger = false;
    bool health = false;
    bool key = false;
    std::string roof;  // "", "Roof" or "AlphaRoof"
    // Boss rooms: "Grid:Family,Family" item lists and "Grid:Count" token lists, first play and replays.
    std::vector<std::string> items, tokens, replayItems, replayTokens;
    std::vector<WaveRow> waves;
};

struct LevelRow {
    std::string name;        // the template's file name, e.g. LVL_4_Boss
    std::string difficulty;  // the row's grade in the level table
    bool choice = false;     // difficulty triggers between the rooms
    bool hoist = false;      // the rooms after the first are hoist parts, raised by each choice
    bool alcove = false;     // a shut side door by the lift
    std::vector<RoomRow> rooms;
};

// A level table read from its text; on a fault, empty with `error` naming the line.
std::vector<LevelRow> LevelRows(const std::string& text, std::string& error);
// The text of the table, one line per level, room and wave.
const char* LevelTableText();

}  // namespace datagen
