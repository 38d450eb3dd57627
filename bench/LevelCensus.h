#pragma once
#include <string>

namespace bench {

// One line of what a running level holds: the room under way and its enemies with their health, the
// hero, and the names that fill the scene most. What a level that will not end is looked at with.
std::string LevelCensus();

}  // namespace bench
