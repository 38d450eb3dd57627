#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/services/ServicesForward.h"

namespace engine {
class Button;
}  // namespace engine

namespace Gorvane {

class SettingsPanel;

// The HUD button that opens the settings panel; it hides when the level ends.
class SettingsButton : public engine::Behaviour {
public:
    void Hide();
    void Hide(engine::Ptr<Unit::MainHero::PlayerHero> hero);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("settingsPanel", settingsPanel);
    }

private:
    void OpenPanel();

    engine::Ptr<engine::Button> button;
    engine::Ptr<SettingsPanel> settingsPanel;
};

}  // namespace Gorvane
