#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/services/ServicesForward.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

namespace Gorvane::UI {

class HandTutor;
class MetaButton;

// The in-level HUD's root: the play state hands it the level manager and the level number, which it
// passes on to the level-start tutorial and the upgrade button; it shows the on-screen joystick only
// while the player may steer.
class UIProvider : public engine::Behaviour {
public:
    void LevelInit(engine::Ptr<Level::LevelManager> manager);
    // The second argument is the remote upgrade switch, which the HUD does not use.
    void SetLevelIndex(int index, int upgradeSystemIndex);
    void HideJoystick(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    void HideJoystick();
    // The joystick is up exactly when `hide` is false.
    void OnHide(bool hide);
    void OnShowShop() { OnHide(true); }
    void OnHideShop() { OnHide(false); }

    const engine::Ptr<Level::LevelManager>& LevelManager() const { return _levelManager; }
    const engine::Ptr<HandTutor>& Tutor() const { return _handTutor; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_levelManager", _levelManager);
        v("_joystick", _joystick);
        v("_handTutor", _handTutor);
        v("_metaButton", _metaButton);
    }

private:
    void Attach(bool attach);

    engine::Ptr<Level::LevelManager> _levelManager;
    engine::Ptr<engine::GameObject> _joystick;
    engine::Ptr<HandTutor> _handTutor;
    engine::Ptr<MetaButton> _metaButton;
};

}  // namespace Gorvane::UI
