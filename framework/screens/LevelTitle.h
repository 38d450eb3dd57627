#pragma once
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {
class Text;
}

namespace HyperFramework::UIScreens {

// Every label shows "LEVEL " and the level number.
void ShowLevelTitle(const std::vector<engine::Ptr<engine::Text>>& labels, int level);

}  // namespace HyperFramework::UIScreens
