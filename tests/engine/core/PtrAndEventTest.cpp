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

// A second base puts a listener's methods at an offset, so a bound method must adjust `this`.
struct Tally {
    virtual ~Tally() = default;
    int tally = 0;
};
class Counter : public Tally, public Behaviour {
public:
    virtual int Add(int v) { return tally += v; }
    int Twice(int v) { return tally += 2 * v; }
};
class LoudCounter : public Counter {
public:
    int Add(int v) override { return tally += 10 * v; }
};
struct Plain {  // not an engine object: never goes dead
    int last = 0;
    int Keep(int v) { return last = v; }
};

TEST_F(EventTest, MethodDelegatesCallTheRightOverrideAndCompareByTargetAndMethod) {
    auto go = GameObject::Create("a");
    auto loud = go->AddComponent<LoudCounter>();
    Counter* asBase = loud.get();
    const Delegate<int(int)> add(asBase, &Counter::Add);
    const Delegate<int(int)> twice(asBase, &Counter::Twice);
    EXPECT_EQ(add(1), 10) << "the virtual call reaches the override";
    EXPECT_EQ(twice(1), 12);
    const Delegate<int(int)> copy = add;
    EXPECT_EQ(copy(1), 22);
    EXPECT_TRUE(add == Delegate<int(int)>(asBase, &Counter::Add));
    EXPECT_FALSE(add == twice);
    Plain plain;
    const Delegate<int(int)> keep(&plain, &Plain::Keep);
    EXPECT_TRUE(keep.IsLive());
    EXPECT_EQ(keep(7), 7);
    EXPECT_FALSE(Delegate<int(int)>{}) << "an empty delegate is false";
    EXPECT_TRUE(static_cast<bool>(add));
    DestroyImmediate(go.get());
    EXPECT_FALSE(add.IsLive());
    EXPECT_EQ(add(1), 0) << "a dead target gives the default value";
    EXPECT_TRUE(static_cast<bool>(add)) << "still bound, only dead";
}

}  // namespace
}  // namespace engine
