#include "game/ui/NoAds.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace Gorvane::UI {

namespace {
constexpr float kFadeIn = 0.5f;
constexpr float kHoldBeforeFadeOut = 0.35f;
constexpr float kFadeOut = 0.25f;
}  // namespace

void NoAds::OnEnable() {
    if (_image) _image->SetAlpha(0);
}

void NoAds::Show() {
    if (!_image) return;
    // A second flash restarts the first rather than fighting it over the alpha.
    engine::KillTweens(*_image);
    engine::Ptr<NoAds> self(this);
    engine::TweenFade(*_image, 1, kFadeIn).OnComplete([self] {
        if (self) self->Hide();
    });
}

void NoAds::Hide() {
    if (!_image) return;
    engine::KillTweens(*_image);
    engine::TweenFade(*_image, 0, kFadeOut).SetDelay(kHoldBeforeFadeOut);
}

}  // namespace Gorvane::UI
