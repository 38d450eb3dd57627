#pragma once
#include <string>
#include <string_view>

namespace gorvane::autoplay {

// What one played level came to, as its log line tells it. Coins, tokens and items are the player's
// holdings in the lobby the level led back to.
struct LevelRecord {
    int number = 0;  // the bot's count of levels played, from 1
    std::string_view levelTemplate;  // one of the bot's kept names: a long run keeps no text per level
    bool won = false;
    double seconds = 0;  // game time from the level's start to its end
    float coins = 0;
    int tokens = 0;
    int items = 0;  // in the grids and on the hero
    int worn = 0;
    // The worn items' levels as the lobby shows them (from 1), added up: how strong the hero was made.
    int wornLevels = 0;

    // "autoplay: level 2: Levels/Mix_Geometries/LVL_2 won in 41.3 s, coins 516, tokens 0, items 3 (2 worn,
    // levels 3)"
    std::string Line() const;
};

}  // namespace gorvane::autoplay
