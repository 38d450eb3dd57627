#pragma once
#include <vector>

#include "framework/screens/AScreen.h"

namespace engine {
class Text;
}

namespace Gorvane::UI {
class RewardButton;
}

namespace HyperFramework::UIScreens {

// The level-lost screen: the level title and try again (or the reward button, when placed).
class LoseScreen : public AScreen {
public:
    void OnEnable() override;
    void NextlevelAfterReward() override;
    void Activate(const std::vector<std::any>& parameters) override;

    template <class V>
    void Fields(V& v) {
        AScreen::Fields(v);
        v("_titleScr", _titleScr);
        v("_rewardButton", _rewardButton);
    }

private:
    std::vector<engine::Ptr<engine::Text>> _titleScr;
    engine::Ptr<Gorvane::UI::RewardButton> _rewardButton;
};

}  // namespace HyperFramework::UIScreens
