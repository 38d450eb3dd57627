#pragma once
#include <optional>

namespace gorvane::autoplay {

// The process's resident memory in kilobytes, where the system tells it (Linux's /proc).
std::optional<long> ResidentKilobytes();

}  // namespace gorvane::autoplay
