#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Camera;
}  // namespace engine

// Gives the camera on its object one fixed field of view, whatever the screen's aspect.
class CameraResizerFieldOfView : public engine::Behaviour {
public:
    static constexpr float kFieldOfView = 58.71551f;

    void AddaptFOV();

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_heightView", _heightView);
        v("_contentWidth", _contentWidth);
    }

private:
    float _heightView = 10;
    float _contentWidth = 10;  // read by nothing
    engine::Ptr<engine::Camera> _cam;
};
