/*
 * Fades the arena button's image in answer to UI events, which are linked while the component is
 * enabled. An upgrade, a boss or the shop goes through the bool overload, which can bring the
 * picture back. The start of a level goes through the overload without arguments, which
 * deactivates the whole object once the fade is over.
 */
#include "game/ui/hud/ArenaButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::UI {

namespace {
using HideFor = void (ArenaButton::*)(bool);
using HideNow = void (ArenaButton::*)();
}  // namespace

void ArenaButton::OnEnable() {
    Attach(true);
}

void ArenaButton::OnDisable() {
    Attach(false);
}

void ArenaButton::Attach(bool attach) {
    // Hide is overloaded, so the cast picks which version the event calls.
    Link(attach, UIEventServices::OnStartLevel, this, static_cast<HideNow>(&ArenaButton::Hide));
    Link(attach, UIEventServices::OnPlayerUpgrade, this, static_cast<HideFor>(&ArenaButton::Hide));
    Link(attach, UIEventServices::OnShowBoss, this, static_cast<HideFor>(&ArenaButton::Hide));
    Link(attach, UIEventServices::OnShowShop, this, &ArenaButton::OnShowShop);
    Link(attach, UIEventServices::OnHideShop, this, &ArenaButton::OnHideShop);
}

engine::Ptr<engine::Image> ArenaButton::ButtonImage() const {
    return _button ? _button->gameObject().GetComponent<engine::Image>() : engine::Ptr<engine::Image>();
}

void ArenaButton::Hide(bool hide) {
    // Shown again, the button stays unusable: only its picture comes back.
    if (hide && _button) _button->SetInteractable(false);
    if (const auto image = ButtonImage()) engine::TweenFade(*image, hide ? 0.0f : 1.0f, kFade);
}

void ArenaButton::Hide() {
    const auto image = ButtonImage();
    // Without an image there is no fade to wait for, so the object goes at once.
    if (!image) {
        gameObject().SetActive(false);
        return;
    }
    const engine::Ptr<ArenaButton> self(this);
    engine::TweenFade(*image, 0, kFade).OnComplete([self] {
        // The component may be gone when the fade ends, hence the check.
        if (self) self->gameObject().SetActive(false);
    });
}

}  // namespace Gorvane::UI
