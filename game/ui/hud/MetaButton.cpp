/*
 * Decides from the level number whether the upgrade button is locked, teaches its tutorial or
 * shows a dot, then fades it as hub events arrive. Init settles the flags that Hide(bool) later
 * obeys, and it also finds the button image that both hides fade. A tutorial begun in Init ends in
 * OnClick, which stores its completion in PlayerPrefs so that later levels do not start it again.
 */
#include "game/ui/hud/MetaButton.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "game/services/GameEconomy.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/UiMotion.h"
#include "game/ui/hud/UpgradeTutorMessage.h"

namespace Gorvane::UI {

namespace {
using HideFor = void (MetaButton::*)(bool);
using HideNow = void (MetaButton::*)();
}  // namespace

void MetaButton::OnEnable() {
    Attach(true);
}

void MetaButton::OnDisable() {
    Attach(false);
}

void MetaButton::Attach(bool attach) {
    // Hide is overloaded, so the casts pick the version: starting a level uses the final one
    // without an argument, the others the reversible one with a flag.
    Link(attach, UIEventServices::OnStartLevel, this, static_cast<HideNow>(&MetaButton::Hide));
    Link(attach, UIEventServices::OnPlayerUpgrade, this, static_cast<HideFor>(&MetaButton::Hide));
    Link(attach, UIEventServices::OnShowBoss, this, static_cast<HideFor>(&MetaButton::Hide));
    Link(attach, UIEventServices::OnShowShop, this, &MetaButton::OnShowShop);
    Link(attach, UIEventServices::OnHideShop, this, &MetaButton::OnHideShop);
}

void MetaButton::Init(int levelIndex) {
    if (_notification) _notification->SetEnabled(false);
    _buttonImage = _button ? _button->gameObject().GetComponent<engine::Image>() : engine::Ptr<engine::Image>();
    if (_button) {
        const engine::Delegate<void()> click(this, &MetaButton::OnClick);
        // Removing the listener first keeps a repeated Init from making one click call OnClick
        // twice.
        _button->onClick().RemoveListener(click);
        _button->onClick().AddListener(click);
    }
    _available = true;
    // With the default opening level of 5, levels 1 to 4 are locked, level 5 may run the tutorial,
    // and level 5 onwards may show the dot.
    if (levelIndex < _levelToOpen) {
        _permonentHide = true;
        if (_button) _button->SetInteractable(false);
        _available = false;
        if (_buttonImage) Fade(*_buttonImage, 0, 0);
    } else {
        if (levelIndex == _levelToOpen) {
            if (!engine::PlayerPrefs::HasKey(kTutorKey)) engine::PlayerPrefs::SetInt(kTutorKey, 0);
            // Anything but a stored 1 counts as unfinished, so a tutorial that was shown but not
            // clicked through is offered again on the next Init at this level.
            if (engine::PlayerPrefs::GetInt(kTutorKey, 0) != 1) {
                UIEventServices::CallOnTutorShow();
                UIEventServices::CallOnMetaTutor(true);
                _isTutor = true;
                if (_tutorMessage) _tutorMessage->gameObject().SetActive(true);
            }
        }
        const auto economy = GameEconomy::Instance();
        // Either resource is enough: 14 doctors and 1 egg show the dot, while 14 doctors and no
        // egg do not.
        if (economy && (economy->GetBalance(ResourceType::Doctor) >= kDoctorsForDot ||
                        economy->GetBalance(ResourceType::Egg) >= kEggsForDot)) {
            if (_notification) _notification->SetEnabled(true);
            BounceNotification();
            _useNotification = true;
        }
    }
    if (levelIndex == 1) {
        if (_buttonImage) _buttonImage->SetEnabled(false);
        _available = false;
    }
}

void MetaButton::OnClick() {
    if (!_isTutor) return;
    // Once completed the tutorial is over: later clicks must not announce it again.
    _isTutor = false;
    UIEventServices::CallOnTutorCompleted();
    UIEventServices::CallOnMetaTutor(false);
    engine::PlayerPrefs::SetInt(kTutorKey, 1);
}

void MetaButton::Hide(bool hide) {
    // A locked button was faded out in Init, and an event such as the shop closing must not fade
    // it back in.
    if (_permonentHide) return;
    _hiden = hide;
    const float alpha = hide ? 0.0f : 1.0f;
    // Showing the button again does not make it clickable if Init marked it unavailable.
    if (_button) _button->SetInteractable(!hide && _available);
    if (_buttonImage) engine::TweenFade(*_buttonImage, alpha, kFade);
    if (!_useNotification || !_notification) return;
    engine::TweenFade(*_notification, alpha, kFade);
    if (!hide) BounceNotification();
}

void MetaButton::Hide() {
    const engine::Ptr<engine::GameObject> button =
        _button ? engine::Ptr<engine::GameObject>(&_button->gameObject()) : engine::Ptr<engine::GameObject>();
    if (!_buttonImage) {
        if (button) button->SetActive(false);
        return;
    }
    // The object is switched off only after the fade, which would otherwise not be seen. The
    // callback holds the button's object rather than this component, so it does not depend on the
    // component still existing.
    engine::TweenFade(*_buttonImage, 0, kFade).OnComplete([button] {
        if (button) button->SetActive(false);
    });
}

void MetaButton::OnFirstLevel() {
    gameObject().SetActive(false);
}

void MetaButton::BounceNotification() {
    if (!_notification) return;
    engine::Transform& dot = _notification->transform();
    // Clears a bounce already in progress, since both Init and Hide(false) can start one.
    engine::KillTweens(dot);
    const engine::Ptr<MetaButton> self(this);
    // Each bounce starts the next when it completes, so the dot pulses until its tweens are killed
    // or the component is gone.
    ScaleSteps(dot, {{0.85f, 0.225f}, {1.15f, 0.15f}, {1.0f, 0.125f}}, 0.75f).OnComplete([self] {
        if (self) self->BounceNotification();
    });
}

}  // namespace Gorvane::UI
