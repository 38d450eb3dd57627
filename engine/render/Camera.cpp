/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * The conversions meet in viewport space: HalfExtents gives the size of the view,
 * WorldToViewportPoint and ViewportToWorldPoint apply it with the transform, and pixelRect maps
 * the result to pixels from the shared screen size. Rays and frustum planes are built from the
 * same extents, so they agree with the projection.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
int g_screenWidth = 1080;
int g_screenHeight = 1920;

// Enabled cameras of a world, in enable order.
class CameraList final : public System {
public:
    CameraList() { World::Current()->WatchComponents<Camera>(*this); }
    std::vector<Camera*> cameras;
    void OnDestroying(Object& o) override {
        cameras.erase(std::remove(cameras.begin(), cameras.end(), &o), cameras.end());
    }
};

constexpr float kMinDepth = 1e-6f;
}  // namespace

int Screen::width() {
    return g_screenWidth;
}
int Screen::height() {
    return g_screenHeight;
}
void Screen::SetResolution(int width, int height) {
    // At least one pixel each way, so that a full-screen camera has a height to divide by in
    // aspect().
    g_screenWidth = std::max(1, width);
    g_screenHeight = std::max(1, height);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    // A unit direction makes enter a distance in world units whatever the ray's length. From (0,
    // 10, 0) straight down onto y = 0, vdot is -1 and ndot is -10, so enter is 10; a plane behind
    // the origin gives a negative enter and false.
    const Vector3 dir = Normalized(ray.direction);
    const float vdot = glm::dot(dir, normal);
    const float ndot = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(vdot) < 1e-6f) {
        enter = 0;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0;
}

Ptr<Camera> Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject().CompareTag("MainCamera")) return Ptr<Camera>(c);
    return {};
}

const std::vector<Camera*>& Camera::allCameras() {
    static const std::vector<Camera*> kNone;
    World* w = World::Current();
    return w ? w->GetSystem<CameraList>().cameras : kNone;
}

void Camera::OnEnable() {
    auto& list = World::Current()->GetSystem<CameraList>().cameras;
    // Enabling twice must not list a camera twice. Adding at the end keeps enable order, which
    // decides between several tagged cameras in main().
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
    auto& list = World::Current()->GetSystem<CameraList>().cameras;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}
int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // 0 means not set; ResetAspect stores it to go back to the pixel rectangle's ratio.
    if (_aspect > 0) return _aspect;
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtents() const {
    if (_orthographic) return {_orthographicSize * aspect(), _orthographicSize};
    // Half the height seen at distance 1: 60 degrees gives tan 30 = 0.577, and a 1080 by 1920 view
    // then has a half width of 0.577 * 0.5625 = 0.325.
    const float hy = std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {hy * aspect(), hy};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 local = glm::inverse(t.rotation()) * (world - t.position());
    const Vector2 half = HalfExtents();
    float sx = half.x, sy = half.y;
    if (!_orthographic) {
        // A depth of 0 would divide by zero below. Negative depths are kept, so points behind the
        // camera come out mirrored about the centre; check the returned z, which is the unaltered
        // depth.
        const float z = std::abs(local.z) < kMinDepth ? kMinDepth : local.z;
        sx *= z;
        sy *= z;
    }
    return {0.5f + 0.5f * local.x / sx, 0.5f + 0.5f * local.y / sy, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& t = transform();
    const Vector2 half = HalfExtents();
    // Perspective extents hold for distance 1 and grow with depth, so viewport.z must be the
    // wanted distance; at 0 the result is the camera's position for every x and y.
    const float scale = _orthographic ? 1.0f : viewport.z;
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x * scale,
                        (viewport.y - 0.5f) * 2.0f * half.y * scale, viewport.z};
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    if (_orthographic) return {origin, transform().forward()};
    // Perspective rays fan out from the camera through the near-plane point, so the near distance
    // must not be 0 or there is no direction to take.
    return {origin, Normalized(origin - transform().position())};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    const Transform& t = transform();
    const Quaternion q = t.rotation();
    const Vector3 pos = t.position();
    const Vector2 h = HalfExtents();
    const Vector3 fwd = q * Vec3::forward;
    std::array<Plane, 6> planes;
    if (_orthographic) {
        planes[0] = Plane(q * Vector3{1, 0, 0}, pos + q * Vector3{-h.x, 0, 0});
        planes[1] = Plane(q * Vector3{-1, 0, 0}, pos + q * Vector3{h.x, 0, 0});
        planes[2] = Plane(q * Vector3{0, 1, 0}, pos + q * Vector3{0, -h.y, 0});
        planes[3] = Plane(q * Vector3{0, -1, 0}, pos + q * Vector3{0, h.y, 0});
    } else {
        // Perspective side planes pass through the camera. The left edge of the view runs along
        // (-h.x, 0, 1), whose dot product with (1, 0, h.x) is 0, while forward gives h.x, so the
        // normal points inward.
        planes[0] = Plane(q * Vector3{1, 0, h.x}, pos);
        planes[1] = Plane(q * Vector3{-1, 0, h.x}, pos);
        planes[2] = Plane(q * Vector3{0, 1, h.y}, pos);
        planes[3] = Plane(q * Vector3{0, -1, h.y}, pos);
    }
    planes[4] = Plane(fwd, pos + fwd * _near);
    planes[5] = Plane(-fwd, pos + fwd * _far);
    return planes;
}

}  // namespace engine
