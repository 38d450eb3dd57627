/*
 * Exercises the item pools, the effect pool and the registry that ties them together. Items are
 * cloned from a template on demand, wait inactive under the registry's spawn root after
 * ReturnToPool and are handed out again from there; effects are watched by their own pool and
 * taken back once they stop. Class pools are reached through a static Instance and go on existing
 * when the registry object is destroyed, after which a new registry takes them over.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "toolkit/ToolkitEffectsTypes.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/pools/ItemsPool.h"
#include "toolkit/pools/PoolableComponent.h"
#include "toolkit/pools/PoolsMaster.h"
#include "toolkit/pools/RawFXPool.h"

namespace pooltest {
namespace {

using Quarn::Pool::ItemsPool;
using Quarn::Pool::PoolsMaster;
using Quarn::Pool::RawFXPool;

// An item that counts its hooks.
class Bullet : public Quarn::Pool::PoolableComponent<Bullet> {
public:
    // Public so that tests can read how often the pool ran the hooks on a given instance; the
    // counts belong to the clone, not the template.
    int created = 0, activated = 0, deactivated = 0;

protected:
    void OnCreated() override { ++created; }
    void OnActivated() override { ++activated; }
    void OnDeactivated() override { ++deactivated; }
};
// Classes whose pools no other test feeds, for the template-order warnings.
class Shell : public Quarn::Pool::PoolableComponent<Shell> {
protected:
    void OnActivated() override {}
    void OnDeactivated() override {}
};
class Spark : public Quarn::Pool::PoolableComponent<Spark> {
protected:
    void OnActivated() override {}
    void OnDeactivated() override {}
};

class PoolsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterRenderTypes();
        Quarn::RegisterToolkitTypes();
        Quarn::RegisterToolkitEffectsTypes();
        engine::RegisterComponent<Bullet>("pooltest::Bullet");
        engine::RegisterComponent<Shell>("pooltest::Shell");
        engine::RegisterComponent<Spark>("pooltest::Spark");
    }
    // The template is an ordinary active object in the scene, so a scene load destroys it while
    // its waiting clones may live on.
    template <class T>
    engine::Ptr<T> MakeTemplate(const char* name) {
        auto go = engine::GameObject::Create(name);
        return go->AddComponent<T>();
    }
    static engine::Ptr<engine::ParticleSystem> MakeEffect(const char* name, bool playOnAwake,
                                                          float duration) {
        auto go = engine::GameObject::Create(name);
        go->SetActive(false);  // a template: not playing itself
        auto fx = go->AddComponent<engine::ParticleSystem>();
        fx->main().playOnAwake = playOnAwake;
        // No looping, with particles living as long as the emission lasts, so an effect ends by
        // itself and can be taken back.
        fx->main().loop = false;
        fx->main().duration = duration;
        fx->main().startLifetime = duration;
        return fx;
    }
};

TEST_F(PoolsTest, GetItemCreatesReusesAndGrowsPerTemplate) {
    auto bullet = MakeTemplate<Bullet>("Bullet");
    auto& pool = ItemsPool<Bullet>::Instance();

    auto a = pool.GetItem(bullet, engine::Vector3{1, 2, 3}, engine::kIdentity);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, bullet);
    EXPECT_FALSE(a->IsInPool());
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_EQ(a->transform().position(), (engine::Vector3{1, 2, 3}));
    // A clone has the same template ID as its source, so either can be used to look up the
    // template by ID.
    EXPECT_EQ(a->TemplateID(), bullet->TemplateID());
    EXPECT_EQ(a->created, 1);
    EXPECT_EQ(a->activated, 1);

    // All out: one more is made.
    auto b = pool.GetItem(bullet);
    EXPECT_NE(b, a);
    EXPECT_EQ(pool.ItemsOf(bullet).size(), 2u);

    a->ReturnToPool();
    EXPECT_TRUE(a->IsInPool());
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->transform().parent(), PoolsMaster::Instance()->SpawnTransform());

    // The waiting item is preferred to a new clone. It gets the new position and leaves the spawn
    // root, and the list stays at two.
    auto again = pool.GetItem(bullet, engine::Vector3{5, 0, 0}, engine::kIdentity);
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->transform().position(), (engine::Vector3{5, 0, 0}));
    EXPECT_EQ(again->transform().parent(), nullptr);
    EXPECT_EQ(pool.ItemsOf(bullet).size(), 2u);

    const auto info = pool.GetDebugInfo();
    EXPECT_EQ(info.className, "Bullet");
    // The first item was taken out again and the second never went back, so both count as active.
    EXPECT_EQ(info.active, 2);
    EXPECT_EQ(info.inactive, 0);
}

TEST_F(PoolsTest, ReturningTwiceRunsDeactivationTwiceAndTheCallbackOnce) {
    auto item = ItemsPool<Bullet>::Instance().GetItem(MakeTemplate<Bullet>("Bullet"));
    int callbacks = 0;
    item->OnReturnedToPool = [&] { ++callbacks; };
    item->ReturnToPool();
    item->ReturnToPool();
    // OnDeactivated runs on both calls, so an override must bear being run on an item that is
    // already in the pool. The callback is heard just for the first return.
    EXPECT_EQ(item->deactivated, 2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PoolsTest, HandPlacedItemReturnedJoinsNoList) {
    auto placed = MakeTemplate<Bullet>("Placed");
    // This object was put in the scene directly and not handed out by GetItem. Returning it still
    // hides it and moves it under the spawn root, but it is entered in no list under its own
    // template.
    placed->ReturnToPool();
    EXPECT_FALSE(placed->gameObject().activeSelf());
    EXPECT_EQ(placed->transform().parent(), PoolsMaster::Instance()->SpawnTransform());
    EXPECT_TRUE(ItemsPool<Bullet>::Instance().ItemsOf(placed).empty());
}

TEST_F(PoolsTest, GetItemByOrderIndexWarnsOutsideTheTemplateList) {
    EXPECT_EQ(ItemsPool<Shell>::Instance().GetItem(engine::Vec3::zero, engine::kIdentity), nullptr);
    EXPECT_TRUE(_log.Contains(
        "Can't create instante of Shell, because pool dont have prefabs with Shell class type."));

    auto& sparks = ItemsPool<Spark>::Instance();
    auto spark = MakeTemplate<Spark>("Spark");
    // Pre-creating enters the template at index 0, which makes -1 and 1 the nearest indexes
    // outside the list.
    sparks.PreCreateItems(spark, 2);
    EXPECT_EQ(sparks.GetDebugInfo().inactive, 2);
    for (int index : {-1, 1}) {
        _log.Clear();
        EXPECT_EQ(sparks.GetItem(index, engine::Vec3::zero, engine::kIdentity), nullptr);
        EXPECT_TRUE(
            _log.Contains(fmt::format("Can't create instante of Spark, with {0} index, because inner list "
                                      "count less or higher  then {0}.",
                                      index)));
    }
    EXPECT_NE(sparks.GetItem(0, engine::Vec3::zero, engine::kIdentity), nullptr);
}

TEST_F(PoolsTest, NullReferencesAndUnknownIdsWarnAndReturnNothing) {
    auto& pool = ItemsPool<Bullet>::Instance();
    EXPECT_EQ(pool.GetItem(engine::Ptr<Bullet>{}), nullptr);
    EXPECT_TRUE(_log.Contains(
        "Pool pooltest::(anonymous namespace)::Bullet can't instantiate prefab from null object reference."));
    pool.PreCreateItems(engine::Ptr<Bullet>{}, 3);
    EXPECT_TRUE(_log.Contains("Pool - You can't PreCreateItems of null object"));
    EXPECT_EQ(pool.GetTemplateRefByID(-4), nullptr);
    EXPECT_TRUE(_log.Contains("Prefab ID can't be less than zero."));
    EXPECT_EQ(pool.GetTemplateRefByID(999999), nullptr);
    EXPECT_TRUE(_log.Contains("Prefab by 999999ID not founded in ItemsPool<Bullet>"));

    auto shell = MakeTemplate<Shell>("Shell");
    // Passing the item as its interface gets a Shell past the compiler to a Bullet pool, so the
    // class has to be checked at run time.
    EXPECT_EQ(pool.GetItem(static_cast<Quarn::Pool::Interfaces::IPoolableItem&>(*shell), engine::Vec3::zero,
                           engine::kIdentity),
              nullptr);
    EXPECT_TRUE(
        _log.Contains("Can't cteate pooltest::(anonymous namespace)::Shell in "
                      "pooltest::(anonymous namespace)::Bullet pool."));
}

// An instance destroyed while waiting (its scene went) is dropped, never handed out.
TEST_F(PoolsTest, GetItemSkipsAndDropsDestroyedInstances) {
    auto bullet = MakeTemplate<Bullet>("Bullet");
    auto& pool = ItemsPool<Bullet>::Instance();
    pool.PreCreateItems(bullet, 2);
    // A copied handle, kept to see the object's end after the list has dropped it.
    const auto first = pool.ItemsOf(bullet)[0];
    engine::Destroy(first->gameObject().handle().IsNull() ? nullptr : &first->gameObject());
    // Asked for destruction but not yet gone: still never handed out.
    auto got = pool.GetItem(bullet);
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, first);
    Step();
    EXPECT_EQ(first, nullptr);
    // The list now holds the item handed out above and nothing else. As that one is still in use,
    // the next request has to clone and brings the count back to two.
    EXPECT_EQ(pool.ItemsOf(bullet).size(), 1u);
    auto next = pool.GetItem(bullet);
    EXPECT_NE(next, got);
    EXPECT_EQ(pool.ItemsOf(bullet).size(), 2u);
}

TEST_F(PoolsTest, ReturnAllToPoolTakesBackOutstandingAndDropsDestroyed) {
    auto bullet = MakeTemplate<Bullet>("Bullet");
    auto& pool = ItemsPool<Bullet>::Instance();
    auto a = pool.GetItem(bullet);
    auto b = pool.GetItem(bullet);
    // This item is destroyed while in use, so the pool has to cope with one that no longer exists
    // when everything is called back.
    engine::Destroy(engine::Ptr<engine::GameObject>(&b->gameObject()));
    Step();
    PoolsMaster::Instance()->ReturnAllToPool();
    EXPECT_TRUE(a->IsInPool());
    EXPECT_EQ(pool.ItemsOf(bullet).size(), 1u);

    // This destroys the clones, waiting ones included, but keeps the template registered, so it
    // can still be looked up by ID.
    pool.DestroyByTemplateRef(bullet);
    Step();
    EXPECT_EQ(a, nullptr);
    EXPECT_TRUE(pool.ItemsOf(bullet).empty());
    EXPECT_EQ(pool.GetTemplateRefByID(bullet->TemplateID()), bullet);  // the entry stays
}

// The class's pool outlives a registry: a later one adopts it and its spawn root is used.
TEST_F(PoolsTest, PoolsUseTheCurrentRegistry) {
    auto bullet = MakeTemplate<Bullet>("Bullet");
    auto& pool = ItemsPool<Bullet>::Instance();
    auto item = pool.GetItem(bullet);
    auto oldMaster = PoolsMaster::Instance();
    // The item is out of the pool here and survives the old registry. Its return has to find the
    // new registry's spawn root, and the pool must still hand out that item instead of making
    // another.
    engine::Destroy(engine::Ptr<engine::GameObject>(&oldMaster->gameObject()));
    Step();
    ASSERT_EQ(oldMaster, nullptr);

    item->ReturnToPool();
    auto master = PoolsMaster::Instance();
    EXPECT_EQ(item->transform().parent(), master->SpawnTransform());
    auto made = pool.GetItem(bullet);
    EXPECT_EQ(made, item);
    EXPECT_EQ(master->GetPool(*bullet), &pool);
    EXPECT_TRUE(master->HasPool(typeid(Bullet)));
    EXPECT_FALSE(_log.Contains("already registered"));
}

TEST_F(PoolsTest, RegistryPreCreatesItsListAndADuplicateDoesNot) {
    auto bullet = MakeTemplate<Bullet>("Bullet");
    auto spark = MakeEffect("Spark", true, 0.5f);
    auto host = engine::GameObject::Create("Pools");
    // Inactive while the component is added, so that its list can be filled before activation
    // starts the pre-creation.
    host->SetActive(false);
    auto master = host->AddComponent<PoolsMaster>();
    // Three bullets go to their item pool and two effects, having no poolable component, to the
    // effect pool. The entries with a null template and with a count of 0 add nothing.
    master->templates = {{engine::Ptr<engine::GameObject>(&bullet->gameObject()), 3},
                         {engine::Ptr<engine::GameObject>(&spark->gameObject()), 2},
                         {nullptr, 5},
                         {engine::Ptr<engine::GameObject>(&bullet->gameObject()), 0}};
    host->SetActive(true);
    EXPECT_EQ(PoolsMaster::Instance(), master);
    EXPECT_EQ(ItemsPool<Bullet>::Instance().ItemsOf(bullet).size(), 3u);
    for (const auto& item : ItemsPool<Bullet>::Instance().ItemsOf(bullet)) {
        EXPECT_TRUE(item->IsInPool());
        EXPECT_FALSE(item->gameObject().activeSelf());
        EXPECT_EQ(item->transform().parent(), master->SpawnTransform());
    }
    EXPECT_EQ(RawFXPool::Instance()->GetDebugInfo().inactive, 2);

    // A second registry (a later scene's) is destroyed and adds nothing to the surviving pools.
    auto other = engine::GameObject::Create("Pools2");
    other->SetActive(false);
    auto duplicate = other->AddComponent<PoolsMaster>();
    duplicate->templates = master->templates;
    other->SetActive(true);
    // The duplicate is gone after a frame. Had it processed its copied list, the counts below
    // would be 6 and 4.
    Step();
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(PoolsMaster::Instance(), master);
    EXPECT_EQ(ItemsPool<Bullet>::Instance().ItemsOf(bullet).size(), 3u);
    EXPECT_EQ(RawFXPool::Instance()->GetDebugInfo().inactive, 2);
    EXPECT_FALSE(_log.Contains("already registered"));
}

TEST_F(PoolsTest, WaitingItemsSurviveASceneLoad) {
    auto bullet = MakeTemplate<Bullet>("Bullet");
    auto& pool = ItemsPool<Bullet>::Instance();
    pool.PreCreateItems(bullet, 2);
    // Copied before the load, so that the loop below checks the very same instances.
    const auto waiting = pool.ItemsOf(bullet);
    engine::SceneManager::LoadScene(1);
    Step(2);
    EXPECT_EQ(bullet, nullptr);  // the template was a scene object
    for (const auto& item : waiting)
        EXPECT_NE(item, nullptr);
    EXPECT_EQ(pool.GetDebugInfo().inactive, 2);
}

TEST_F(PoolsTest, EffectsAreStartedOnceTakenBackWhenStoppedAndReused) {
    auto autoFx = MakeEffect("Auto", true, 0.1f);
    auto manualFx = MakeEffect("Manual", false, 0.1f);
    auto pool = RawFXPool::Instance();

    auto a = pool->UniversalSpawnParticle(autoFx, engine::Vector3{0, 1, 0});
    auto b = pool->UniversalSpawnParticle(manualFx, engine::Vector3{0, 2, 0});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // One effect plays on awake and the other must be started by the pool. A count of 1 on both
    // shows the first isn't started twice and the second isn't left idle.
    EXPECT_EQ(a->GetComponent<engine::ParticleSystem>()->playCount(), 1);
    EXPECT_EQ(b->GetComponent<engine::ParticleSystem>()->playCount(), 1);
    EXPECT_TRUE(b->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(a->position(), (engine::Vector3{0, 1, 0}));
    EXPECT_EQ(pool->ActiveCount(), 2);

    // Long enough for the 0.1 s effects to finish and for the pool to notice, after which they
    // wait inactive under the pool's own transform.
    Step(20);
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->parent(), engine::Ptr<engine::Transform>(&pool->transform()));

    auto again = pool->UniversalSpawnParticle(autoFx, engine::Vector3{3, 0, 0});
    EXPECT_EQ(again, a);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_EQ(pool->UniversalSpawnParticle(engine::Ptr<engine::ParticleSystem>{}, engine::Vec3::zero),
              nullptr);
}

TEST_F(PoolsTest, LateFrameExaminesAtMostTenEffects) {
    auto fx = MakeEffect("Fx", true, 0.1f);
    auto pool = RawFXPool::Instance();
    // 25 effects need three late frames: 10, 10 and 5, which leaves 15 after the first. The round
    // with 3 shows that a list shorter than ten is finished in one frame.
    for (int n : {25, 3}) {
        for (int i = 0; i < n; ++i)
            pool->UniversalSpawnParticle(fx, engine::Vec3::zero);
        ASSERT_EQ(pool->ActiveCount(), n);
        // Stopped at once, so every examined effect is taken back.
        for (auto& p : engine::FindObjectsOfType<engine::ParticleSystem>())
            p->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        Step();
        EXPECT_EQ(pool->ActiveCount(), n == 25 ? 15 : 0);
        Step(3);
        EXPECT_EQ(pool->ActiveCount(), 0);
    }
}

TEST_F(PoolsTest, PoolableEffectTemplateGoesThroughItsItemPool) {
    auto fx = MakeEffect("Pooled", true, 0.1f);
    // With a poolable component on the template, the spawn is routed to that component's own pool.
    // The effect pool doesn't count it as active; the item pool lists it instead.
    fx->gameObject().AddComponent<Bullet>();
    auto spawned = RawFXPool::Instance()->UniversalSpawnParticle(fx, engine::Vector3{1, 0, 0});
    ASSERT_NE(spawned, nullptr);
    auto item = spawned->GetComponent<Bullet>();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsInPool());
    EXPECT_EQ(RawFXPool::Instance()->ActiveCount(), 0);
    EXPECT_EQ(ItemsPool<Bullet>::Instance().ItemsOf(fx->gameObject().GetComponent<Bullet>()).size(), 1u);
}

}  // namespace
}  // namespace pooltest
