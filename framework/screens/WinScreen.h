#pragma once
#include <vector>

#include "engine/core/RoutineHandle.h"
#include "engine/routine/Routine.h"
#include "framework/screens/AScreen.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Gorvane::UI {
class RewardButton;
class Scaler;
}  // namespace Gorvane::UI

namespace HyperFramework::UIScreens {

// The level-won screen: the level title, the spinning light ray, the reward panel, and a continue
// button offered only after the skip delay and only once the player has taken a reward before.
class WinScreen : public AScreen {
public:
    static constexpr const char* kLightTween = "LightRotate_win";

    void OnEnable() override;
    void Deactivate() override;
    void NextlevelAfterReward() override;
    void ShowFX() override {}
    void Activate(const std::vector<std::any>& parameters) override;

    template <class V>
    void Fields(V& v) {
        AScreen::Fields(v);
        v("_lightUnderline", _lightUnderline);
        v("_titleScr", _titleScr);
        v("_scaler", _scaler);
        v("_skipText", _skipText);
    }

protected:
    void CommitLevelWinnings() override;

private:
    void OnContinueNextLevel();
    void StartLightRay();
    engine::Routine OfferContinueAfter(float seconds);
    engine::Routine HideLater();

    engine::Ptr<engine::GameObject> _lightUnderline;
    std::vector<engine::Ptr<engine::Text>> _titleScr;
    engine::Ptr<Gorvane::UI::RewardButton> _rewardButton;
    engine::Ptr<Gorvane::UI::Scaler> _scaler;
    engine::Ptr<engine::Text> _skipText;
    engine::RoutineHandle _offerContinue;
};

}  // namespace HyperFramework::UIScreens
