#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Listener : public Behaviour {
public:
    void OnHit(int v) { hits.push_back(v); }
    std::vector<int> hits;
};

using PtrTest = testing::EngineTest;

TEST_F(PtrTest, HandleNeverReachesReusedSlot) {
    auto first = GameObject::Create("first");
    const int id = first->GetInstanceID();
    DestroyImmediate(first.get());
    EXPECT_TRUE(first == nullptr);
    // The next object may take the same slot; the old handle must stay null.
    auto second = GameObject::Create("second");
    EXPECT_TRUE(first == nullptr);
    EXPECT_NE(second->GetInstanceID(), id);
}

TEST_F(PtrTest, ComponentHandleDiesWithItsObject) {
    auto go = GameObject::Create("a");
    Ptr<Listener> l = go->AddComponent<Listener>();
    Ptr<Behaviour> asBase = l;
    EXPECT_TRUE(PtrCast<Listener>(asBase) == l);
    DestroyImmediate(go.get());
    EXPECT_TRUE(l == nullptr);
    EXPECT_TRUE(asBase == nullptr);
}

using EventTest = testing::EngineTest;

TEST_F(EventTest, RemoveByTargetAndMethodAndSkipDeadTargets) {
    auto go = GameObject::Create("a");
    auto l = go->AddComponent<Listener>();
    Event<int> hit;
    hit += Delegate<void(int)>(l.get(), &Listener::OnHit);
    hit += Delegate<void(int)>(l.get(), &Listener::OnHit);
    hit(1);
    EXPECT_EQ(l->hits, (std::vector<int>{1, 1}));
    // Removing an equal delegate takes one occurrence, as multicast delegates do.
    hit -= Delegate<void(int)>(l.get(), &Listener::OnHit);
    hit(2);
    EXPECT_EQ(l->hits, (std::vector<int>{1, 1, 2}));
    DestroyImmediate(go.get());
    hit(3);  // must not reach the destroyed listener
}

TEST_F(EventTest, ListenerRemovedDuringInvokeStillSeesThisInvoke) {
    Event<> e;
    std::vector<std::string> calls;
    Delegate<void()> second = [&] { calls.push_back("second"); };
    e += Delegate<void()>([&] {
        calls.push_back("first");
        e -= second;
    });
    e += second;
    e();
    e();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

}  // namespace
}  // namespace engine
