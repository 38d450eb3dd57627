/*
 * Evaluates a colour ramp by sampling colour keys and alpha keys as two independent tracks.
 * SetKeys puts both in time order, which Sample relies on when it walks to the first key at or
 * after the requested time.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys sharing a time keep their given order. That makes a hard edge: with A then B
    // at 0.5, sampling 0.5 gives A, and just above it starts from B.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the segment holding t and the blend factor inside it.
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
    using R = decltype(get(keys.front()));
    // Needs at least one key, which Evaluate checks first.
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        // Stepped mode takes the key that ends the segment: with keys at 0, 0.5 and 1, a time of
        // 0.2 gives the one at 0.5.
        if (mode == GradientMode::Fixed) return get(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        // Keys at 0.2 and 0.6 sampled at 0.3 give 0.1 / 0.4 = 0.25.
        const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
        const R a = get(keys[i - 1]), b = get(keys[i]);
        return static_cast<R>(a + (b - a) * f);
    }
    return get(keys.back());
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    SortByTime(_colorKeys);
    SortByTime(_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    Color out = Color::White();
    if (!_colorKeys.empty()) {
        const Vector3 rgb = Sample(_colorKeys, t, _mode, [](const GradientColorKey& k) {
            return Vector3{k.color.r, k.color.g, k.color.b};
        });
        out.r = rgb.x;
        out.g = rgb.y;
        out.b = rgb.z;
    }
    if (!_alphaKeys.empty())
        out.a = Sample(_alphaKeys, t, _mode, [](const GradientAlphaKey& k) { return k.alpha; });
    return out;
}

}  // namespace engine
