#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}

namespace Gorvane::Merge {

// A text that pulses between two alphas while enabled: down in `_fadeSpeed` seconds eased by the
// curve, back up in as long, and so on.
class Fader : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_text", _text);
        v("_fadeSpeed", _fadeSpeed);
        v("_curve", _curve);
        v("_maxFadeValue", _maxFadeValue);
        v("_minFadeValue", _minFadeValue);
    }

private:
    void FadeDown();
    void FadeUp();

    engine::Ptr<engine::Text> _text;
    float _fadeSpeed = 0.5f;
    engine::AnimationCurve _curve;
    float _maxFadeValue = 1;
    float _minFadeValue = 0.3f;
};

}  // namespace Gorvane::Merge
