/*
 * Runs a crate template through its event hub and checks what the attached components do: material
 * properties driven by curves, particles spawned at a point and trigger contacts relayed as
 * events. The tests raise a body event on the hub or hand a container straight to the material
 * effect, advance quarter-second frames, and read the result from the renderers' materials, the
 * effect pool or the list of heard events. A material run writes its start value on its first
 * frame and not when the event is raised, so its values trail the frame count by one step. Several
 * runs may target the same property, and a record for each renderer tells which run owns it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"
#include "tests/toolkit/reactions/ReactionTestTypes.h"
#include "toolkit/ToolkitEffectsTypes.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/effects/LES_MaterialProperty.h"
#include "toolkit/effects/LES_TriggerRelay.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/pools/PoolsMaster.h"
#include "toolkit/pools/RawFXPool.h"

namespace reacttest {
namespace {

using Quarn::Events::LESAggregator;
using Quarn::Events::Components::LES_MaterialProperty;
using ::testing::ElementsAre;

constexpr float kDt = 0.25f;

// The crate template wires a hub, a material effect, both particle spawners and a trigger sender.
class EffectsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The types are registered before the template is loaded, since the crate is built from
        // data that uses these components.
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        Quarn::RegisterToolkitTypes();
        Quarn::RegisterToolkitEffectsTypes();
        RegisterReactionTestTypes();
        Step(1, kDt);
        crate = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Effects/Crate"));
        ASSERT_NE(crate, nullptr);
        hub = crate->GetComponent<LESAggregator>();
        effects = crate->GetComponent<LES_MaterialProperty>();
        EXPECT_EQ(_log.Count(engine::LogType::Error), 0);
        // Starts each test with an empty log, so messages from loading the template cannot satisfy
        // a later check for a warning.
        _log.Clear();
    }
    std::filesystem::path DataDir() const override {
        return std::filesystem::path(GORVANE_TEST_FIXTURES).parent_path() / "toolkit" / "data";
    }
    // The result of the lookup is dereferenced without a check, so the name must belong to an
    // existing child.
    engine::Transform& Child(const char* name) { return *crate->transform().Find(name); }
    float Value(const char* child, const char* property, int material = 0) {
        auto renderer = Child(child).GetComponent<engine::MeshRenderer>();
        return renderer->materials()[static_cast<std::size_t>(material)]->GetFloat(property);
    }
    void StepFrames(int n) { Step(n, kDt); }

    engine::Ptr<engine::GameObject> crate;
    engine::Ptr<LESAggregator> hub;
    engine::Ptr<LES_MaterialProperty> effects;
};

TEST_F(EffectsTest, RunWritesItsCurveEachFrameAndItsFinalValueOnce) {
    EXPECT_THAT(effects->EffectsNames(), ElementsAre("Flash", "Broken", "Dissolve"));
    hub->Invoke(BodyEvents::OnHit);
    EXPECT_EQ(effects->ActiveEffectsCount(), 1);
    // The first frame writes the curve's start, 0. The next two write 0.5 and 1, and the run ends
    // in the frame that writes the final value.
    StepFrames(1);
    EXPECT_NEAR(Value("Mesh", "_Flash"), 0.0f, 1e-5f);
    StepFrames(1);
    EXPECT_NEAR(Value("Mesh", "_Flash"), 0.5f, 1e-4f);
    StepFrames(1);
    EXPECT_NEAR(Value("Mesh", "_Flash"), 1.0f, 1e-4f);
    EXPECT_EQ(effects->ActiveEffectsCount(), 0);
    EXPECT_NEAR(Value("Lid", "_Flash"), 0.0f, 1e-6f);  // not in the main list
}

TEST_F(EffectsTest, NewestRunOwnsThePropertyAndTheOlderEnds) {
    hub->Invoke(BodyEvents::OnHit);
    StepFrames(1);
    hub->Invoke(BodyEvents::OnHit);
    // Both runs count until the next frame. Only when the older run steps does it find that the
    // property belongs to the newer one, and then it ends.
    EXPECT_EQ(effects->ActiveEffectsCount(), 2);
    StepFrames(1);
    EXPECT_EQ(effects->ActiveEffectsCount(), 1);
    EXPECT_NEAR(Value("Mesh", "_Flash"), 0.0f, 1e-5f);  // the second run, at its start
}

TEST_F(EffectsTest, SharedRendererGoesToTheNewerGroupRun) {
    hub->Invoke(BodyEvents::OnDie);  // Dissolve on the lid group (lid + mesh); bad group warns
    EXPECT_TRUE(_log.Contains("Something went wrong. While execute event in ModelMaterialComponent"));
    StepFrames(2);
    // The first frame wrote 0 and the second 0.25. The index 1 reads the lid's second material,
    // which shows that the run writes to more than the first one.
    EXPECT_NEAR(Value("Lid", "_Dissolve", 1), 0.25f, 1e-4f);
    // A second Dissolve on the main list takes the mesh; the lid run keeps the lid.
    Quarn::Events::Components::ModelMatEventContainer onMain;
    // Effect id 2 is the third name in the list, Dissolve, since ids count from 0.
    onMain.effectsList = {{2, {{0, LES_MaterialProperty::PlayType::Play01}}, {}}};
    effects->OnLocalEventRecieved(onMain);
    StepFrames(1);
    EXPECT_NEAR(Value("Mesh", "_Dissolve"), 0.0f, 1e-5f);
    EXPECT_NEAR(Value("Lid", "_Dissolve"), 0.5f, 1e-4f);
    // Losing the mesh does not end the older run, because it still owns the property on the lid.
    EXPECT_EQ(effects->ActiveEffectsCount(), 2);
}

TEST_F(EffectsTest, CurveWithoutKeysWritesOnceAndNeverNaN) {
    hub->Invoke(BodyEvents::OnHit);
    // Two frames leave _Flash at 0.5, so the 0 read below must have been written by the curve
    // without keys and is not a leftover.
    StepFrames(2);
    hub->Invoke(BodyEvents::OnDie);  // "Broken" takes _Flash on the mesh
    StepFrames(1);
    const float v = Value("Mesh", "_Flash");
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(v, 0.0f);
    // Dissolve needs five frames to go from 0 to 1 in steps of 0.25. One has passed, so these four
    // finish it and no run is left.
    StepFrames(4);
    EXPECT_EQ(effects->ActiveEffectsCount(), 0);
}

TEST_F(EffectsTest, SetWritesAtOnceAndChecksTheEffectId) {
    hub->Invoke(BodyEvents::OnRespawn);
    // No frame has passed since the event: a Set writes directly and starts no run, so the active
    // count stays 0.
    EXPECT_NEAR(Value("Mesh", "_Flash"), 1.0f, 1e-5f);
    EXPECT_TRUE(_log.Contains("Can't start effect with 9"));
    EXPECT_EQ(effects->ActiveEffectsCount(), 0);
    // A Set during a run is overwritten by the run's next step.
    hub->Invoke(BodyEvents::OnHit);
    StepFrames(2);
    hub->Invoke(BodyEvents::OnRespawn);
    EXPECT_NEAR(Value("Mesh", "_Flash"), 1.0f, 1e-5f);
    StepFrames(1);
    EXPECT_NEAR(Value("Mesh", "_Flash"), 1.0f, 1e-4f);
    Quarn::Events::Components::ModelMatEventContainer bad;
    // There are three effects, so valid ids are 0 to 2. A negative id is refused with the same
    // message as the too large 9.
    bad.effectsList = {{-1, {{0, LES_MaterialProperty::PlayType::Play01}}, {}}};
    effects->OnLocalEventRecieved(bad);
    EXPECT_TRUE(_log.Contains("Can't start effect with -1"));
}

TEST_F(EffectsTest, DisableStopsRunsAndResetClearsProperties) {
    hub->Invoke(BodyEvents::OnHit);
    StepFrames(2);
    crate->SetActive(false);
    // The runs end as soon as the object is deactivated, without waiting for a frame.
    EXPECT_EQ(effects->ActiveEffectsCount(), 0);
    crate->SetActive(true);
    effects->ResetCustomRenderers();
    EXPECT_EQ(Value("Mesh", "_Flash"), 0.0f);
    // Run ids start at 0, so -1 can stand for "no owner" without clashing with a real run.
    EXPECT_EQ(effects->RecordOf(*Child("Mesh").GetComponent<engine::MeshRenderer>())
                  ->OwnerOf(engine::Shader::PropertyToID("_Flash")),
              -1);
}

TEST_F(EffectsTest, RunIdsWrapAtTheirLimit) {
    // The limit lies 100 below the largest signed 32-bit value, so the counter wraps before it
    // could overflow.
    EXPECT_EQ(LES_MaterialProperty::MaxCoroutineIDs, 2147483547);
    EXPECT_EQ(effects->GetNextCoroutineID(), 0);
    EXPECT_EQ(effects->GetNextCoroutineID(), 1);
}

TEST_F(EffectsTest, FirstSpawnerAttachesThenMovesToWorldKeepingItsAttachedSize) {
    hub->Invoke(BodyEvents::OnSpawn);
    EXPECT_TRUE(
        _log.Contains("Object Crate(Clone). The particle cannot be created because the prefab is null."));
    auto pool = Quarn::Pool::RawFXPool::Instance();
    // The event reaches one container without a prefab, which only logs its message, and one with
    // a prefab, which spawns. The failure of the first does not hold back the second.
    ASSERT_EQ(pool->ActiveCount(), 1);
    auto fx = engine::FindObjectsOfType<engine::ParticleSystem>();
    ASSERT_EQ(fx.size(), 1u);
    const engine::Transform& t = fx[0]->transform();
    EXPECT_EQ(t.parent(), nullptr);
    EXPECT_NEAR(t.position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(t.lossyScale().x, 1.0f, 1e-5f);  // the template's 0.5 under a spawn point of 2
}

TEST_F(EffectsTest, SecondSpawnerScalesByTemplateOrContainer) {
    hub->Invoke(BodyEvents::OnQuarter);
    engine::Transform& point = Child("Point");
    // Two of the three effects are attached to the point, whose scale is 2. The first keeps a
    // world size of 0.5, so its local scale has to be 0.25 to cancel that 2.
    ASSERT_EQ(point.childCount(), 2);
    // Template mode attached: keeps the template's world size.
    EXPECT_NEAR(point.GetChild(0)->lossyScale().x, 0.5f, 1e-5f);
    // Container mode attached with an override: grows with the spawn point.
    EXPECT_NEAR(point.GetChild(1)->localScale().x, 3.0f, 1e-5f);
    // Local scale 3 under a point of scale 2 gives a world scale of 6.
    EXPECT_NEAR(point.GetChild(1)->lossyScale().x, 6.0f, 1e-4f);
    // Container mode loose: the spawn point's world scale times the template's.
    auto pool = Quarn::Pool::RawFXPool::Instance();
    ASSERT_EQ(pool->transform().childCount(), 1);
    // The loose effect is a child of the pool, so the point's scale has to be worked into its own:
    // 2 * 0.5 = 1.
    EXPECT_NEAR(pool->transform().GetChild(0)->localScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(pool->transform().GetChild(0)->position().y, 3.0f, 1e-5f);
}

TEST_F(EffectsTest, TriggerActorRelaysEnterAndExitIn2D) {
    auto actor = engine::GameObject::Create("Actor");
    // Starts outside the crate's trigger, so the first frame must hear nothing and the enter event
    // can only come from the move below.
    actor->transform().SetPosition({5, 0, 0});
    actor->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    auto relay = actor->AddComponent<Quarn::Events::Components::Physics::LES_TriggerActor>();
    relay->onTriggeredEvent.SetValue(BodyEvents::OnSpawn);
    relay->Awake();  // the value was chosen after creation; a template would carry it
    StepFrames(1);
    EXPECT_TRUE(Heard().empty());
    actor->transform().SetPosition({0.5f, 0, 0});
    StepFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("enter"));
    // Both containers of the value ran: the second raised OnQuarter, which the second spawner answers.
    EXPECT_EQ(Child("Point").childCount(), 2);
    actor->transform().SetPosition({5, 0, 0});
    StepFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("enter", "exit"));
}

TEST_F(EffectsTest, TriggerActorRelaysEnterIn3D) {
    auto actor = engine::GameObject::Create("Actor3D");
    actor->transform().SetPosition({0, 0, 8});
    actor->AddComponent<engine::SphereCollider>();
    auto body = actor->AddComponent<engine::Rigidbody>();
    // A kinematic body is not moved by forces or gravity, so its position changes only through the
    // calls made here.
    body->SetIsKinematic(true);
    auto relay = actor->AddComponent<Quarn::Events::Components::Physics::LES_TriggerActor>();
    relay->onTriggeredEvent.SetValue(BodyEvents::OnSpawn);
    relay->Awake();
    StepFrames(1);
    actor->transform().SetPosition({0, 0, 8});
    body->MovePosition({0, 0, 0.5f});
    StepFrames(2);
    EXPECT_FALSE(Heard().empty());
    // Only the first entry is checked, as the test is about the enter event and leaves open what
    // may follow it.
    EXPECT_EQ(Heard().front(), "enter");
}

// The registry and its effect pool placed as editor data: the listed effects wait pre-created.
TEST_F(EffectsTest, RegistryFromDataPreCreatesItsEffects) {
    auto registry = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Pools/Registry"));
    ASSERT_NE(registry, nullptr);
    // Asked for after the registry has been placed, so the instance is the pool from the data,
    // with its limit of 4, and sits on the registry object itself.
    auto pool = Quarn::Pool::RawFXPool::Instance();
    EXPECT_EQ(pool->maxChecksPerFrame, 4);
    EXPECT_EQ(&pool->gameObject(), registry.get());
    EXPECT_EQ(pool->GetDebugInfo().inactive, 3);
    EXPECT_EQ(pool->transform().childCount(), 3);
    hub->Invoke(BodyEvents::OnSpawn);  // uses one of them
    // Still 3 in total: the spawn took a waiting effect instead of creating a fourth.
    EXPECT_EQ(pool->GetDebugInfo().Total(), 3);
    EXPECT_EQ(_log.Count(engine::LogType::Error), 0);
}

TEST_F(EffectsTest, ActorWithoutAValueMatchDoesNothing) {
    auto sender = crate->GetComponent<Quarn::Events::Components::Physics::LES_TriggerSender>();
    // No container on the sender carries this value, so the call finds no match and raises
    // nothing.
    sender->RecieveEvent(12345, true);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace reacttest
