#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/render/Rect.h"

namespace engine {

// A plane by normal and distance: points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(Normalized(inNormal)), distance(-glm::dot(Normalized(inNormal), inPoint)) {}
    Plane(const Vector3& inNormal, float d) : normal(Normalized(inNormal)), distance(d) {}

    float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0; }
    // Distance along the ray to the plane in `enter`; true when it lies ahead. A parallel ray
    // gives false and 0.
    bool Raycast(const Ray& ray, float& enter) const;
};

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the scene: perspective or orthographic, looking down its transform's +Z. Screen points
// are in pixels from the bottom-left corner, with z the distance in front of the camera.
class Camera : public Behaviour {
public:
    // The first enabled camera tagged "MainCamera", or empty.
    static Ptr<Camera> main();
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 0.00001f, 179.0f); }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool on) { _orthographic = on; }
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float s) { _orthographicSize = s; }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float d) { _near = d; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float d) { _far = d; }
    // Width over height of the camera's pixel rectangle unless set explicitly.
    float aspect() const;
    void SetAspect(float a) { _aspect = a; }
    void ResetAspect() { _aspect = 0; }
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    float depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }
    const Color& backgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& c) { _background = c; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags f) { _clearFlags = f; }
    // Normalised viewport rectangle on the screen.
    const Rect& rect() const { return _rect; }
    void SetRect(const Rect& r) { _rect = r; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    // Left, right, bottom, top, near, far; normals point into the view volume.
    std::array<Plane, 6> FrustumPlanes() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", _fieldOfView);
        v("orthographic", _orthographic);
        v("orthographicSize", _orthographicSize);
        v("nearClipPlane", _near);
        v("farClipPlane", _far);
        v("cullingMask", _cullingMask);
        v("depth", _depth);
        v("backgroundColor", _background);
    }

private:
    // Half extents of the view at unit distance (perspective) or in world units (orthographic).
    Vector2 HalfExtents() const;

    float _fieldOfView = 60;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _near = 0.3f;
    float _far = 1000;
    float _aspect = 0;
    int _cullingMask = -1;
    float _depth = 0;
    Color _background{0.19f, 0.3f, 0.47f, 0};
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Rect _rect{0, 0, 1, 1};
};

// Planes of a camera's view volume, in the order left, right, bottom, top, near, far.
class GeometryUtility {
public:
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera) {
        return camera.FrustumPlanes();
    }
};

}  // namespace engine
