#include "game/ui/hud/Tutor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::UI {

void Tutor::OnEnable() {
    Link(true, UIEventServices::OnTutorShow, this, &Tutor::Show);
    Link(true, UIEventServices::OnTutorCompleted, this, &Tutor::Hide);
}

void Tutor::OnDisable() {
    Link(false, UIEventServices::OnTutorShow, this, &Tutor::Show);
    Link(false, UIEventServices::OnTutorCompleted, this, &Tutor::Hide);
}

void Tutor::Show() {
    if (_canvas) _canvas->SetSortingOrder(kShownSortingOrder);
    if (!_blackoutImage) return;
    _blackoutImage->gameObject().SetActive(true);
    engine::KillTweens(*_blackoutImage);
    engine::TweenFade(*_blackoutImage, kShownAlpha, kFade);
}

void Tutor::Hide() {
    if (_canvas) _canvas->SetSortingOrder(kHiddenSortingOrder);
    if (!_blackoutImage) return;
    engine::KillTweens(*_blackoutImage);
    const engine::Ptr<engine::Image> blackout = _blackoutImage;
    engine::TweenFade(*_blackoutImage, 0, kFade).OnComplete([blackout] {
        if (blackout) blackout->gameObject().SetActive(false);
    });
}

}  // namespace Gorvane::UI
