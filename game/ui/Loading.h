#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

class LoadCircle;

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace Gorvane::UI {

// The transfer overlay's loading widget: a spinner and four layers that fade in a moment after it shows
// and fade out when it hides; the spinner stops once they are gone.
class Loading : public engine::Behaviour {
public:
    void Show();
    void Hide();
    // Turns the gradient layer endlessly, one turn per `_duration`.
    void Rotate();
    bool IsShown() const { return _shown; }

    template <class V>
    void Fields(V& v) {
        v("_loadCircle", _loadCircle);
        v("_front", _front);
        v("_back", _back);
        v("_backGradient", _backGradient);
        v("_graient", _graient);
        v("_duration", _duration);
        v("_inverse", _inverse);
    }

private:
    void StopSpinner();

    engine::Ptr<LoadCircle> _loadCircle;
    engine::Ptr<engine::Image> _front;
    engine::Ptr<engine::Image> _back;
    engine::Ptr<engine::RawImage> _backGradient;
    engine::Ptr<engine::RawImage> _graient;
    float _duration = 1;
    bool _inverse = false;
    bool _shown = false;
};

}  // namespace Gorvane::UI
