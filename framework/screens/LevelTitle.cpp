/*
 * Builds the title once, so level 7 gives "LEVEL 7", and sets it on each label, skipping null
 * ones.
 */
#include "framework/screens/LevelTitle.h"

#include <string>

#include "engine/ui/Graphic.h"

namespace HyperFramework::UIScreens {

void ShowLevelTitle(const std::vector<engine::Ptr<engine::Text>>& labels, int level) {
    const std::string title = "LEVEL " + std::to_string(level);
    for (const auto& label : labels)
        if (label) label->SetText(title);
}

}  // namespace HyperFramework::UIScreens
