#include "game/ui/Scaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/ui/LevelWinnings.h"
#include "game/ui/RewardButton.h"
#include "game/ui/RewardText.h"

namespace Gorvane::UI {

void Scaler::Init() {
    RenewOffer();
    transform().SetLocalScale(engine::Vector3(0, 0, 0));
    for (const auto& image : _images)
        if (image) image->SetAlpha(0);
    for (const auto& text : _texts)
        if (text) text->SetAlpha(0);
}

void Scaler::RenewOffer() {
    _levelCoins = LevelWinnings::LevelCoins();
    if (_rewardButton) _rewardButton->Init(*this, _levelCoins);
    if (_finalEarn) _finalEarn->SetText(RewardText(_levelCoins));
}

void Scaler::UpdateValue(float value) {
    if (_rewardButton) _rewardButton->SetFinalEarn(_levelCoins * value);
}

void Scaler::StopArrow() {
    _finalCoins = _levelCoins * 2;
}

void Scaler::ShowRewardValue() {
    if (_finalEarn) _finalEarn->SetText(RewardText(_finalCoins));
    // The level's coins were banked while they were collected: the video pays them once more.
    LevelWinnings::AddCoins(_finalCoins - _levelCoins, false, true);
    LevelWinnings::ClearLevelCoins();
}

}  // namespace Gorvane::UI
