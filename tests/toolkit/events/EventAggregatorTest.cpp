#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "toolkit/events/EventAggregator.h"
#include "toolkit/events/EventContainer.h"

namespace Quarn::Events {
namespace {

struct Ping {
    int n = 0;
};
struct Unused {};

class Listener : public engine::Behaviour {};

class EventBusTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EventAggregator::ForceClean();
        EventAggregator::SetForceCleanOnSceneUnloaded(true);
    }
    void TearDown() override {
        EventAggregator::ForceClean();
        EngineTest::TearDown();
    }
    engine::Ptr<Listener> Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<Listener>();
    }
    // A handler that records "<tag>:<n>".
    Data::StaticEventContainer<Ping>::Handler Rec(std::string tag) {
        return [this, tag](const Ping& p) { _seen.push_back(tag + ":" + std::to_string(p.n)); };
    }
    std::vector<std::string> _seen;
};

TEST_F(EventBusTest, ResubscribingMovesLastAndReplacesTheHandler) {
    auto a = Make("a"), b = Make("b");
    EventAggregator::AddListener<Ping>(a, Rec("a1"));
    EventAggregator::AddListener<Ping>(b, Rec("b"));
    EventAggregator::AddListener<Ping>(a, Rec("a2"));
    EventAggregator::Invoke(Ping{1});
    EXPECT_EQ(_seen, (std::vector<std::string>{"b:1", "a2:1"}));
    EXPECT_EQ(Data::StaticEventContainer<Ping>::ListenerCount(), 2u);
}

TEST_F(EventBusTest, DestroyedListenersAreDroppedAndNeverCalled) {
    auto a = Make("a"), b = Make("b"), c = Make("c"), d = Make("d");
    for (auto& [l, tag] :
         std::vector<std::pair<engine::Ptr<Listener>, std::string>>{{a, "a"}, {b, "b"}, {c, "c"}, {d, "d"}})
        EventAggregator::AddListener<Ping>(l, Rec(tag));
    // Two dead neighbours go in one clean-up.
    engine::Destroy(&b->gameObject());
    engine::Destroy(&c->gameObject());
    Step();
    EventAggregator::Invoke(Ping{2});
    EXPECT_EQ(_seen, (std::vector<std::string>{"a:2", "d:2"}));
    EXPECT_EQ(Data::StaticEventContainer<Ping>::ListenerCount(), 2u);
}

TEST_F(EventBusTest, ListenerDestroyedDuringADeliveryIsNotCalled) {
    auto a = Make("a"), b = Make("b");
    EventAggregator::AddListener<Ping>(a, [&](const Ping&) {
        _seen.push_back("a");
        engine::DestroyImmediate(&b->gameObject());
    });
    EventAggregator::AddListener<Ping>(b, Rec("b"));
    EventAggregator::Invoke(Ping{3});
    EXPECT_EQ(_seen, (std::vector<std::string>{"a"}));
}

TEST_F(EventBusTest, UnsubscribingDuringADeliveryTakesEffectNextTime) {
    auto a = Make("a"), b = Make("b");
    EventAggregator::AddListener<Ping>(a, [&](const Ping& p) {
        _seen.push_back("a:" + std::to_string(p.n));
        EventAggregator::RemoveListener<Ping>(b);
    });
    EventAggregator::AddListener<Ping>(b, Rec("b"));
    EventAggregator::Invoke(Ping{1});
    EventAggregator::Invoke(Ping{2});
    EXPECT_EQ(_seen, (std::vector<std::string>{"a:1", "b:1", "a:2"}));
}

TEST_F(EventBusTest, PlainObjectsAreHeldWeakly) {
    auto plain = std::make_shared<int>(0);
    EventAggregator::AddListener<Ping>(plain, Rec("plain"));
    EventAggregator::Invoke(Ping{1});
    plain.reset();
    EventAggregator::Invoke(Ping{2});
    EXPECT_EQ(_seen, (std::vector<std::string>{"plain:1"}));
    EXPECT_EQ(Data::StaticEventContainer<Ping>::ListenerCount(), 0u);
}

TEST_F(EventBusTest, SceneUnloadDropsEverySubscriptionUnlessSwitchedOff) {
    auto keeper = Make("keeper");
    engine::DontDestroyOnLoad(&keeper->gameObject());
    EventAggregator::AddListener<Ping>(keeper, Rec("k"));
    EventAggregator::ClearGlobalListeners(engine::Scene{});
    EventAggregator::Invoke(Ping{1});
    EXPECT_TRUE(_seen.empty());

    EventAggregator::SetForceCleanOnSceneUnloaded(false);
    EventAggregator::AddListener<Ping>(keeper, Rec("k"));
    EventAggregator::ClearGlobalListeners(engine::Scene{});
    EventAggregator::Invoke(Ping{2});
    EXPECT_EQ(_seen, (std::vector<std::string>{"k:2"}));
}

TEST_F(EventBusTest, InvokingOrCleaningUnusedTypesDoesNothing) {
    EventAggregator::ForceClean();
    EventAggregator::Invoke(Unused{});
    EventAggregator::RemoveListener<Unused>(Make("x"));
    EXPECT_EQ(_log.Problems(), 0);
}

TEST(EventContainerTest, InstanceContainerKeepsOrderAndDropsTheDead) {
    Data::EventContainer<int> container;
    std::vector<std::string> seen;
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
    container.AddListener(a, [&](const int& v) { seen.push_back("a" + std::to_string(v)); });
    container.AddListener(b, [&](const int& v) { seen.push_back("b" + std::to_string(v)); });
    container.AddListener(a, [&](const int& v) { seen.push_back("A" + std::to_string(v)); });
    EXPECT_TRUE(container.HasListener(a));
    container.Invoke(1);
    b.reset();
    container.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"b1", "A1", "A2"}));
    EXPECT_EQ(container.ListenerCount(), 1u);
    container.CleanupAll();
    container.Invoke(3);
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace Quarn::Events
