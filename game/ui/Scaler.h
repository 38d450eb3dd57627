#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Gorvane::Merge {
class BodyItem;
class GridToken;
}  // namespace Gorvane::Merge

namespace Gorvane::UI {

class BossReward;
class DnaImagePool;
class RewardButton;

// The win reward panel: the level's coins, the button that doubles them by rewarded video, the
// images and labels that fade with it, the coin flight and the strip of what the bosses gave.
class Scaler : public engine::Behaviour {
public:
    static constexpr float kGrow = 0.1f;
    static constexpr float kFadeIn = 0.35f;

    // Resets the panel for a new win: values read, earn label set, collapsed and transparent.
    void Init();
    // Reads the values and re-arms the button and the earn label again, leaving the panel as it is.
    void RenewOffer();
    // Brings the panel up once the win content has staged the hero, with the level's tokens and items.
    void Show();
    // The label of the reward button follows the multiplier cell under the arrow.
    void UpdateValue(float value);
    // Whatever cell the arrow stands on, a watched video pays the level coins once more.
    void StopArrow();
    // Shows the doubled amount and pays the extra coins (saved, not announced) through the coin flight.
    void ShowRewardValue();

    void OnEnable() override;
    void OnDisable() override;

    const engine::Ptr<Gorvane::UI::RewardButton>& RewardButton() const { return _rewardButton; }
    float LevelCoins() const { return _levelCoins; }
    float FinalCoins() const { return _finalCoins; }

    template <class V>
    void Fields(V& v) {
        v("_rewardButton", _rewardButton);
        v("_finalEarn", _finalEarn);
        v("_dnaImagePool", _dnaImagePool);
        v("_images", _images);
        v("_texts", _texts);
        v("bossReward", bossReward);
    }

private:
    void ShowLoot();

    engine::Ptr<Gorvane::UI::RewardButton> _rewardButton;
    float _levelCoins = 0;
    engine::Ptr<engine::Text> _finalEarn;
    float _finalCoins = 0;
    engine::Ptr<DnaImagePool> _dnaImagePool;
    std::vector<engine::Ptr<engine::Image>> _images;
    std::vector<engine::Ptr<engine::Text>> _texts;
    engine::Ptr<BossReward> bossReward;
    std::vector<engine::Ptr<Merge::BodyItem>> bodyItems;
    std::vector<engine::Ptr<Merge::GridToken>> gridTokens;
};

}  // namespace Gorvane::UI
