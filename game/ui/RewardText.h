#pragma once
#include <string>

namespace Gorvane::UI {

// "+" and the coins without decimals, then the inline coin icon: the reward panel's earn label.
std::string RewardText(float coins);

}  // namespace Gorvane::UI
