#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}  // namespace engine

namespace Gorvane::UI {

// The red frame that flashes round the screen when the hero is hurt; a hit during a flash adds none.
class DamageFrame : public engine::Behaviour {
public:
    static constexpr float kHigh = 0.95f;
    static constexpr float kLow = 0.65f;
    static constexpr float kRise = 0.1f;
    static constexpr float kFadeOut = 0.35f;

    void Show();
    bool IsShowing() const { return _isShowing; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_frame", _frame);
        v("duration", duration);
    }

private:
    engine::Ptr<engine::Image> _frame;
    bool _isShowing = false;
    float duration = 1;
    engine::Tween _flash;
};

}  // namespace Gorvane::UI
