/*
 * Bobs a message up and down through two tweens that start each other on completion, until the
 * component is disabled. The tutorial-completed event fades the image and the text, and the end of
 * the text's fade switches the object off.
 */
#include "game/ui/hud/UpgradeTutorMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::UI {

void UpgradeTutorMessage::OnEnable() {
    Link(true, UIEventServices::OnTutorCompleted, this, &UpgradeTutorMessage::OnTutorCompleted);
    // Ends any earlier bob first, otherwise two chains would pull the same transform.
    engine::KillTweens(transform());
    MoveUp();
}

void UpgradeTutorMessage::OnDisable() {
    Link(false, UIEventServices::OnTutorCompleted, this, &UpgradeTutorMessage::OnTutorCompleted);
    engine::KillTweens(transform());
}

void UpgradeTutorMessage::MoveUp() {
    // The callback may run after this object is gone, so it holds a Ptr and tests it instead of
    // using a raw this.
    const engine::Ptr<UpgradeTutorMessage> self(this);
    engine::TweenLocalMoveY(transform(), _maxPosition, kMoveSeconds).OnComplete([self] {
        if (self) self->MoveDown();
    });
}

void UpgradeTutorMessage::MoveDown() {
    const engine::Ptr<UpgradeTutorMessage> self(this);
    engine::TweenLocalMoveY(transform(), _minPosition, kMoveSeconds).OnComplete([self] {
        if (self) self->MoveUp();
    });
}

void UpgradeTutorMessage::OnTutorCompleted() {
    if (_image) engine::TweenFade(*_image, 0, kFade);
    // Without a text there is no fade to wait for, so the object goes off at once, image included.
    if (!_upgradeText) {
        gameObject().SetActive(false);
        return;
    }
    const engine::Ptr<UpgradeTutorMessage> self(this);
    engine::TweenFade(*_upgradeText, 0, kFade).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

}  // namespace Gorvane::UI
