#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}  // namespace engine

namespace Gorvane::UI {

// The "boss" caption of the HUD: fades in and pulses between two colours while it is up.
class BossCaption : public engine::Behaviour {
public:
    static constexpr float kFade = 0.25f;
    static constexpr float kColourHalfCycle = 0.5f;

    void OnBossLevel(bool boss);
    void Show();
    // Fades out; the caption stays marked active, so the HUD brings it back with itself.
    void Hide();
    bool Activate() const { return _activate; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_bossText", _bossText);
        v("_minColor", _minColor);
        v("_maxColor", _maxColor);
    }

private:
    engine::Ptr<engine::Text> _bossText;
    engine::Color _minColor = engine::Color::White();
    engine::Color _maxColor = engine::Color::White();
    bool _activate = false;
};

}  // namespace Gorvane::UI
