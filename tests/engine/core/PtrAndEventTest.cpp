/*
 * Tests object handles, and the delegates and events that call into objects which may be gone. A
 * handle turns null when its object is destroyed, and a delegate bound to an engine object's
 * method goes dead with it, so calling it does nothing. An event calls its listeners in the order
 * they were added, and a removal takes out one equal delegate. Objects are destroyed with
 * DestroyImmediate, so the effects show without stepping a frame.
 */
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
    // Copied out now, because the handle cannot be followed once the object is destroyed.
    const int id = first->GetInstanceID();
    DestroyImmediate(first.get());
    EXPECT_TRUE(first == nullptr);
    // The next object may take the same slot; the old handle must stay null.
    auto second = GameObject::Create("second");
    EXPECT_TRUE(first == nullptr);
    // Even if the slot is reused, the new object gets an id of its own.
    EXPECT_NE(second->GetInstanceID(), id);
}

TEST_F(PtrTest, ComponentHandleDiesWithItsObject) {
    auto go = GameObject::Create("a");
    Ptr<Listener> l = go->AddComponent<Listener>();
    // A handle to the base refers to the same component, so it can be cast back, and it turns null
    // together with the derived one.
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
    // Equal delegates are not merged: the listener is now on the list twice and hears each raise
    // twice.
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
    // Kept by name so that the same delegate can be added below and removed from inside the first
    // listener.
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

// Edits made by a listener during a raise: the raise runs the list it began with, the next raise the
// edited one. The list is edited in place when nobody walks it, so these are the cases where it must not be.
TEST_F(EventTest, EditsDuringARaiseTakeEffectFromTheNextRaise) {
    struct Case {
        const char* what;
        std::vector<std::string> firstRaise, secondRaise;
    };
    const Case cases[] = {
        {"removes itself", {"a", "b", "c"}, {"b", "c"}},
        {"removes the one after it", {"a", "b", "c"}, {"a", "c"}},
        {"adds a new one", {"a", "b", "c"}, {"a", "b", "c", "d"}},
        {"removes every listener", {"a", "b", "c"}, {}},
        {"raises the event again", {"a", "a", "b", "c", "b", "c"}, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        Event<> e;
        std::vector<std::string> calls;
        // Lets a make its edit only once. Without it the case that raises again would recurse
        // without end, and the case that adds would add another d on the second raise.
        bool edited = false;
        const Delegate<void()> b = [&] { calls.push_back("b"); };
        const Delegate<void()> d = [&] { calls.push_back("d"); };
        // Declared before it is assigned, because the lambda names a itself in order to remove it.
        Delegate<void()> a;
        a = [&, what = std::string(c.what)] {
            calls.push_back("a");
            if (edited) return;
            edited = true;
            if (what == "removes itself") e -= a;
            if (what == "removes the one after it") e -= b;
            if (what == "adds a new one") e += d;
            if (what == "removes every listener") e.RemoveAllListeners();
            // The nested raise runs in full before the outer one goes on: a, then a, b, c from the
            // nested raise, then the outer b and c. That gives a, a, b, c, b, c.
            if (what == "raises the event again") e();
        };
        e += a;
        e += b;
        e += Delegate<void()>([&] { calls.push_back("c"); });
        e();
        EXPECT_EQ(calls, c.firstRaise) << c.what;
        calls.clear();
        e();
        EXPECT_EQ(calls, c.secondRaise) << c.what;
    }
}

TEST_F(EventTest, ACopiedEventKeepsItsOwnListeners) {
    Event<int> e;
    int sum = 0;
    const Delegate<void(int)> add = [&](int v) { sum += v; };
    e += add;
    Event<int> copy = e;
    // The copy now holds add twice, and e loses its only one on the next line. So e(1) leaves sum
    // at 0 and copy(1) makes it 2; after e gets add back, e(5) makes it 7.
    copy += add;
    e -= add;
    e(1);
    EXPECT_EQ(sum, 0) << "the original lost its listener, the copy's add did not reach it";
    copy(1);
    EXPECT_EQ(sum, 2) << "the copy kept both";
    e += add;
    e(5);
    EXPECT_EQ(sum, 7);
    EXPECT_EQ(copy.size(), 2u);
}

// A second base puts a listener's methods at an offset, so a bound method must adjust `this`.
struct Tally {
    virtual ~Tally() = default;
    int tally = 0;
};
// Tally comes first and has data of its own, so on common ABIs the Behaviour part does not start
// where the Counter does.
class Counter : public Tally, public Behaviour {
public:
    // Both methods add to one running total and return it, so each expected value in the test
    // builds on the calls before it.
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
    // Binding goes through the base type while the object is a LoudCounter. The total runs 10 from
    // the overridden Add, 12 after Twice, which is not overridden, and 22 after Add through the
    // copy.
    Counter* asBase = loud.get();
    const Delegate<int(int)> add(asBase, &Counter::Add);
    const Delegate<int(int)> twice(asBase, &Counter::Twice);
    EXPECT_EQ(add(1), 10) << "the virtual call reaches the override";
    EXPECT_EQ(twice(1), 12);
    const Delegate<int(int)> copy = add;
    EXPECT_EQ(copy(1), 22);
    // Built separately, yet equal, because target and method are compared; the same target with
    // another method is not equal.
    EXPECT_TRUE(add == Delegate<int(int)>(asBase, &Counter::Add));
    EXPECT_FALSE(add == twice);
    Plain plain;
    const Delegate<int(int)> keep(&plain, &Plain::Keep);
    EXPECT_TRUE(keep.IsLive());
    EXPECT_EQ(keep(7), 7);
    EXPECT_FALSE(Delegate<int(int)>{}) << "an empty delegate is false";
    EXPECT_TRUE(static_cast<bool>(add));
    DestroyImmediate(go.get());
    // Being bound and being live are separate questions: after the destruction the delegate still
    // converts to true, but IsLive is false and a call returns int's default, 0.
    EXPECT_FALSE(add.IsLive());
    EXPECT_EQ(add(1), 0) << "a dead target gives the default value";
    EXPECT_TRUE(static_cast<bool>(add)) << "still bound, only dead";
}

}  // namespace
}  // namespace engine
