#pragma once
#include <string>

namespace Gorvane::UI {

// "+" and the coins as a number text with its magnitude suffix, then the inline coin icon: the
// reward panel's earn labels.
std::string RewardText(float coins);

}  // namespace Gorvane::UI
