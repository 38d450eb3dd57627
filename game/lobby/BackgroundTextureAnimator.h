#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/render/Rect.h"

namespace engine {
class RawImage;
}

namespace Gorvane::Merge {

// Scrolls a background texture sideways: its texture rectangle moves `_scrollSpeed` texture widths a
// second, without wrapping (the texture repeats).
class BackgroundTextureAnimator : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_rawImage", _rawImage);
        v("_scrollSpeed", _scrollSpeed);
    }

private:
    engine::Ptr<engine::RawImage> _rawImage;
    float _scrollSpeed = 0.1f;
    engine::Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Gorvane::Merge
