#include "game/ui/UIFade.h"

#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/services/Services.h"

namespace {
constexpr float kFade = 0.25f;

template <class G>
void Fade(const engine::Ptr<G>& graphic, float alpha) {
    if (graphic) engine::TweenFade(*graphic, alpha, kFade).SetEase(engine::Ease::Linear);
}
}  // namespace

void UIFade::OnEnable() {
    Services::OnShowMergeScreen += engine::Delegate<void(bool)>(this, &UIFade::OnShowMergeScreen);
}

void UIFade::OnDisable() {
    Services::OnShowMergeScreen -= engine::Delegate<void(bool)>(this, &UIFade::OnShowMergeScreen);
}

void UIFade::OnShowMergeScreen(bool showMergeScreen) {
    if (showMergeScreen)
        Hide();
    else
        Show();
}

void UIFade::Hide() {
    FadeAll(0);
}

void UIFade::Show() {
    FadeAll(1);
}

void UIFade::FadeAll(float alpha) {
    for (const auto& text : _texts)
        Fade(text, alpha);
    for (const auto& image : _images)
        Fade(image, alpha);
}
