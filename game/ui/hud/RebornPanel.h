#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

namespace Gorvane::UI {

class NoAds;

// The revive offer on the hero's first death in a level: the screen dims, the panel offers one revive
// by rewarded video with a countdown and a skip. A watched video revives the hero; a skip or the end
// of the countdown fails the level. While a video plays the countdown waits and neither button can be
// pressed; once the offer is decided, nothing can change it.
class RebornPanel : public engine::Behaviour {
public:
    static constexpr const char* kPlacement = "reborn_player";
    static constexpr float kDimDelay = 1;
    static constexpr float kDimFade = 0.5f;
    static constexpr float kDimAlpha = 0.95f;
    static constexpr float kPanelScale = 0.35f;
    static constexpr float kHide = 0.35f;
    static constexpr float kSkipAfterHide = 0.35f;
    static constexpr float kPollSeconds = 0.35f;

    enum class Phase { Hidden, Dimming, Offered, VideoPending, Decided };

    void Show();
    void Hide();
    void Bounce();
    void OnReborn();
    void OnSkip();

    Phase CurrentPhase() const { return _phase; }
    int Value() const { return _value; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_timer", _timer);
        v("_waitingTime", _waitingTime);
        v("_rebornButton", _rebornButton);
        v("_skipButton", _skipButton);
        v("_blackout", _blackout);
        v("_panel", _panel);
        v("_noAds", _noAds);
    }

private:
    engine::Routine FindLevelManager();
    engine::Routine StartTimer();
    void Offer();
    void OnRewarded(bool success);
    void SetButtons(bool interactable);
    void StopBounce();
    void ShowValue();
    engine::Ptr<Level::LevelManager> Manager();

    engine::Ptr<engine::Text> _timer;
    float _waitingTime = 10;
    engine::Ptr<engine::Button> _rebornButton;
    engine::Ptr<engine::Button> _skipButton;
    engine::Ptr<engine::Image> _blackout;
    int _value = 0;
    engine::Ptr<Level::LevelManager> _levelManager;
    engine::Ptr<engine::Image> _panel;
    bool _isReborn = false;
    engine::Ptr<NoAds> _noAds;
    Phase _phase = Phase::Hidden;
    engine::RoutineHandle _countdown{};
};

}  // namespace Gorvane::UI
