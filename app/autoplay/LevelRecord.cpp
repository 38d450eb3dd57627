/*
 * Turns one level's outcome and tallies into a single line of text.
 */
#include "app/autoplay/LevelRecord.h"

#include <fmt/format.h>

namespace gorvane::autoplay {

// Any level not won reads "lost"; 83.26 seconds prints as 83.3.
std::string LevelRecord::Line() const {
    return fmt::format("autoplay: level {}: {} {} in {:.1f} s, coins {}, tokens {}, items {} ({} worn, levels {})",
                       number, levelTemplate, won ? "won" : "lost", seconds, coins, tokens, items, worn, wornLevels);
}

}  // namespace gorvane::autoplay
