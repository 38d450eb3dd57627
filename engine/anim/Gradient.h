#pragma once
// Colour ramps over 0..1: colour keys and alpha keys, blended or stepped.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Reflect.h"

namespace engine {

struct GradientColorKey {
    Color color;  // alpha ignored: alpha comes from the alpha keys
    float time = 0;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("time", time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("time", time);
    }
};

ENGINE_ENUM(GradientMode, int, Blend = 0, Fixed = 1)

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // Colour at `time` (clamped to 0..1). Without colour keys the colour is white, without alpha
    // keys the alpha is 1.
    Color Evaluate(float time) const;

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    GradientMode mode() const { return _mode; }
    void SetMode(GradientMode m) { _mode = m; }

    template <class V>
    void Fields(V& v) {
        v("colorKeys", _colorKeys);
        v("alphaKeys", _alphaKeys);
        v("mode", _mode);
    }

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

}  // namespace engine
