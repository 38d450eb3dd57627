/*
 * Drives a CameraBrain on a real camera and checks how it picks a live VirtualCamera by priority
 * and carries the camera to it, by cut or by timed blend. The fixture supplies a one-second linear
 * default blend and a low-priority virtual camera at the origin. Tests of motion change the rig,
 * call Step to run frames, then read the real camera's transform, which is where the result of a
 * frame appears. A plain Step advances 1/60 s, so 30 steps cover half of the one-second blend. The
 * last two tests evaluate blend definitions directly, without running frames.
 */
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LoadContext.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class CameraRigTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto go = GameObject::Create("Main Camera");
        cam = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        // Linear over one second makes the x position proportional to the steps run, so expected
        // values can be worked out by hand.
        CameraBlendDefinition linear;
        linear.style = CameraBlendDefinition::Style::Linear;
        linear.time = 1;
        brain->SetDefaultBlend(linear);
        a = MakeVcam("A", {0, 0, 0}, 10);
    }
    // The active flag is applied before the component is added, so a camera made inactive cannot
    // go live until a test activates its object.
    Ptr<VirtualCamera> MakeVcam(const char* name, const Vector3& at, int priority, bool active = true) {
        auto go = GameObject::Create(name);
        go->SetActive(active);
        go->transform().SetPosition(at);
        auto v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        return v;
    }
    // Virtual cameras in the blend tests differ only in x, so this one number shows the blend's
    // progress.
    float X() const { return cam->transform().position().x; }

    Ptr<Camera> cam;
    Ptr<CameraBrain> brain;
    Ptr<VirtualCamera> a;
};

// The one-second default blend is set, yet the first pick does not use it, as there is no earlier
// virtual camera to blend from.
TEST_F(CameraRigTest, FirstLiveCameraIsACut) {
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(CameraRigTest, BlendsToHigherPriorityOverTheSetTimeAndBack) {
    // Starts inactive so that the first Step settles on the fixture's camera; otherwise the higher
    // priority would win at once and there would be nothing to blend.
    auto b = MakeVcam("B", {10, 0, 0}, 20, false);
    Step();
    b->gameObject().SetActive(true);
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    EXPECT_TRUE(brain->isBlending());
    // The step above started the blend at progress 0. Thirty more give 30/60 = 0.5, so x is
    // halfway from 0 to 10.
    Step(30);
    EXPECT_NEAR(X(), 5, 1e-3f);
    Step(30);
    EXPECT_NEAR(X(), 10, 1e-3f);
    EXPECT_FALSE(brain->isBlending());

    b->gameObject().SetActive(false);
    // One step starts the return blend and 15 advance it: 15/60 = 0.25, so x = 10 - 0.25 * 10 =
    // 7.5.
    Step(1 + 15);
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
}

TEST_F(CameraRigTest, CustomBlendFollowsItsCurveAndCutJumps) {
    auto b = MakeVcam("B", {10, 0, 0}, 20, false);
    Step();
    CameraBlendDefinition custom;
    custom.style = CameraBlendDefinition::Style::Custom;
    custom.time = 2;
    custom.customCurve = [](float t) { return t * t; };
    brain->SetDefaultBlend(custom);
    b->gameObject().SetActive(true);
    // After the starting step, 60 steps are 1 s of a 2 s blend. Progress 0.5 goes through t * t to
    // 0.25, which puts x at 2.5.
    Step(1 + 60);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);

    CameraBlendDefinition cut;
    cut.style = CameraBlendDefinition::Style::Cut;
    brain->SetDefaultBlend(cut);
    // The custom blend is still only halfway here, so the cut must also drop a blend in progress
    // and land on x = 0 within one step.
    b->gameObject().SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(CameraRigTest, FramingBodyKeepsDistanceAndStopFollowLeavesCameraInPlace) {
    auto hero = GameObject::Create("hero");
    a->transform().SetRotation(Euler(45, 0, 0));
    a->SetFollow(Ptr<Transform>(&hero->transform()));
    // The reference points at the body the virtual camera holds, so changing a field takes effect
    // on the next step without setting the body again.
    auto& framing = a->SetBody<FramingTransposer>();
    framing.cameraDistance = 35;
    Step();
    EXPECT_NEAR(Distance(cam->transform().position(), Vector3{0, 0, 0}), 35, 1e-3f);

    ASSERT_NE(a->GetBody<FramingTransposer>(), nullptr);
    a->GetBody<FramingTransposer>()->cameraDistance = 135;
    hero->transform().SetPosition({0, 0, 20});
    Step();
    EXPECT_NEAR(Distance(cam->transform().position(), Vector3{0, 0, 20}), 135, 1e-3f);
    // The lookup goes by the body's own type: a FramingTransposer is not handed out as a
    // Transposer.
    EXPECT_EQ(a->GetBody<Transposer>(), nullptr);

    const Vector3 before = cam->transform().position();
    // With neither target set, the camera must hold its last pose. The hero then moves 60 units,
    // which would show in the exact comparison if the follow were still live.
    a->SetFollow(nullptr);
    a->SetLookAt(nullptr);
    hero->transform().SetPosition({0, 0, 80});
    Step(10);
    EXPECT_EQ(cam->transform().position(), before);
}

TEST_F(CameraRigTest, NoiseShakesOnlyWhileItHasGain) {
    auto child = GameObject::Create("noise");
    child->transform().SetParent(Ptr<Transform>(&a->transform()));
    auto noise = child->AddComponent<CameraNoise>();
    ASSERT_EQ(a->noise(), noise);
    // A fresh noise component has no gain, so the position must be exactly zero, not merely close
    // to it.
    Step(5);
    EXPECT_EQ(cam->transform().position(), Vector3(0, 0, 0));

    noise->SetAmplitudeGain(2);
    noise->SetFrequencyGain(3);
    float maxOffset = 0;
    // Takes the largest offset over 30 frames, because a single frame may fall where the noise is
    // near zero.
    for (int i = 0; i < 30; ++i) {
        Step();
        maxOffset = std::max(maxOffset, glm::length(cam->transform().position()));
    }
    EXPECT_GT(maxOffset, 0.1f);
    // Each axis may move by at most the amplitude gain of 2, so the longest offset is the length
    // of (2, 2, 2), that is 2 * sqrt(3), about 3.46.
    EXPECT_LE(maxOffset, 2 * std::sqrt(3.0f) + 1e-3f);

    noise->SetAmplitudeGain(0);
    noise->SetFrequencyGain(0);
    Step();
    EXPECT_EQ(cam->transform().position(), Vector3(0, 0, 0));
}

TEST_F(CameraRigTest, LookAtTurnsTheCameraToTheTarget) {
    auto target = GameObject::Create("target");
    target->transform().SetPosition({0, 0, 10});
    a->transform().SetPosition({0, 10, 0});
    a->SetLookAt(Ptr<Transform>(&target->transform()));
    Step();
    const Vector3 f = cam->transform().forward();
    // Both vectors have unit length, so a dot product of 1 means they point the same way: from (0,
    // 10, 0) to (0, 0, 10) is (0, -10, 10).
    EXPECT_NEAR(glm::dot(f, Normalized(Vector3{0, -10, 10})), 1, 1e-4f);
}

// A running camera cloned (or written back) keeps the distance game code gave its body, and the
// original's body is not rebuilt under the code that holds it.
TEST_F(CameraRigTest, ACloneKeepsTheLiveBodyValues) {
    RegisterRenderTypes();
    auto& framing = a->SetBody<FramingTransposer>();
    framing.cameraDistance = 135;
    const auto copy = Instantiate(Ptr<GameObject>(&a->gameObject()));
    ASSERT_TRUE(copy);
    const auto* cloned = copy->GetComponent<VirtualCamera>()->GetBody<FramingTransposer>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_FLOAT_EQ(cloned->cameraDistance, 135);
    // Compares addresses: cloning must leave the source camera with the same body object, or the
    // reference held above would dangle.
    EXPECT_EQ(a->GetBody<FramingTransposer>(), &framing);
    EXPECT_FLOAT_EQ(framing.cameraDistance, 135);
}

TEST_F(CameraRigTest, TheBrainsDefaultBlendComesFromData) {
    const nlohmann::json fields = {
        {"defaultBlendStyle", "Custom"},
        {"defaultBlendTime", 0.5},
        {"defaultBlendCurve",
         {{"keys",
           {{{"time", 0}, {"value", 0}}, {{"time", 0.5}, {"value", 1}}, {{"time", 1}, {"value", 1}}}}}}};
    LoadContext ctx("test");
    FieldReader reader(ctx, fields, "Main Camera:CameraBrain");
    brain->Fields(reader);
    // Finish runs before the error count is read, so whatever it reports is counted too.
    reader.Finish();
    EXPECT_EQ(ctx.errors(), 0);
    EXPECT_EQ(brain->defaultBlend().style, CameraBlendDefinition::Style::Custom);
    EXPECT_FLOAT_EQ(brain->defaultBlend().time, 0.5f);
    EXPECT_NEAR(brain->defaultBlend().Evaluate(0.5f), 1, 1e-4f);
    // The argument is progress from 0 to 1, not seconds. Progress 0.25 lies midway between the
    // keys (0, 0) and (0.5, 1), so about 0.5 is expected; the wide tolerance leaves room for the
    // curve's tangents.
    EXPECT_NEAR(brain->defaultBlend().Evaluate(0.25f), 0.5f, 0.2f);
}

TEST_F(CameraRigTest, ACustomBlendWithoutKeysIsLinear) {
    // A curve with no keys falls back to plain progress, so 0.3 gives 0.3 and no problem is
    // logged.
    const auto blend = CameraBlendDefinition::Custom(1, AnimationCurve());
    EXPECT_FLOAT_EQ(blend.Evaluate(0.3f), 0.3f);
    // This curve is 2t, so 0.25 gives 0.5, while 0.75 would give 1.5 and is limited to 1.
    const auto curved = CameraBlendDefinition::Custom(1, AnimationCurve::Linear(0, 0, 1, 2));
    EXPECT_FLOAT_EQ(curved.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curved.Evaluate(0.75f), 1.0f);  // progress never past the end
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace engine
