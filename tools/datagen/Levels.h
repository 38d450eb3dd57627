#pragma once
#include <string>
#include <utility>
#include <vector>

namespace datagen {

// One wave: "Melee*2 Ranged" = two melee enemies and one ranged one (templates under Enemies/).
struct WaveRow {
    std::vector<std::pair<std::string, int>> enemies;
};

// A person or hazard that stands in a room from the start: its template and how many of it, or for a
// soldier the number of points it walks or looks at.
struct PlacedRow {
    std::string templ;  // "People/Doctor", "Hazards/FirePipe", ...
    int count = 1;
    int points = 0;  // soldiers only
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
    bool brain = false;  // the brain boss's soldiers stand round the room's BrainBoss
    // Boss rooms: "Grid:Family,Family" item lists and "Grid:Count" token lists, first play and replays.
    std::vector<std::string> items, tokens, replayItems, replayTokens;
    std::vector<WaveRow> waves;
    std::vector<PlacedRow> placed;  // people and hazards, laid out by the writer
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
// One level template's text; empty, with `error` naming the room, when a room's people and hazards do
// not fit in it.
std::string LevelText(const LevelRow& row, std::string& error);
// The text of the table, one line per level, room and wave.
const char* LevelTableText();
// The table words that place a person or hazard in a room, with the template each one places.
const std::vector<std::pair<std::string, std::string>>& PlacedKinds();

}  // namespace datagen
