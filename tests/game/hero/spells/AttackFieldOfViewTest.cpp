/*
 * Tests a view cone in its two uses: CheckPoint, which tells whether a point is in sight, and
 * DrawFieldOfView, which builds the fan mesh. Cones are set up by hand from angle, radius and
 * resolution, and walls are box colliders that count as obstacles only on the cone's mask layer.
 * The number of steps, angle times resolution after rounding and bounding, decides how many
 * vertices an open fan has.
 */
#include "game/hero/spells/AttackFieldOfView.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "tests/game/hero/UnitFixture.h"

namespace spells_test {
namespace {

using Gorvane::Unit::FieldOfView::AttackFieldOfView;

class AttackFieldOfViewTest : public hero_test::UnitTest {
protected:
    static constexpr int kWallLayer = 10;

    engine::Ptr<AttackFieldOfView> Cone(float angle, float radius, float resolution) {
        auto go = engine::GameObject::Create("Cone");
        auto cone = go->AddComponent<AttackFieldOfView>();
        SetField(*cone, "_viewAngle", angle);
        SetField(*cone, "_meshResolution", resolution);
        SetField(*cone, "_obstacleMask", engine::LayerMask(1 << kWallLayer));
        cone->Init(radius);
        return cone;
    }
    void Wall(const engine::Vector3& at, const engine::Vector3& size, int layer = kWallLayer) {
        auto go = engine::GameObject::Create("Wall");
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        Step(1, 0.02f);  // queries see the world of the last physics step
    }
    // Angles run from +z towards +x: At(90, 3) is (3, 0, 0).
    static engine::Vector3 At(float degrees, float distance) {
        const float a = degrees * engine::Mathf::Deg2Rad;
        return {std::sin(a) * distance, 0, std::cos(a) * distance};
    }
};

TEST_F(AttackFieldOfViewTest, TheHalfAngleIsOutsideAndTheOwnSpotIsInSight) {
    auto cone = Cone(90, 5, 1);
    struct Case {
        float degrees;
        float distance;
        bool seen;
    };
    // A cone of 90 degrees reaches 45 to each side, the border itself left out. Distance 0 has no
    // direction to measure and counts as seen.
    for (const Case c : {Case{0, 3, true}, Case{44.5f, 3, true}, Case{-44.5f, 3, true}, Case{45, 3, false},
                         Case{-45, 3, false}, Case{90, 3, false}, Case{180, 3, false}, Case{10, 0, true}})
        EXPECT_EQ(cone->CheckPoint(At(c.degrees, c.distance)), c.seen) << c.degrees << " deg at " << c.distance;
    // The cone turns with its object.
    cone->transform().SetRotation(engine::Euler(0, 90, 0));
    EXPECT_TRUE(cone->CheckPoint(At(90, 3)));
    EXPECT_FALSE(cone->CheckPoint(At(0, 3)));
}

TEST_F(AttackFieldOfViewTest, OnlyTheObstacleLayersBlockTheSight) {
    auto cone = Cone(120, 10, 1);
    Wall({0, 0, 3}, {2, 2, 0.2f});
    Wall({2.4f, 0, 3}, {2, 2, 0.2f}, 6);  // not an obstacle layer of this cone
    EXPECT_FALSE(cone->CheckPoint({0, 0, 5}));
    EXPECT_TRUE(cone->CheckPoint({0, 0, 2.5f})) << "in front of the wall";
    // The line to (4, 0, 5) crosses z = 3 at x = 2.4, the middle of the second wall, and lies 38.7
    // degrees off the axis, inside the 60 of this cone.
    EXPECT_TRUE(cone->CheckPoint({4, 0, 5}));
}

TEST_F(AttackFieldOfViewTest, AnOpenConeIsAnArcOfStepsPlusOnePointsAtItsRadius) {
    auto cone = Cone(90, 4, 0.1f);  // 9 steps
    ASSERT_EQ(cone->Steps(), 9);
    cone->DrawFieldOfView();
    const auto& mesh = *cone->ViewMesh();
    // 90 * 0.1 = 9 steps need 10 rim points, and the centre makes 11 vertices.
    ASSERT_EQ(mesh.vertexCount(), 11);
    EXPECT_EQ(mesh.triangles().size(), 9u * 3);
    EXPECT_EQ(mesh.vertices()[0], (engine::Vector3{0, 0, 0}));
    for (int k = 1; k < mesh.vertexCount(); ++k) {
        // The rim is shifted 0.1 along z, so this comes off before the radius is measured.
        const engine::Vector3 v = mesh.vertices()[static_cast<std::size_t>(k)] - engine::Vector3{0, 0, 0.1f};
        EXPECT_NEAR(glm::length(v), 4, 1e-3f) << k;
    }
    EXPECT_FLOAT_EQ(mesh.uv()[0].x, 0.5f);
    EXPECT_FLOAT_EQ(mesh.uv().back().x, 0.9f) << "the last rim vertex sits at (points - 1) / points";
}

TEST_F(AttackFieldOfViewTest, AConeTooNarrowForOneStepStillDrawsOneAndHostileValuesStayBounded) {
    auto thin = Cone(0.5f, 4, 0.5f);  // 0.25 rays: rounds to nothing
    EXPECT_EQ(thin->Steps(), 1);
    thin->DrawFieldOfView();
    ASSERT_EQ(thin->ViewMesh()->vertexCount(), 3);
    for (const auto& v : thin->ViewMesh()->vertices())
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
    // Halves go to the even neighbour.
    EXPECT_EQ(Cone(5, 4, 0.5f)->Steps(), 2);
    // The products are 2.5 above and 3.5 here; rounding halves up would give 3 for the first.
    EXPECT_EQ(Cone(7, 4, 0.5f)->Steps(), 4);
    EXPECT_EQ(Cone(360, 4, 1e9f)->Steps(), AttackFieldOfView::kMaxSteps);
    EXPECT_EQ(Cone(std::nanf(""), 4, 1)->Steps(), 1);
}

TEST_F(AttackFieldOfViewTest, AWallInTheFanAddsItsEdgePoints) {
    auto cone = Cone(90, 6, 0.1f);
    // The wall's face stands at z = 2.9 and reaches about 9.8 degrees to each side, wider than the
    // 10 degrees between two rays, so at least one ray hits it.
    Wall({0, 0, 3}, {1, 2, 0.2f});
    cone->DrawFieldOfView();
    const auto& vertices = cone->ViewMesh()->vertices();
    EXPECT_GT(vertices.size(), 11u) << "the edges of the wall add points";
    int near = 0;
    // Starts at 1, since the centre vertex has length 0 and would count even without a wall.
    for (std::size_t k = 1; k < vertices.size(); ++k)
        near += glm::length(vertices[k]) < 4;
    EXPECT_GT(near, 0) << "the wall cuts the rim";
}

}  // namespace
}  // namespace spells_test
