#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace Gorvane::UI {

// The transfer overlay's loading widget: four layers that fade in a moment after it shows and fade
// out when it hides.
class Loading : public engine::Behaviour {
public:
    void Show();
    void Hide();
    bool IsShown() const { return _shown; }

    template <class V>
    void Fields(V& v) {
        v("_front", _front);
        v("_back", _back);
        v("_backGradient", _backGradient);
        v("_graient", _graient);
        v("_duration", _duration);
        v("_inverse", _inverse);
    }

private:
    engine::Ptr<engine::Image> _front;
    engine::Ptr<engine::Image> _back;
    engine::Ptr<engine::RawImage> _backGradient;
    engine::Ptr<engine::RawImage> _graient;
    float _duration = 1;
    bool _inverse = false;
    bool _shown = false;
};

}  // namespace Gorvane::UI
