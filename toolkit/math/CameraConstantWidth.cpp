/*
 * Adjusts a camera's view so that the design width fits the real screen aspect. Start records the
 * camera's original framing, then SetAspects derives the new size or field of view from those
 * records and not from the current value, so calling it again does not compound the change. Before
 * Start has found a camera, SetAspects does nothing.
 */
#include "toolkit/math/CameraConstantWidth.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Quarn::CameraComponent {

// A horizontal 90 degrees at aspect 2 gives 2 * atan(1 / 2), about 53.13 degrees.
float CameraConstantWidth::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
    const float hFovInRads = hFovInDeg * engine::Mathf::Deg2Rad;
    return 2.0f * std::atan(std::tan(hFovInRads / 2.0f) / aspectRatio) * engine::Mathf::Rad2Deg;
}

void CameraConstantWidth::Start() {
    componentCamera = GetComponent<engine::Camera>();
    if (!componentCamera) return;
    initialSize = componentCamera->orthographicSize();
    targetAspect = DefaultResolution.y != 0 ? DefaultResolution.x / DefaultResolution.y : 1.0f;
    initialFov = componentCamera->fieldOfView();
    // The inverse of CalcVerticalFov at the design aspect; it must be set before SetAspects reads
    // it.
    horizontalFov = 2.0f * std::atan(std::tan(initialFov * engine::Mathf::Deg2Rad / 2.0f) * targetAspect) *
                    engine::Mathf::Rad2Deg;
    SetAspects();
}

void CameraConstantWidth::SetAspects() {
    if (!componentCamera) return;
    const float blend = engine::Mathf::Clamp01(WidthOrHeight);
    const float aspect = componentCamera->aspect();
    if (componentCamera->orthographic()) {
        // Visible width is proportional to size times aspect: size 5 designed for aspect 0.5625
        // becomes 6.25 on a screen of aspect 0.45. A blend of 0.5 then gives 5.625.
        const float constantWidthSize = initialSize * targetAspect / aspect;
        componentCamera->SetOrthographicSize(constantWidthSize + blend * (initialSize - constantWidthSize));
    } else {
        const float constantWidthFov = CalcVerticalFov(horizontalFov, aspect);
        componentCamera->SetFieldOfView(constantWidthFov + blend * (initialFov - constantWidthFov));
    }
}

}  // namespace Quarn::CameraComponent
