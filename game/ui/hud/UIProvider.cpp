/*
 * Turns level, shop, boss and movement-block events into one visible result, the joystick being on
 * or off, and passes the level number on to the HUD's children. The event links last only as long
 * as the component is enabled. The joystick, hand tutor and upgrade button are each optional, and
 * a missing one does not stop the others.
 */
#include "game/ui/hud/UIProvider.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/level/LevelManager.h"
#include "game/services/Services.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/hud/HandTutor.h"
#include "game/ui/hud/MetaButton.h"

namespace Gorvane::UI {

namespace {
using HideOnWin = void (UIProvider::*)(engine::Ptr<Unit::MainHero::PlayerHero>);
using HideOnLose = void (UIProvider::*)();
}  // namespace

void UIProvider::OnEnable() {
    Attach(true);
}

void UIProvider::OnDisable() {
    Attach(false);
}

// One list serves both linking and unlinking, so a handler added here is also removed on disable.
void UIProvider::Attach(bool attach) {
    // HideJoystick is overloaded, so the cast picks the version that fits the event: the win
    // passes a hero, the loss passes nothing.
    Link(attach, UIEventServices::OnLevelWin, this, static_cast<HideOnWin>(&UIProvider::HideJoystick));
    Link(attach, UIEventServices::OnLevelLose, this, static_cast<HideOnLose>(&UIProvider::HideJoystick));
    Link(attach, UIEventServices::OnPlayerUpgrade, this, &UIProvider::OnHide);
    Link(attach, UIEventServices::OnShowShop, this, &UIProvider::OnShowShop);
    Link(attach, UIEventServices::OnHideShop, this, &UIProvider::OnHideShop);
    Link(attach, UIEventServices::OnShowBoss, this, &UIProvider::OnHide);
    Link(attach, Services::OnBlockMovement, this, &UIProvider::OnHide);
}

void UIProvider::LevelInit(engine::Ptr<Level::LevelManager> manager) {
    _levelManager = manager;
}

void UIProvider::SetLevelIndex(int index, int /*upgradeSystemIndex*/) {
    // A missing hand tutor only logs a warning; the upgrade button below still gets its level.
    if (_handTutor)
        _handTutor->SetIndexLevel(index);
    else
        engine::Debug::LogWarning("UIProvider '{}': no hand tutor to show level {}", name(), index);
    // The upgrade button opens from a level on: it learns the level here, once per level.
    if (_metaButton) _metaButton->Init(index);
}

void UIProvider::HideJoystick(engine::Ptr<Unit::MainHero::PlayerHero> /*hero*/) {
    HideJoystick();
}

void UIProvider::HideJoystick() {
    if (_joystick) _joystick->SetActive(false);
}

void UIProvider::OnHide(bool hide) {
    if (_joystick) _joystick->SetActive(!hide);
}

}  // namespace Gorvane::UI
