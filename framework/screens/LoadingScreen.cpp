/*
 * Drives the loading screen with tweens that restart one another. Activate starts the clearing of
 * the cover, the caption pulse and the hints. PulseCaption calls itself from its tween's
 * completion, while ShowHint and NextHintLater take turns and share _currentHintIndex. AutoDestroy
 * closes the cover again and destroys the game object once it is opaque. Tween callbacks hold an
 * engine::Ptr and test it, because the screen may be gone by the time they run.
 */
#include "framework/screens/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/tween/NamedTweener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "framework/screens/ImageAlphaFade.h"
#include "toolkit/utils/Yielders.h"

namespace HyperFramework::UIScreens {

namespace {
constexpr float kCoverClearRate = 1;  // alpha per second
constexpr float kCoverCloseRate = 3;
constexpr float kPulseHalf = 0.5f;
constexpr float kHintFade = 0.2f;
constexpr float kHintShown = 3;
}  // namespace

void LoadingScreen::Activate(const std::vector<std::any>& parameters) {
    AScreen::Activate(parameters);
    if (_blackCover) {
        engine::ValueTweenArgs a = ImageAlphaFade(_blackCover, 0);
        a.speed = kCoverClearRate;
        engine::NamedTweener::Start(gameObject(), std::move(a));
    }
    PulseCaption(1);
    // Without hints there is nothing to rotate.
    if (!_hints.empty()) ShowHint();
}

void LoadingScreen::PulseCaption(float alpha) {
    if (!_loadingText) return;
    engine::Ptr<LoadingScreen> self(this);
    engine::TweenFade(*_loadingText, alpha, kPulseHalf)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, alpha] {
            // Swaps the target: after fading to 1 it heads for 0.5, then back to 1, so a full
            // pulse takes 1 s.
            if (self) self->PulseCaption(alpha == 1 ? 0.5f : 1.0f);
        });
}

void LoadingScreen::ShowHint() {
    if (_hintsText) {
        // The index is valid here because Activate skips an empty list and NextHintLater wraps
        // before coming back.
        _hintsText->SetText(_hints[static_cast<std::size_t>(_currentHintIndex)]);
        engine::TweenFade(*_hintsText, 1, kHintFade);
    }
    if (gameObject().activeInHierarchy()) StartCoroutine(NextHintLater());
}

engine::Routine LoadingScreen::NextHintLater() {
    co_await Quarn::Utils::Yielders::Get(kHintShown);
    // Wraps at the end: with three hints the index runs 0, 1, 2, 0, and a single hint stays at 0.
    _currentHintIndex = _currentHintIndex + 1 < static_cast<int>(_hints.size()) ? _currentHintIndex + 1 : 0;
    if (!_hintsText) {
        ShowHint();
        co_return;
    }
    engine::Ptr<LoadingScreen> self(this);
    engine::TweenFade(*_hintsText, 0, kHintFade).OnComplete([self] {
        if (self) self->ShowHint();
    });
}

void LoadingScreen::AutoDestroy() {
    engine::Ptr<engine::GameObject> screen(&gameObject());
    if (!_blackCover) {
        engine::Destroy(screen);
        return;
    }
    // Starts from the present alpha, so a cover that is still clearing closes without a jump.
    const engine::Color c = _blackCover->color();
    engine::ValueTweenArgs a;
    a.from = c.a;
    a.to = 1;
    a.speed = kCoverCloseRate;
    a.easeType = engine::Ease::OutSine;
    a.onUpdate = [cover = _blackCover](float value) {
        if (cover) cover->SetAlpha(value);
    };
    a.onComplete = [screen] {
        if (screen) engine::Destroy(screen);
    };
    engine::NamedTweener::Start(gameObject(), std::move(a));
}

}  // namespace HyperFramework::UIScreens
