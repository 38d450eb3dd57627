#include "game/ui/RewardText.h"

#include <cmath>

#include <fmt/format.h>

namespace Gorvane::UI {

std::string RewardText(float coins) {
    return fmt::format("+{} <sprite=0>", static_cast<long long>(std::lround(coins)));
}

}  // namespace Gorvane::UI
