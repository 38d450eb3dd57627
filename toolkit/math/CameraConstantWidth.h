#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Quarn::CameraComponent {

// Keeps the design width visible on any screen aspect (WidthOrHeight 0), the camera's own framing
// (1), or a blend. Fitted once, before the first frame.
class CameraConstantWidth : public engine::Behaviour {
public:
    static float CalcVerticalFov(float hFovInDeg, float aspectRatio);
    void SetAspects();

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("DefaultResolution", DefaultResolution);
        v("WidthOrHeight", WidthOrHeight);
    }

    engine::Vector2 DefaultResolution{1080, 1920};
    float WidthOrHeight = 0;

private:
    engine::Ptr<engine::Camera> componentCamera;
    float initialSize = 0;
    float targetAspect = 0;
    float initialFov = 0;
    float horizontalFov = 120;
};

}  // namespace Quarn::CameraComponent
