#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Gorvane::Merge {

class MergeGridStateManager;

// The panel of an open grid: its tokens out of the next upgrade's price and, once they are there, an
// upgrade button with a pulsing hand. A price of 0 or less counts as reached.
class GridUpgradePanel : public engine::Behaviour {
public:
    static constexpr float kHandFadeSeconds = 0.2f;
    static constexpr float kHandPulseSeconds = 0.5f;
    static constexpr float kHandPulseScale = 0.75f;

    void OnDestroy() override;

    void Init(MergeGridStateManager& stateManager);
    void SetCost(int cost) { _cost = cost; }
    void UpdateView(int currentCount);
    // The upgrade button's press: pays the price once and raises the grid.
    void OnUpgrade();

    int Cost() const { return _cost; }

    template <class V>
    void Fields(V& v) {
        v("_progressBarContainer", _progressBarContainer);
        v("_buttonContainer", _buttonContainer);
        v("_mergeGridStateManager", _mergeGridStateManager);
        v("_progressBar", _progressBar);
        v("_progressText", _progressText);
        v("_handTutor", _handTutor);
        v("_upgradeButton", _upgradeButton);
        v("_tokenIcon", _tokenIcon);
    }

private:
    int Price() const { return _cost > 0 ? _cost : 0; }
    void ShowButton(bool show) const;
    void StopHand() const;

    engine::Ptr<engine::GameObject> _progressBarContainer;
    engine::Ptr<engine::GameObject> _buttonContainer;
    engine::Ptr<MergeGridStateManager> _mergeGridStateManager;
    engine::Ptr<engine::Image> _progressBar;
    engine::Ptr<engine::Text> _progressText;
    engine::Ptr<engine::Image> _handTutor;
    engine::Ptr<engine::Button> _upgradeButton;
    engine::Ptr<engine::Image> _tokenIcon;
    int _cost = 0;
    bool _listening = false;
};

}  // namespace Gorvane::Merge
