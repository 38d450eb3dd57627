/*
 * Declares a HUD component that pairs a canvas with a blackout image and fixes the fade length,
 * the opacity and the two sorting orders as constants.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace Gorvane::UI {

// The dimming blackout behind the HUD upgrade button's first-time tutorial.
class Tutor : public engine::Behaviour {
public:
    static constexpr float kFade = 0.5f;
    static constexpr float kShownAlpha = 0.95f;
    // A canvas given the shown order, -1, sorts below one given the hidden order, 101.
    static constexpr int kShownSortingOrder = -1;
    static constexpr int kHiddenSortingOrder = 101;

    void Show();
    void Hide();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_canvas", _canvas);
        v("_blackoutImage", _blackoutImage);
    }

private:
    void Attach(bool attach);

    engine::Ptr<engine::Canvas> _canvas;
    engine::Ptr<engine::Image> _blackoutImage;
};

}  // namespace Gorvane::UI
