/*
 * Runs the win screen's claim button: a plain claim while the stored tap state is 0, a rewarded
 * video after that. Both paths meet in TakeReward, which announces the next level, marks the
 * button used and starts the timed leave. A video that fails or is unavailable ends in
 * ResetAfterNoVideo, and the button can be pressed again. Init clears the flags for a new win.
 */
#include "game/ui/RewardButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "framework/screens/AScreen.h"
#include "game/services/SceneTransfer.h"
#include "game/ui/LevelWinnings.h"
#include "game/ui/NoAds.h"
#include "game/ui/PublisherSdk.h"
#include "game/ui/RewardText.h"
#include "game/ui/Scaler.h"

namespace Gorvane::UI {

namespace {
constexpr float kPlainLeaveDelay = 0.5f;
constexpr float kRewardedLeaveDelay = 2.0f;
constexpr int kLobbyScene = 2;

// Stores the 0 when the key is absent, so the key exists after the first read.
int ReadTapState() {
    if (!engine::PlayerPrefs::HasKey(RewardButton::kTapKey))
        engine::PlayerPrefs::SetInt(RewardButton::kTapKey, 0);
    return engine::PlayerPrefs::GetInt(RewardButton::kTapKey, 0);
}
}  // namespace

void RewardButton::OnEnable() {
    // Kept until the next enable: a plain press stores 1 but leaves this at 0, so the video look
    // and path begin when the button is next enabled.
    _tapState = ReadTapState();
    const bool video = _tapState != 0;
    if (_buttomImage) _buttomImage->SetSprite(video ? _buttonRewardSprite : _buttonSprite);
    if (_finalEarn) _finalEarn->gameObject().SetActive(video);
    if (_buttonText) _buttonText->gameObject().SetActive(!video);
}

void RewardButton::OnDisable() {
    // Ends the bounce, whose steps are tweens on this transform.
    engine::KillTweens(transform());
}

void RewardButton::Init(Scaler& scaler, float value) {
    _scaler = engine::Ptr<Scaler>(&scaler);
    _use = false;
    // Has to be cleared before Bounce, which returns at once while it is set.
    _isTap = false;
    // The label shows double the value: 50 is written as the text for 100.
    if (_finalEarn) _finalEarn->SetText(RewardText(value + value));
    Bounce(0.25f);
    PublisherSdk::TrackRewardedOffer(kPlacement);
}

void RewardButton::Bounce(float delay) {
    if (_isTap) return;
    engine::Transform& t = transform();
    engine::KillTweens(t);
    engine::Ptr<RewardButton> self(this);
    // Each step starts in the completion of the one before: 1.1, 0.9, then 1.0, 0.34 s in all
    // after the delay. The pointer is checked again each time because the button may be destroyed
    // between steps.
    engine::TweenScale(t, 1.1f, 0.12f).SetDelay(delay).OnComplete([self] {
        if (!self) return;
        engine::TweenScale(self->transform(), 0.9f, 0.11f).OnComplete([self] {
            if (!self) return;
            engine::TweenScale(self->transform(), 1.0f, 0.11f).OnComplete([self] {
                if (self) self->Repeat();
            });
        });
    });
}

void RewardButton::SetScreen(HyperFramework::UIScreens::AScreen& screen) {
    _screen = engine::Ptr<HyperFramework::UIScreens::AScreen>(&screen);
}

void RewardButton::SetFinalEarn(float value) {
    if (_finalEarn) _finalEarn->SetText(RewardText(value));
}

void RewardButton::OnPointerDown(engine::PointerEventData& /*e*/) {
    // One press is served at a time: a second tap while the first is being served would pay and
    // commit the level twice.
    if (_use) return;
    if (_scaler) _scaler->StopArrow();
    if (_tapState <= 0) {
        engine::PlayerPrefs::SetInt(kTapKey, 1);
        // Called first, so the next level is announced before the level coins are cleared and the
        // temporary tokens committed.
        TakeReward(kPlainLeaveDelay);
        LevelWinnings::ClearLevelCoins();
        LevelWinnings::AddTempToTokens();
        return;
    }
    if (PublisherSdk::IsRewardedAvailable(kPlacement)) {
        // Set before the video opens, so presses made meanwhile return early; an unsuccessful
        // result clears it again.
        _use = true;
        engine::Ptr<RewardButton> self(this);
        PublisherSdk::ShowRewarded(*this, kPlacement, [self](bool success) {
            if (self) self->OnRewarded(success);
        });
        return;
    }
    ResetAfterNoVideo();
}

void RewardButton::TakeReward(float nextDelay) {
    LevelWinnings::CallOnNextLevel();
    _use = true;
    _isTap = true;
    if (_screen) _screen->ShowFX();
    if (gameObject().activeInHierarchy()) StartCoroutine(LeaveAfter(nextDelay));
}

void RewardButton::OnRewarded(bool success) {
    if (!success) {
        ResetAfterNoVideo();
        return;
    }
    // This only starts the leave coroutine, so the reward value is shown and the tokens are
    // committed before the 2 s wait is over.
    TakeReward(kRewardedLeaveDelay);
    if (_scaler) _scaler->ShowRewardValue();
    LevelWinnings::AddTempToTokens();
}

void RewardButton::ResetAfterNoVideo() {
    // The offer stays on screen to be tried again: collapsing the panel here would hide it for good,
    // since nothing shows it again in this win.
    if (_scaler) _scaler->RenewOffer();
    _use = false;
    if (_noAds) _noAds->Show();
}

// The screen moves on first; the lobby transfer follows only with _isMeta set, and clearing the
// flag makes it happen once.
engine::Routine RewardButton::LeaveAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (_screen) _screen->NextlevelAfterReward();
    if (_isMeta) {
        if (auto transfer = SceneTransfer::Instance()) transfer->TransferToScene(kLobbyScene);
        _isMeta = false;
    }
}

}  // namespace Gorvane::UI
