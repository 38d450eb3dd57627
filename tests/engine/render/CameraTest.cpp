/*
 * Checks the camera's projection mathematics: world, viewport, screen and ray conversions, the
 * frustum planes, and the choice of main camera. The fixture fixes a portrait screen of 1080 by
 * 1920, because pixel results and the aspect ratio depend on it, and puts one tagged camera at the
 * origin looking along +z. Expected points are worked out by hand from that pose or checked by
 * converting there and back.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        auto go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        cam = go->AddComponent<Camera>();
    }
    // The resolution is static state shared between tests, so it is put back here after a test
    // that turned the screen to landscape.
    void TearDown() override {
        Screen::SetResolution(1080, 1920);
        EngineTest::TearDown();
    }
    Ptr<Camera> cam;
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCamera) {
    GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    // The untagged camera is still enabled, so the null result shows that main does not fall back
    // to it.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenIsPortraitByDefaultAndAspectFollowsIt) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    Screen::SetResolution(1920, 1080);
    EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
}

TEST_F(CameraTest, PerspectiveProjectionRoundTrips) {
    cam->transform().SetPosition({1, 2, -10});
    cam->transform().SetRotation(Euler(10, 20, 0));
    // A point straight ahead lands on the screen centre, 1080/2 by 1920/2. The z value is the
    // distance along the view direction, 5, not a normalised depth.
    ExpectNear(cam->WorldToScreenPoint(cam->transform().position() + cam->transform().forward() * 5.0f),
               {540, 960, 5});
    const Vector3 world{3, -1, 4};
    const Vector3 screen = cam->WorldToScreenPoint(world);
    // The way back needs the z of the screen point, since x and y alone fix only a ray.
    ExpectNear(cam->ScreenToWorldPoint(screen), world);
}

TEST_F(CameraTest, TopEdgeOfViewIsAtHalfTheFieldOfView) {
    cam->SetFieldOfView(60);
    const float z = 10;
    // The field of view is the full vertical angle, so 60 degrees leaves 30 above the axis: at
    // depth 10 the top edge is at 10 * tan(30°), about 5.77.
    const Vector3 top{0, z * std::tan(30 * Mathf::Deg2Rad), z};
    ExpectNear(cam->WorldToViewportPoint(top), {0.5f, 1.0f, z});
}

TEST_F(CameraTest, OrthographicMapsSizeToHalfHeight) {
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    ExpectNear(cam->WorldToViewportPoint({0, 5, 3}), {0.5f, 1, 3});
    // A corner pixel is used because in perspective its ray would lean outwards; in orthographic
    // mode it stays parallel to forward.
    const Ray r = cam->ScreenPointToRay({0, 0, 0});
    ExpectNear(r.direction, Vec3::forward);
}

TEST_F(CameraTest, ScreenRayPassesThroughTheProjectedPoint) {
    cam->transform().SetRotation(Euler(30, 0, 0));
    const Vector3 world{2, -3, 12};
    const Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(world));
    // Measures from the ray's own origin, so the check holds whether rays start at the camera or
    // at the near plane.
    const Vector3 toPoint = Normalized(world - ray.origin);
    ExpectNear(Normalized(ray.direction), toPoint);
}

TEST_F(CameraTest, FrustumPlanesFaceInwardInOrderLeftRightBottomTopNearFar) {
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*cam);
    // Distances are signed and positive on the inner side, so a point in view is positive for all
    // the planes.
    const Vector3 inside{0, 0, 10};
    for (const Plane& p : planes)
        EXPECT_GT(p.GetDistanceToPoint(inside), 0);
    EXPECT_LT(planes[1].GetDistanceToPoint({100, 0, 10}), 0);  // right of the view
    EXPECT_LT(planes[0].GetDistanceToPoint({-100, 0, 10}), 0);
    EXPECT_LT(planes[3].GetDistanceToPoint({0, 100, 10}), 0);
    // At depth 0.1 the point is in front of the camera but still closer than the near plane.
    EXPECT_LT(planes[4].GetDistanceToPoint({0, 0, 0.1f}), 0);

    // A ray from the centre to a point far to the right leaves the view through the right plane.
    const Ray ray{{0, 0, 10}, {1, 0, 0}};
    float enter = 0;
    EXPECT_TRUE(planes[1].Raycast(ray, enter));
    const Vector3 edge = ray.GetPoint(enter);
    EXPECT_NEAR(cam->WorldToViewportPoint(edge).x, 1.0f, 1e-3f);
    // The ray moves away from the left plane, so the hit would lie behind its start and does not
    // count.
    EXPECT_FALSE(planes[0].Raycast(ray, enter));
}

TEST_F(CameraTest, ParallelRayMissesAPlane) {
    const Plane p(Vec3::up, Vector3{0, 0, 0});
    // Starts at a nonzero value to show that a miss writes 0 and does not leave the caller's
    // number in place.
    float enter = 5;
    EXPECT_FALSE(p.Raycast(Ray{{0, 1, 0}, {1, 0, 0}}, enter));
    EXPECT_EQ(enter, 0);
}

}  // namespace
}  // namespace engine
