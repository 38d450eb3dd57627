#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Gorvane::Merge {

// The token progress of a locked grid on its switcher: "current/target" and a filled bar.
class GridProgressBar : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.15f;

    // A target of 0 or less counts as reached.
    void SetValue(int current, int target);
    void Show(bool visible);

    template <class V>
    void Fields(V& v) {
        v("_back", _back);
        v("_front", _front);
        v("_progressText", _progressText);
    }

private:
    engine::Ptr<engine::Image> _back;
    engine::Ptr<engine::Image> _front;
    engine::Ptr<engine::Text> _progressText;
};

// The badge dot of a switcher: something waits in that grid.
class SwitcherNotification : public engine::Behaviour {
public:
    static constexpr float kHideSeconds = 0.1f;

    void Show();
    void Hide();

    template <class V>
    void Fields(V& v) {
        v("_circle", _circle);
    }

private:
    engine::Ptr<engine::Image> _circle;
};

}  // namespace Gorvane::Merge
