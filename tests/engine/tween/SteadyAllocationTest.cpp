// Paths a level takes every frame allocate nothing once warm. Every allocation of this program goes
// through the bench's counting operator new, so a change that brings one back fails here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "foundation/observer/Pack.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Pinged : public Behaviour {
public:
    void Ping(int v) { sum += v; }
    int sum = 0;
};

class Sensed : public Behaviour {
public:
    void OnTriggerStay(Ptr<Collider>) override { ++stays; }
    void OnCollisionStay(const Collision&) override { ++stays; }
    int stays = 0;
};

class SteadyAllocationTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterPhysicsTypes();
        RegisterSceneTypes();
        RegisterComponent<Pinged>("engine::SteadyAllocationTest::Pinged");
        RegisterComponent<Sensed>("engine::SteadyAllocationTest::Sensed");
    }
    // Allocations made while `run` runs.
    template <class F>
    static long Count(F&& run) {
        const auto before = bench::AllocationCount();
        run();
        return static_cast<long>(bench::AllocationCount() - before);
    }
};

TEST_F(SteadyAllocationTest, TheCounterSeesAnAllocation) {
    // Without this the zeros below would prove nothing. Kept, so the compiler cannot drop the new.
    std::vector<std::unique_ptr<int>> kept;
    kept.reserve(2);
    EXPECT_EQ(Count([&] { kept.push_back(std::make_unique<int>(1)); }), 1);
    EXPECT_EQ(Count([&] { kept.push_back(std::make_unique<int>(2)); }), 1);
    EXPECT_EQ(*kept[0] + *kept[1], 3);
}

TEST_F(SteadyAllocationTest, TweensStartAndRunWithoutAllocating) {
    float value = 0;
    auto go = GameObject::Create("faded");
    const auto start = [&] {
        Tweens::To(
            go.get(), [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.1f);
    };
    // The first tweens fill the pool and the update lists.
    for (int i = 0; i < 8; ++i)
        start();
    Step(12);
    const long n = Count([&] {
        for (int round = 0; round < 4; ++round) {
            for (int i = 0; i < 8; ++i)
                start();
            Step(12);  // past their end, so they go back to the pool
        }
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(value, 1.0f);
}

// A bounce as enemies play it when hit: a sequence of scales, a move eased by a curve and a callback.
// Plain tweens in between shift which freed slots the sequences get, so a buffer kept per slot would
// be found idle under a plain tween while a sequence in a fresh slot allocates its own.
TEST_F(SteadyAllocationTest, SequencesAndCurveEasesReuseTheirBuffersWhicheverSlotTheyGet) {
    auto go = GameObject::Create("bounced");
    Transform& t = go->transform();
    AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(0.5f, 1);
    curve.AddKey(1, 0);
    int done = 0;
    const auto bounce = [&] {
        Tweens::Sequence()
            .SetTarget(t)
            .Append(TweenScale(t, 0.9f, 0.05f))
            .Append(TweenScale(t, 1.1f, 0.05f))
            .Join(TweenLocalMove(t, {0, 1, 0}, 0.05f).SetEase(curve))
            .Append(TweenScale(t, 1.0f, 0.05f))
            .AppendCallback([&done] { ++done; });
    };
    const auto plain = [&](int n) {
        for (int i = 0; i < n; ++i)
            TweenRotate(t, {0, 10.0f * static_cast<float>(i), 0}, 0.02f);
    };
    for (int i = 0; i < 3; ++i)
        bounce();
    plain(6);
    Step(20);
    const long n = Count([&] {
        for (int round = 0; round < 6; ++round) {
            plain(round + 1);
            for (int i = 0; i < 3; ++i)
                bounce();
            Step(20);
        }
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(done, 21) << "every bounce ran to its end";
}

TEST_F(SteadyAllocationTest, MethodDelegatesAreMadeAndCalledWithoutAllocating) {
    auto go = GameObject::Create("listener");
    auto pinged = go->AddComponent<Pinged>();
    const long n = Count([&] {
        for (int i = 0; i < 16; ++i) {
            const Delegate<void(int)> d(pinged.get(), &Pinged::Ping);
            d(1);
        }
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(pinged->sum, 16);
}

TEST_F(SteadyAllocationTest, ListenersThatComeAndGoBetweenRaisesReuseTheList) {
    // Enemies subscribe when enabled and leave when they die: the list's storage is kept.
    Event<int> hit;
    std::vector<GameObject*> objects;
    std::vector<Ptr<Pinged>> listeners;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(GameObject::Create("listener").get());
        listeners.push_back(objects.back()->AddComponent<Pinged>());
    }
    const auto round = [&] {
        for (const auto& l : listeners)
            hit += {l.get(), &Pinged::Ping};
        hit(1);
        for (const auto& l : listeners)
            hit -= {l.get(), &Pinged::Ping};
        hit(1);
    };
    round();
    EXPECT_EQ(Count([&] {
                  for (int i = 0; i < 10; ++i)
                      round();
              }),
              0);
    for (const auto& l : listeners)
        EXPECT_EQ(l->sum, 11);
    EXPECT_TRUE(hit.empty());
}

TEST_F(SteadyAllocationTest, WakingABuiltCopyAndDestroyingItAllocateNothingOfTheEngines) {
    // A minion's shape without components of its own: a root, two parts and a leaf under one.
    auto original = GameObject::Create("minion");
    for (int i = 0; i < 2; ++i) {
        auto part = GameObject::Create("part");
        part->transform().SetParent(Ptr<Transform>(&original->transform()));
        GameObject::Create("leaf")->transform().SetParent(Ptr<Transform>(&part->transform()));
    }
    original->AddComponent<Pinged>();
    constexpr int kCopies = 8;
    std::vector<Ptr<GameObject>> stock;
    const auto fill = [&] {
        stock.clear();
        for (int i = 0; i < kCopies; ++i)
            stock.push_back(BuildCopy(original));
    };
    const auto use = [&] {
        for (const auto& copy : stock)
            EXPECT_TRUE(WakeCopy(copy, {1, 0, 0}, Quaternion(1, 0, 0, 0)));
        Step();
        for (const auto& copy : stock)
            Destroy(copy);
        Step();
    };
    // The first round sizes the engine's lists.
    fill();
    use();
    fill();  // building is the part done ahead, outside the count
    EXPECT_EQ(Count(use), 0);
    for (const auto& copy : stock)
        EXPECT_TRUE(copy == nullptr);
}

TEST_F(SteadyAllocationTest, ASphereTriggerRescaledEveryStepAndSphereQueriesDoNotAllocate) {
    auto ball = GameObject::Create("ball");
    ball->transform().SetPosition({0, 0, 2});
    ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
    ball->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto blast = GameObject::Create("blast");
    blast->AddComponent<SphereCollider>()->SetIsTrigger(true);
    float scale = 1;
    const auto step = [&] {
        scale += 0.01f;
        blast->transform().SetLocalScale(Vector3(scale));
        Step(1, 0.02f);
    };
    for (int i = 0; i < 20; ++i)
        step();
    Ptr<Collider> found[4];
    const long n = Count([&] {
        for (int i = 0; i < 50; ++i) {
            step();
            (void)Physics::OverlapSphereNonAlloc({0, 0, 0}, 3.0f, found);
        }
    });
    EXPECT_EQ(n, 0);
    EXPECT_GT(scale, 1.5f);
}

TEST_F(SteadyAllocationTest, SwitchingATreeOffAndOnDoesNotAllocate) {
    // A pooled bullet's shape: a root with two levels of children and nothing else on them.
    auto root = GameObject::Create("root");
    std::vector<Ptr<GameObject>> parts;
    for (int i = 0; i < 3; ++i) {
        auto child = GameObject::Create("child");
        child->transform().SetParent(Ptr<Transform>(&root->transform()));
        auto leaf = GameObject::Create("leaf");
        leaf->transform().SetParent(Ptr<Transform>(&child->transform()));
        parts.push_back(leaf);
    }
    root->SetActive(false);
    root->SetActive(true);
    Step();
    const long n = Count([&] {
        for (int i = 0; i < 10; ++i) {
            root->SetActive(false);
            root->SetActive(true);
        }
    });
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(parts.back()->activeInHierarchy());
}

TEST_F(SteadyAllocationTest, APooledBulletWithABodySwitchedOffAndOnAllocatesNothingOfOurs) {
    // A rigid body with a collider, a trigger child riding it, and a wall it may touch. Bullet's own
    // objects come from its allocator, not operator new: what is held here is the engine's part.
    auto wall = GameObject::Create("wall");
    wall->transform().SetPosition({0, 0, 3});
    wall->AddComponent<SphereCollider>()->SetRadius(1.0f);
    auto bullet = GameObject::Create("bullet");
    bullet->AddComponent<SphereCollider>()->SetRadius(0.2f);
    bullet->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto sensor = GameObject::Create("sensor");
    sensor->transform().SetParent(Ptr<Transform>(&bullet->transform()));
    auto trigger = sensor->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.5f);
    const auto cycle = [&] {
        bullet->SetActive(false);
        Step(1, 0.02f);
        bullet->SetActive(true);
        Step(1, 0.02f);
    };
    for (int i = 0; i < 3; ++i)
        cycle();
    EXPECT_EQ(Count([&] {
                  for (int i = 0; i < 10; ++i)
                      cycle();
              }),
              0);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f)) << "the bullet is back in the world";
}

// A collision that ends and starts again all level long (a minion pressed on a wall, switched off
// and on): what an ended contact carries is dropped once delivered, so nothing piles up.
TEST_F(SteadyAllocationTest, ContactsEndedAgainAndAgainAllocateNothingOnceWarm) {
    auto wall = GameObject::Create("wall");
    wall->AddComponent<SphereCollider>()->SetRadius(1.0f);
    auto ball = GameObject::Create("ball");
    ball->transform().SetPosition({0, 0, 1.3f});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    ball->AddComponent<Rigidbody>()->SetUseGravity(false);
    const auto sensed = wall->AddComponent<Sensed>();
    const auto cycle = [&] {
        ball->SetActive(false);
        Step(1, 0.02f);
        ball->transform().SetPosition({0, 0, 1.3f});
        ball->SetActive(true);
        Step(2, 0.02f);
    };
    for (int i = 0; i < 3; ++i)
        cycle();
    ASSERT_GT(sensed->stays, 0) << "the ball must touch the wall";
    // Past the room the lists start with: a list that only grows shows within these.
    EXPECT_EQ(Count([&] {
                  for (int i = 0; i < 1000; ++i)
                      cycle();
              }),
              0);
}

TEST_F(SteadyAllocationTest, ACrowdInTriggersTouchingStepAfterStepAllocatesNothing) {
    // A pile of minions in two overlapping trigger zones, each minion sensing the others, one of them
    // switching to a layer that the zones ignore and back: every step sorts, merges and delivers
    // dozens of stays, and the layer change makes the pile's pairs afresh.
    Physics::IgnoreLayerCollision(16, 0);
    std::vector<Ptr<Sensed>> listeners;
    for (int z = 0; z < 2; ++z) {
        auto zone = GameObject::Create("zone");
        zone->transform().SetPosition({static_cast<float>(z), 0, 0});
        auto box = zone->AddComponent<SphereCollider>();
        box->SetRadius(4);
        box->SetIsTrigger(true);
        listeners.push_back(zone->AddComponent<Sensed>());
    }
    std::vector<Ptr<GameObject>> crowd;
    for (int i = 0; i < 12; ++i) {
        auto minion = GameObject::Create("minion");
        minion->transform().SetPosition({0.3f * static_cast<float>(i % 4), 0.3f * static_cast<float>(i / 4), 0});
        minion->AddComponent<SphereCollider>()->SetRadius(0.5f);
        minion->AddComponent<Rigidbody>()->SetUseGravity(false);
        auto reach = GameObject::Create("reach");
        reach->transform().SetParent(Ptr<Transform>(&minion->transform()), false);
        auto sphere = reach->AddComponent<SphereCollider>();
        sphere->SetRadius(1.5f);
        sphere->SetIsTrigger(true);
        listeners.push_back(minion->AddComponent<Sensed>());
        crowd.push_back(minion);
    }
    int frame = 0;
    const auto step = [&] {
        crowd.front()->SetLayer(++frame % 2 ? 16 : 0);
        Step(1, 0.02f);
    };
    for (int i = 0; i < 30; ++i)
        step();
    int before = 0;
    for (const auto& l : listeners)
        before += l->stays;
    EXPECT_EQ(Count([&] {
                  for (int i = 0; i < 30; ++i)
                      step();
              }),
              0);
    int after = 0;
    for (const auto& l : listeners)
        after += l->stays;
    EXPECT_GT(after - before, 30 * 24) << "the pile kept touching";
}

// A tentacle's state message, as it goes out many times a frame: a target and a flag. The list
// holds them without the heap; only a long message reaches it.
TEST_F(SteadyAllocationTest, AShortStateMessageAllocatesNothing) {
    using Tolvic::Observer::Pack;
    auto go = GameObject::Create("target");
    const Ptr<Transform> target(&go->transform());
    std::size_t seen = 0;
    const auto send = [&](const Pack& pack) {
        const Ptr<Transform>* t = pack.Get<Ptr<Transform>>(0);
        if (t && *t == target && pack.Get<bool>(1)) seen += pack.size();
    };
    EXPECT_EQ(Count([&] {
                  for (int i = 0; i < 100; ++i) {
                      send(Pack{std::any(target), std::any(false)});
                      send(Pack{std::any(target), std::any(true), std::any(target)});
                  }
              }),
              0);
    EXPECT_EQ(seen, 500u);
    // A 3D point is past std::any's room; one its sender keeps travels by reference without the heap.
    const Vector3 kept{1, 2, 3};
    EXPECT_EQ(Count([&] {
                  for (int i = 0; i < 100; ++i) {
                      const Pack pack{std::any(std::cref(kept)), std::any(true)};
                      const auto* point = pack.Get<std::reference_wrapper<const Vector3>>(0);
                      if (point && point->get() == kept) ++seen;
                  }
              }),
              0);
    EXPECT_EQ(seen, 600u);
    EXPECT_GT(Count([&] {
                  const Pack pack{std::any(kept)};
                  seen += pack.size();
              }),
              0)
        << "carried by value it does take the heap";
    // Past the inline room the values move to the heap once, and all of them still arrive.
    Pack many;
    for (int i = 0; i < 9; ++i)
        many.Parameters.emplace_back(i);
    EXPECT_EQ(many.size(), 9u);
    EXPECT_EQ(*many.Get<int>(8), 8);
}

}  // namespace
}  // namespace engine
