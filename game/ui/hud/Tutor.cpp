/*
 * Puts a blackout behind the upgrade tutorial and takes it away again. MetaButton announces the
 * tutorial from Init and its completion from the first click, and both reach this class through
 * hub events. The canvas sorting order switches at once, while the blackout fades.
 */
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
    Attach(true);
}

void Tutor::OnDisable() {
    Attach(false);
}

void Tutor::Attach(bool attach) {
    Link(attach, UIEventServices::OnTutorShow, this, &Tutor::Show);
    Link(attach, UIEventServices::OnTutorCompleted, this, &Tutor::Hide);
    // Play started without the tutorial's tap: the upgrade button has gone, and the level must not be
    // played behind the blackout.
    Link(attach, UIEventServices::OnStartLevel, this, &Tutor::Hide);
}

void Tutor::Show() {
    if (_canvas) _canvas->SetSortingOrder(kShownSortingOrder);
    if (!_blackoutImage) return;
    _blackoutImage->gameObject().SetActive(true);
    // A fade-out still running would end by switching the blackout off, even though it has just
    // been shown again.
    engine::KillTweens(*_blackoutImage);
    engine::TweenFade(*_blackoutImage, kShownAlpha, kFade);
}

void Tutor::Hide() {
    if (_canvas) _canvas->SetSortingOrder(kHiddenSortingOrder);
    if (!_blackoutImage) return;
    engine::KillTweens(*_blackoutImage);
    const engine::Ptr<engine::Image> blackout = _blackoutImage;
    // The blackout object stays active until the fade ends. The callback holds the image itself,
    // so it does not need this component to be alive.
    engine::TweenFade(*_blackoutImage, 0, kFade).OnComplete([blackout] {
        if (blackout) blackout->gameObject().SetActive(false);
    });
}

}  // namespace Gorvane::UI
