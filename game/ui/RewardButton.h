#pragma once
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/EComponent.h"
#include "game/ui/AdPlacements.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace HyperFramework::UIScreens {
class AScreen;
}

namespace Gorvane::UI {

class NoAds;
class Scaler;

// The reward panel's multiply-coins button. The first press of the game takes the plain reward; every
// later one offers the rewarded video "multyply_coins" that pays the level's coins once more.
class RewardButton : public EComponent, public engine::IPointerDownHandler {
public:
    static constexpr const char* kTapKey = "FinalRewardTap";
    static constexpr const char* kPlacement = AdPlacements::kMultiplyCoins;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& e) override;

    void Init(Scaler& scaler, float value);
    void Bounce(float delay);
    void Repeat() { Bounce(0.75f); }
    void SetScreen(HyperFramework::UIScreens::AScreen& screen);
    void SetFinalEarn(float value);
    void SetMeta() { _isMeta = true; }

    bool IsServing() const { return _use; }

    template <class V>
    void Fields(V& v) {
        v("_buttomImage", _buttomImage);
        v("_buttonSprite", _buttonSprite);
        v("_buttonRewardSprite", _buttonRewardSprite);
        v("_noAds", _noAds);
        v("_finalEarn", _finalEarn);
        v("_buttonText", _buttonText);
        v("_scaler", _scaler);
    }

private:
    void TakeReward(float nextDelay);
    void OnRewarded(bool success);
    void ResetAfterNoVideo();
    engine::Routine LeaveAfter(float seconds);

    engine::Ptr<engine::Image> _buttomImage;
    engine::Ptr<engine::Sprite> _buttonSprite;
    engine::Ptr<engine::Sprite> _buttonRewardSprite;
    engine::Ptr<NoAds> _noAds;
    engine::Ptr<engine::Text> _finalEarn;
    engine::Ptr<engine::Text> _buttonText;
    engine::Ptr<Scaler> _scaler;
    bool _use = false;
    engine::Ptr<HyperFramework::UIScreens::AScreen> _screen;
    bool _isTap = false;
    bool _isMeta = false;
    int _tapState = 0;
};

}  // namespace Gorvane::UI
