#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Camera;
}  // namespace engine

// An overlay camera that keeps the main camera's rotation and field of view.
class HintCamera : public engine::Behaviour {
public:
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_baseCamera", _baseCamera);
        v("_overlayCamera", _overlayCamera);
    }

private:
    engine::Ptr<engine::Camera> _baseCamera;
    engine::Ptr<engine::Camera> _overlayCamera;
};
