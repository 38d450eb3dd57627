#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
}  // namespace engine

namespace Gorvane::UI {

// The short notice that no advert is available, flashed when a rewarded video does not pay out.
class NoAds : public engine::Behaviour {
public:
    void OnEnable() override;
    // Fades the notice in, then out again.
    void Show();
    void Hide();

    template <class V>
    void Fields(V& v) {
        v("_image", _image);
    }

private:
    engine::Ptr<engine::Image> _image;
};

}  // namespace Gorvane::UI
