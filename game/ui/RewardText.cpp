#include "game/ui/RewardText.h"

#include "game/common/ValueParser.h"

namespace Gorvane::UI {

std::string RewardText(float coins) {
    return "+" + ValueParser::Parse(coins, false) + " <sprite=0>";
}

}  // namespace Gorvane::UI
