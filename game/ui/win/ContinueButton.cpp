#include "game/ui/win/ContinueButton.h"

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Selectable.h"
#include "framework/screens/WinScreen.h"
#include "game/services/SceneTransfer.h"
#include "game/ui/LevelWinnings.h"
#include "game/ui/UiMotion.h"

namespace Gorvane::UI {

void ContinueButton::OnEnable() {
    if (_button) {
        const engine::Delegate<void()> click(this, &ContinueButton::OnClick);
        _button->onClick().RemoveListener(click);
        _button->onClick().AddListener(click);
        _button->SetInteractable(true);
    }
    _isTap = false;
    Bounce(0.25f);
}

void ContinueButton::OnDisable() {
    engine::KillTweens(transform());
}

void ContinueButton::SetScreen(HyperFramework::UIScreens::AScreen& screen) {
    _screen = engine::Ptr<HyperFramework::UIScreens::AScreen>(&screen);
}

void ContinueButton::Bounce(float delay) {
    if (_isTap) return;
    engine::Transform& t = transform();
    engine::KillTweens(t);
    const engine::Ptr<ContinueButton> self(this);
    ScaleSteps(t, {{1.1f, 0.12f}, {0.9f, 0.11f}, {1.0f, 0.11f}}, delay).OnComplete([self] {
        if (self) self->Repeat();
    });
}

void ContinueButton::OnClick() {
    if (_isTap) return;
    _isTap = true;
    engine::KillTweens(transform());
    if (_button) _button->SetInteractable(false);
    // The level's tokens are banked here too: leaving this way must not lose them, and banking twice
    // adds nothing.
    LevelWinnings::ClearLevelCoins();
    LevelWinnings::AddTempToTokens();
    if (!_screen) _screen = engine::FindObjectOfType<HyperFramework::UIScreens::WinScreen>();
    if (_screen) {
        // The screen's level launch shows the overlay and loads the lobby; a transfer of our own would
        // load it a second time.
        _screen->NextlevelAfterReward();
        return;
    }
    engine::Debug::LogWarning("ContinueButton '{}': no win screen to leave, going to the lobby directly", name());
    if (const auto transfer = SceneTransfer::Instance()) transfer->TransferToScene(kLobbyScene);
}

}  // namespace Gorvane::UI
