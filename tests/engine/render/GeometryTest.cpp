/*
 * Checks the data that renderers draw from: mesh bounds and normals, renderer bounds in world
 * space, texture pixels, and line and trail points. It also pins how bad input is handled, whether
 * refused with a warning, ignored or clamped. Only the bone and trail tests run frames, because
 * deferred destruction and the ageing of points need time to pass.
 */
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class GeometryTest : public testing::EngineTest {};

TEST_F(GeometryTest, ProceduralMeshBoundsNormalsAndBadTriangles) {
    Ptr<Mesh> m = Mesh::Create("quad");
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // The winding decides which way the normals face: cross((0, 1, 0), (1, 1, 0)) is (0, 0, -1),
    // which is back.
    EXPECT_TRUE(m->SetTriangles({0, 1, 2, 0, 2, 3}));
    m->RecalculateBounds();
    m->RecalculateNormals();
    EXPECT_EQ(m->bounds().center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(m->bounds().size, Vector3(1, 1, 0));
    for (const Vector3& n : m->normals())
        EXPECT_NEAR(glm::dot(n, Vec3::back), 1, 1e-5f);

    // Index 9 is beyond the four vertices, and two indices make no whole triangle. Either list is
    // refused with a warning, and the six earlier indices stay.
    EXPECT_FALSE(m->SetTriangles({0, 1, 9}));
    EXPECT_FALSE(m->SetTriangles({0, 1}));
    EXPECT_EQ(m->triangles().size(), 6u);
    EXPECT_EQ(_log.Count(LogType::Warning), 2);
}

TEST_F(GeometryTest, MeshRendererBoundsFollowTheTransform) {
    Ptr<Mesh> m = Mesh::Create("cube");
    m->SetVertices({{-1, -1, -1}, {1, 1, 1}});
    m->RecalculateBounds();
    auto go = GameObject::Create("box");
    go->AddComponent<MeshFilter>()->SetSharedMesh(m);
    auto r = go->AddComponent<MeshRenderer>();
    go->transform().SetPosition({5, 0, 0});
    go->transform().SetLocalScale({2, 1, 1});
    EXPECT_EQ(r->bounds().center, Vector3(5, 0, 0));
    // The mesh spans -1 to 1, so its size is 2 on each axis; the x scale of 2 makes that 4.
    EXPECT_EQ(r->bounds().size, Vector3(4, 2, 2));
}

TEST_F(GeometryTest, SkinnedMeshBoundsAreInTheRootBoneSpace) {
    auto body = GameObject::Create("body");
    auto root = GameObject::Create("hips");
    root->transform().SetParent(Ptr<Transform>(&body->transform()));
    root->transform().SetLocalPosition({0, 1, 0});
    auto skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetRootBone(Ptr<Transform>(&root->transform()));
    skin->SetBones({Ptr<Transform>(&root->transform())});
    skin->SetLocalBounds(Bounds({0, 0, 0}, {1, 2, 1}));
    EXPECT_EQ(skin->bounds().center, Vector3(0, 1, 0));
    EXPECT_EQ(skin->BoneIndex("hips"), 0);
    EXPECT_EQ(skin->BoneIndex("tail"), -1);
    // The renderer keeps the slot of a destroyed bone as null, so the other indices do not shift.
    // Without a root bone the bounds fall back to the body's own transform, which moves the centre
    // from y = 1 to 0.
    Destroy(root);
    Step();
    EXPECT_EQ(skin->bones()[0], nullptr);
    EXPECT_EQ(skin->bounds().center, Vector3(0, 0, 0));
}

TEST_F(GeometryTest, TexturePixelsClampOnReadAndIgnoreOutsideWrites) {
    Ptr<Texture2D> t = Texture2D::Create(2, 2);
    t->SetPixel(1, 0, Color::Red());
    t->SetPixel(5, 5, Color::Blue());
    EXPECT_EQ(t->GetPixel(1, 0), Color::Red());
    // Each coordinate is clamped on its own: (9, -3) becomes (1, 0), the red pixel. Pixels not
    // written are white.
    EXPECT_EQ(t->GetPixel(9, -3), Color::Red());
    EXPECT_EQ(t->GetPixel(0, 1), Color::White());
    // Far-off uvs read the edge they lie beyond; a NaN reads clear instead of a NaN colour.
    EXPECT_EQ(t->GetPixelBilinear(1e20f, 0), Color::Red());
    EXPECT_EQ(t->GetPixelBilinear(-1e20f, 0), Color::White());
    EXPECT_EQ(t->GetPixelBilinear(std::numeric_limits<float>::quiet_NaN(), 0.5f), Color::Clear());
    t->Apply();
    EXPECT_EQ(t->applyCount(), 1);
}

TEST_F(GeometryTest, LineRendererPositionsAndWidths) {
    auto line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 3, 0});
    // With two positions the last valid index is 1, so this write is dropped with a warning and
    // does not grow the line.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 3, 0));
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    line->SetWidth(1, 0);
    // The width runs from 1 at the start to 0 at the end, so halfway it is 0.5.
    EXPECT_FLOAT_EQ(line->style().WidthAt(0.5f), 0.5f);
}

TEST_F(GeometryTest, TrailDropsPointsOlderThanItsTime) {
    auto go = GameObject::Create("trail");
    auto trail = go->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    for (int i = 0; i < 10; ++i) {
        go->transform().SetPosition({static_cast<float>(i), 0, 0});
        // Ten steps of 0.1 s are taken, one point each.
        Step(1, 0.1f);
    }
    // Points aged 0 to 0.4 s remain, which is five. The one aged about 0.5 s sits on the limit and
    // may go either way by float rounding, hence the range.
    EXPECT_GE(trail->positionCount(), 5);
    EXPECT_LE(trail->positionCount(), 6);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(9, 0, 0));
    trail->SetEmitting(false);
    // Points already laid keep ageing when emission stops, so after 1 s the trail is empty.
    Step(10, 0.1f);
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace engine
