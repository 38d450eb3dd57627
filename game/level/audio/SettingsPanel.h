#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace Gorvane {

class SettingsSlider;

// The settings pop-up: a dimming blackout behind a panel that pops in and out, with the sliders.
class SettingsPanel : public engine::Behaviour {
public:
    void OnShow();
    void OnHide();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_closeButtons", _closeButtons);
        v("_sliders", _sliders);
        v("_blackout", _blackout);
        v("_blackoutValue", _blackoutValue);
        v("_panel", _panel);
    }

private:
    void StopTweens();

    std::vector<engine::Ptr<engine::Button>> _closeButtons;
    std::vector<engine::Ptr<SettingsSlider>> _sliders;
    engine::Ptr<engine::Image> _blackout;
    float _blackoutValue = 0.8f;
    engine::Ptr<engine::Transform> _panel;
};

}  // namespace Gorvane
