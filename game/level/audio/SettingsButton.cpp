/*
 * Opens the settings panel on a tap and hides the button once the level is won or lost. The level
 * events are tied to the enabled time of this object: OnEnable subscribes and OnDisable
 * unsubscribes.
 */
#include "game/level/audio/SettingsButton.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/level/audio/SettingsPanel.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane {

using UI::UIEventServices;

namespace {
using HideOnWin = void (SettingsButton::*)(engine::Ptr<Unit::MainHero::PlayerHero>);
using HideOnLose = void (SettingsButton::*)();
}  // namespace

void SettingsButton::OnEnable() {
    // Hide is overloaded, so the casts pick the version whose signature fits each event.
    UIEventServices::OnLevelLose +=
        engine::Delegate<void()>(this, static_cast<HideOnLose>(&SettingsButton::Hide));
    UIEventServices::OnLevelWin += engine::Delegate<void(engine::Ptr<Unit::MainHero::PlayerHero>)>(
        this, static_cast<HideOnWin>(&SettingsButton::Hide));
    button = GetComponent<engine::Button>();
    if (button) {
        const engine::Delegate<void()> onClick(this, &SettingsButton::OpenPanel);
        // OnDisable leaves the click listener in place; removing it before adding keeps one tap to
        // one OpenPanel call after the object is enabled again.
        button->onClick().RemoveListener(onClick);
        button->onClick().AddListener(onClick);
    }
}

void SettingsButton::OnDisable() {
    // These delegates must name the same object and methods as in OnEnable to match the
    // subscriptions.
    UIEventServices::OnLevelLose -=
        engine::Delegate<void()>(this, static_cast<HideOnLose>(&SettingsButton::Hide));
    UIEventServices::OnLevelWin -= engine::Delegate<void(engine::Ptr<Unit::MainHero::PlayerHero>)>(
        this, static_cast<HideOnWin>(&SettingsButton::Hide));
}

void SettingsButton::OpenPanel() {
    if (settingsPanel) settingsPanel->OnShow();
}

void SettingsButton::Hide() {
    // Without its image the button neither shows nor catches taps.
    if (auto image = GetComponent<engine::Image>()) image->SetEnabled(false);
}

// Exists only to fit the win event's signature; the hero is not used.
void SettingsButton::Hide(engine::Ptr<Unit::MainHero::PlayerHero>) {
    Hide();
}

}  // namespace Gorvane
