/*
 * Drives the panel shown when a level ends, from its intro animation to the player's answer. Awake
 * hides the object, Activate puts each part in its starting pose, starts the tweens and shows it,
 * and a button click dispatches the choice and hides it again. The listening state decides what
 * the answer leads to. Each widget is optional and is skipped when unset.
 */
#include "framework/screens/AScreen.h"

#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/NamedTweener.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/observer/ERespond.h"
#include "game/ui/AdPlacements.h"
#include "game/ui/LevelWinnings.h"
#include "game/ui/PublisherSdk.h"

namespace HyperFramework::UIScreens {

namespace {
constexpr float kBackdropAlpha = 0.85f;
}  // namespace

void AScreen::Awake() {
    gameObject().SetActive(false);
}

void AScreen::OnEnable() {
    if (_continue_btn)
        _continue_btn->onClick().AddListener(engine::Delegate<void()>(this, &AScreen::OnContinue));
    if (_tryAgain_btn)
        _tryAgain_btn->onClick().AddListener(engine::Delegate<void()>(this, &AScreen::OnTryAgain));
}

// Drops every click listener on the two buttons, not just the ones added in OnEnable; without
// this, showing the screen again would make one click answer twice.
void AScreen::OnDisable() {
    if (_continue_btn) _continue_btn->onClick().RemoveAllListeners();
    if (_tryAgain_btn) _tryAgain_btn->onClick().RemoveAllListeners();
}

void AScreen::Activate(const std::vector<std::any>& /*parameters*/) {
    if (_bakcImg) {
        _bakcImg->SetColor(engine::Color{0, 0, 0, 0});
        engine::ValueTweenArgs a;
        a.from = 0;
        a.to = kBackdropAlpha;
        a.time = 1;
        a.easeType = engine::Ease::OutSine;
        // The callback holds its own pointer to the image and tests it on each update, as the
        // image may be gone before the tween ends.
        a.onUpdate = [img = _bakcImg](float value) {
            if (img) img->SetColor(engine::Color{0, 0, 0, value});
        };
        engine::NamedTweener::Start(gameObject(), std::move(a));
    }
    if (_title_rect) {
        _title_rect->transform().SetLocalScale(engine::Vector3(1.15f, 1.15f, 1.15f));
        engine::TweenScale(_title_rect->transform(), 1, 0.5f).SetEase(engine::Ease::OutElastic);
    }
    if (_btnsHolder_rect) {
        // The laid-out height is read before the holder is moved, because it is the tween's
        // target: a holder placed at y 300 drops to 0 and rises back to 300 within a second. Its x
        // is kept and its z becomes 0.
        const engine::Vector3 p = _btnsHolder_rect->transform().position();
        _btnsHolder_rect->transform().SetPosition(engine::Vector3(p.x, 0, 0));
        engine::ValueTweenArgs a;
        a.from = 0;
        a.to = p.y;
        a.time = 1;
        a.easeType = engine::Ease::OutBack;
        a.onUpdate = [holder = _btnsHolder_rect, x = p.x](float value) {
            if (holder) holder->transform().SetPosition(engine::Vector3(x, value, 0));
        };
        engine::NamedTweener::Start(gameObject(), std::move(a));
    }
    if (_smile_rect) {
        _smile_rect->transform().SetLocalScale(engine::Vector3(0, 0, 0));
        engine::TweenScale(_smile_rect->transform(), 1, 1).SetEase(engine::Ease::OutElastic);
    }
    // Shown last, once the backdrop is transparent and the parts are in their starting poses, so
    // the finished layout does not flash up first.
    gameObject().SetActive(true);
}

void AScreen::Deactivate() {
    gameObject().SetActive(false);
}

void AScreen::NextlevelAfterReward() {
    Deactivate();
    Gorvane::UI::LevelWinnings::SavePlayerKeys();
}

// Boxed as std::int32_t because LoseMode reads the answer back as an int and reports any other
// type.
void AScreen::DispatchChoice(int choice) {
    DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish, std::int32_t{choice}));
}

void AScreen::OnContinue() {
    Gorvane::UI::PublisherSdk::ShowInterstitial(Gorvane::UI::AdPlacements::kNextLevel);
    DispatchChoice(1);
    // Only the continue path calls this hook; trying again leaves the level's winnings
    // uncommitted.
    CommitLevelWinnings();
    Deactivate();
}

void AScreen::OnTryAgain() {
    DispatchChoice(0);
    Deactivate();
}

int LevelNumberOf(const std::vector<std::any>& parameters) {
    if (!parameters.empty()) {
        // The cast needs exactly std::int32_t: a boxed 7 of that type gives 7, while a long or a
        // float takes the warning path and gives 0.
        if (const auto* n = std::any_cast<std::int32_t>(&parameters[0])) return *n;
    }
    engine::Debug::LogWarning("AScreen: the level number is missing from the screen's parameters");
    return 0;
}

}  // namespace HyperFramework::UIScreens
