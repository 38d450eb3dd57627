#include "game/ui/Scaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "game/ui/HubLink.h"
#include "game/ui/LevelWinnings.h"
#include "game/ui/RewardButton.h"
#include "game/ui/RewardText.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/UiMotion.h"
#include "game/ui/win/BossReward.h"
#include "game/ui/win/DnaImagePool.h"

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

void Scaler::OnEnable() {
    Link(true, UIEventServices::OnShowWinScreenUI, this, &Scaler::Show);
}

void Scaler::OnDisable() {
    Link(false, UIEventServices::OnShowWinScreenUI, this, &Scaler::Show);
}

void Scaler::Show() {
    if (bossReward) bossReward->Hide();
    engine::Transform& panel = transform();
    engine::KillTweens(panel);
    const engine::Ptr<Scaler> self(this);
    engine::TweenScale(panel, 1, kGrow).OnComplete([self] {
        if (!self) return;
        FadeAll(self->_images, 1, kFadeIn);
        FadeAll(self->_texts, 1, kFadeIn);
        self->ShowLoot();
    });
}

void Scaler::ShowLoot() {
    gridTokens = LevelWinnings::GetGridTokens();
    if (!gridTokens.empty() && bossReward) {
        bossReward->SetTokens(gridTokens);
        bossReward->Show();
    }
    bodyItems = LevelWinnings::GetBodyItems();
    if (!bodyItems.empty() && bossReward) {
        bossReward->SetBodyItems(bodyItems);
        bossReward->Show();
    }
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
    const float extra = _finalCoins - _levelCoins;
    if (_dnaImagePool) {
        _dnaImagePool->Show(extra);
        return;
    }
    LevelWinnings::AddCoins(extra, false, true);
    LevelWinnings::ClearLevelCoins();
    LevelWinnings::UpdatePlayerBank();
}

}  // namespace Gorvane::UI
