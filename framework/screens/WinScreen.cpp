/*
 * Runs the level-won screen from activation to a delayed hide. OnEnable decides whether continuing
 * is offered at all, and Activate then resets the parts, starts the light ray and times the moment
 * the button accepts clicks. Deactivate cancels that timer and hides after a short wait. The
 * _offerContinue handle links the two, so one showing's timer cannot act on the next.
 */
#include "framework/screens/WinScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/NamedTweener.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "framework/screens/LevelTitle.h"
#include "game/ui/LevelWinnings.h"
#include "game/ui/RewardButton.h"
#include "game/ui/Scaler.h"

namespace HyperFramework::UIScreens {

namespace {
constexpr float kHideDelay = 0.15f;
constexpr float kLightTurnSeconds = 10;

// Returns the stored tap state and writes 0 when the key is missing, so the key exists after the
// first call.
int ReadTapState() {
    const char* key = Gorvane::UI::RewardButton::kTapKey;
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    return engine::PlayerPrefs::GetInt(key, 0);
}
}  // namespace

void WinScreen::OnEnable() {
    AScreen::OnEnable();
    // The button is taken from the scaler on each enable; without a scaler it is reset to null.
    _rewardButton = _scaler ? _scaler->RewardButton() : engine::Ptr<Gorvane::UI::RewardButton>();
    if (_rewardButton) _rewardButton->SetScreen(*this);
    // On the very first win the reward button is the only way on.
    const bool offered = ReadTapState() != 0;
    // Enabled and interactable are separate gates: this one depends on the stored tap state, the
    // other on the skip delay in Activate.
    if (_continue_btn) _continue_btn->SetEnabled(offered);
    if (_skipText) _skipText->SetEnabled(offered);
}

void WinScreen::Activate(const std::vector<std::any>& parameters) {
    // A template without some of the parts still shows what it has.
    if (_continue_btn) _continue_btn->SetInteractable(false);
    if (_skipText) {
        // A fade left from an earlier showing would otherwise keep changing the alpha set on the
        // next line.
        engine::KillTweens(*_skipText);
        _skipText->SetAlpha(0);
    }
    AScreen::Activate(parameters);
    ShowLevelTitle(_titleScr, LevelNumberOf(parameters));
    if (_scaler) _scaler->Init();
    if (_continue_btn) {
        const engine::Delegate<void()> nextLevel(this, &WinScreen::OnContinueNextLevel);
        // Removing first keeps a single listener when the screen is activated again; otherwise one
        // click would advance twice.
        _continue_btn->onClick().RemoveListener(nextLevel);
        _continue_btn->onClick().AddListener(nextLevel);
    }
    StartLightRay();

    const float delay = Gorvane::UI::LevelWinnings::SkipDelay();
    // Ends a timer from an earlier activation, which could enable the button too soon.
    StopCoroutine(_offerContinue);
    _offerContinue = StartCoroutine(OfferContinueAfter(delay));
    // The text follows the button by 1 s: with a delay of 2 the button works at 2 s, the text
    // starts at 3 s and is full at 3.75 s.
    if (_skipText) engine::TweenFade(*_skipText, 1, 0.75f).SetDelay(delay + 1);
}

void WinScreen::StartLightRay() {
    if (!_lightUnderline) return;
    engine::Transform& light = _lightUnderline->transform();
    light.SetLocalScale(engine::Vector3(0, 0, 0));
    engine::TweenScale(light, 1, 0.5f).SetEase(engine::Ease::OutBack);
    // Stops the previous turn by name, so two tweens never set the angle together.
    engine::NamedTweener::Stop(*_lightUnderline, kLightTween);
    engine::ValueTweenArgs turn;
    turn.from = 0;
    // A full turn in 10 s is 36 degrees per second, and 360 looks the same as 0, so the loop
    // restarts without a visible jump.
    turn.to = 360;
    turn.time = kLightTurnSeconds;
    turn.easeType = engine::Ease::Linear;
    turn.loopType = engine::ValueLoopType::Loop;
    turn.name = kLightTween;
    turn.onUpdate = [light = engine::Ptr<engine::GameObject>(_lightUnderline)](float angle) {
        if (light) light->transform().SetLocalEulerAngles(engine::Vector3(0, 0, angle));
    };
    engine::NamedTweener::Start(*_lightUnderline, std::move(turn));
}

engine::Routine WinScreen::OfferContinueAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (_continue_btn) _continue_btn->SetInteractable(true);
}

void WinScreen::CommitLevelWinnings() {
    Gorvane::UI::LevelWinnings::SavePlayerKeys();
    Gorvane::UI::LevelWinnings::ClearLevelCoins();
    Gorvane::UI::LevelWinnings::AddTempToTokens();
}

void WinScreen::OnContinueNextLevel() {
    Gorvane::UI::LevelWinnings::CallOnNextLevel();
}

void WinScreen::NextlevelAfterReward() {
    DispatchChoice(1);
    AScreen::NextlevelAfterReward();
}

void WinScreen::Deactivate() {
    // Leaving starts now: no second continue during the hide delay.
    if (_continue_btn) _continue_btn->SetInteractable(false);
    // A pending offer would make the button interactable again during the hide delay.
    StopCoroutine(_offerContinue);
    // The delayed hide is a coroutine and needs an active object, so an inactive screen is closed
    // directly.
    if (!gameObject().activeInHierarchy()) {
        AScreen::Deactivate();
        return;
    }
    StartCoroutine(HideLater());
}

engine::Routine WinScreen::HideLater() {
    co_await engine::WaitForSeconds(kHideDelay);
    if (_skipText) engine::TweenFade(*_skipText, 0, 0.5f);
    AScreen::Deactivate();
    // The turn loops without end, so it has to be stopped explicitly.
    if (_lightUnderline) engine::NamedTweener::Stop(*_lightUnderline, kLightTween);
}

}  // namespace HyperFramework::UIScreens
