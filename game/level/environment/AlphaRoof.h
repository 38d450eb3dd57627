#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/level/environment/RoofFade.h"
#include "game/level/environment/TriggerType.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace Gorvane::Level::Environment {

class TriggerAlphaRoof;

// A roof switched by separate triggers: one hides it as the hero comes in, another shows it as the
// hero goes out. Its renderer stays on, at alpha 0 while hidden.
class AlphaRoof : public engine::Behaviour {
public:
    void Switch(TriggerType type);
    void FadeRoof();
    void ShowRoof();

    bool IsHidden() const { return _isHide; }
    float Alpha() const { return _fade.alpha(); }

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("_fadeTime", _fadeTime);
        v("_startColor", _startColor);
        v("_meshRenderer", _meshRenderer);
        v("_triggersAlpha", _triggersAlpha);
    }

private:
    void Fade(float to);

    float _fadeTime = 0.5f;
    engine::Color _startColor = engine::Color::White();
    engine::Ptr<engine::Renderer> _meshRenderer;
    std::vector<engine::Ptr<TriggerAlphaRoof>> _triggersAlpha;
    RoofFade _fade;
    bool _isHide = false;
};

}  // namespace Gorvane::Level::Environment
