#include "game/ui/Loading.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/LoadCircle.h"

namespace Gorvane::UI {

namespace {
constexpr float kFade = 0.35f;
constexpr float kShowDelay = 0.15f;

template <class G>
void FadeLayer(const engine::Ptr<G>& layer, float alpha, float delay) {
    if (!layer) return;
    engine::KillTweens(*layer);
    engine::TweenFade(*layer, alpha, kFade).SetDelay(delay);
}
}  // namespace

void Loading::Show() {
    _shown = true;
    if (_loadCircle) _loadCircle->StartRotate();
    FadeLayer(_backGradient, 0.05f, kShowDelay);
    FadeLayer(_back, 0.1f, kShowDelay);
    FadeLayer(_graient, 1.0f, kShowDelay);
    FadeLayer(_front, 0.1f, kShowDelay);
}

void Loading::Hide() {
    FadeLayer(_backGradient, 0, 0);
    FadeLayer(_back, 0, 0);
    FadeLayer(_graient, 0, 0);
    if (!_front) {
        StopSpinner();
        return;
    }
    engine::KillTweens(*_front);
    engine::Ptr<Loading> self(this);
    engine::TweenFade(*_front, 0, kFade).OnComplete([self] {
        if (self) self->StopSpinner();
    });
}

void Loading::StopSpinner() {
    _shown = false;
    if (_loadCircle) _loadCircle->StopRotate();
}

}  // namespace Gorvane::UI
