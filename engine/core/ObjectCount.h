#pragma once
#include <cstddef>

namespace engine {

// Game objects, components and registered assets alive in the current world: what a long run watches.
std::size_t LiveObjectCount();

}  // namespace engine
