/*
 * Checks the key-based event dispatcher and the static GameStream that sits on top of one.
 * Callbacks are stored per key and run in the order they were added; unlike EComponent's
 * listeners, equal callbacks are kept as separate entries. Most tests use a local dispatcher and a
 * Recorder that writes its name to a list. The stream's dispatcher is shared state, so its test
 * has to unsubscribe.
 */
#include "foundation/eventsystem/EventDispatcher.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/DispatchedType.h"
#include "foundation/eventsystem/streams/GameStream.h"
#include "foundation/observer/Pack.h"

namespace {

using Tolvic::EventSystem::BaseEvent;
using Tolvic::EventSystem::EventCallback;
using Tolvic::EventSystem::EventDispatcher;
using Tolvic::EventSystem::EventKey;
using Tolvic::EventSystem::Streams::GameStream;
using Tolvic::EventSystem::Streams::StreamEvent;

struct Recorder {
    std::vector<std::string>* calls;
    std::string name;
    void On(const BaseEvent&) { calls->push_back(name); }
    // Makes a new callback on each call. Object and method decide equality, so removal works with
    // a fresh one, as long as the Recorder stays at its address.
    EventCallback Callback() { return EventCallback(this, &Recorder::On); }
};

const EventKey kStart{DispatchedType::Global_OnSceneStart};

TEST(EventDispatcherTest, DuplicatesRunTwiceAndRemoveTakesOne) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"};
    EventDispatcher d;
    d.AddEventListener(kStart, a.Callback());
    d.AddEventListener(kStart, a.Callback());
    d.DispatchEvent(BaseEvent(kStart));
    EXPECT_EQ(calls.size(), 2u);
    // Takes away one of the two equal entries, so the next dispatch still calls a once.
    d.RemoveEventListener(kStart, a.Callback());
    calls.clear();
    d.DispatchEvent(BaseEvent(kStart));
    EXPECT_EQ(calls.size(), 1u);
}

TEST(EventDispatcherTest, LastRemovalDropsTheKeyAndUnknownKeysDoNothing) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"};
    EventDispatcher d;
    d.DispatchEvent(BaseEvent(kStart));           // nobody listens
    d.RemoveEventListener(kStart, a.Callback());  // no list: nothing
    d.AddEventListener(kStart, a.Callback());
    EXPECT_TRUE(d.HasListeners(kStart));
    d.RemoveEventListener(kStart, a.Callback());
    // An emptied list counts as no listeners, and the key can be filled again from scratch
    // afterwards.
    EXPECT_FALSE(d.HasListeners(kStart));
    d.AddEventListener(kStart, a.Callback());
    EXPECT_EQ(d.ListenerCount(kStart), 1u);
    EXPECT_TRUE(calls.empty());
}

TEST(EventDispatcherTest, FailingListenerIsSkippedAndTheOthersRunInOrder) {
    std::vector<std::string> calls;
    Recorder first{&calls, "first"}, third{&calls, "third"};
    EventDispatcher d;
    d.AddEventListener(kStart, first.Callback());
    d.AddEventListener(kStart, EventCallback([](const BaseEvent&) { throw std::runtime_error("boom"); }));
    d.AddEventListener(kStart, third.Callback());
    // The exception is kept inside the dispatcher, so the caller sees nothing and the third
    // listener still runs.
    EXPECT_NO_THROW(d.DispatchEvent(BaseEvent(kStart)));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST(EventDispatcherTest, KeysCompareByValueAndType) {
    EXPECT_EQ(EventKey(DispatchedType::Global_OnSceneStart), EventKey(DispatchedType::Global_OnSceneStart));
    EXPECT_NE(EventKey(DispatchedType::Global_OnSceneStart), EventKey(DispatchedType::Global_OnSceneEnd));
    EXPECT_NE(EventKey(DispatchedType::Global_OnSceneStart), EventKey(5));  // same number, other type
    EXPECT_EQ(EventKey(std::string("a")), EventKey(std::string("a")));
    EXPECT_EQ(*EventKey(DispatchedType::Ping).As<DispatchedType>(), DispatchedType::Ping);
    // Asking a key for a type it does not hold gives null, with no conversion from enum to int.
    EXPECT_EQ(EventKey(DispatchedType::Ping).As<int>(), nullptr);
}

TEST(EventDispatcherTest, ListenerChangingTheListDuringDispatchIsSafe) {
    std::vector<std::string> calls;
    Recorder late{&calls, "late"};
    EventDispatcher d;
    // Declared before it is assigned because the lambda captures it by reference in order to
    // remove itself.
    EventCallback self;
    self = EventCallback([&](const BaseEvent&) {
        calls.push_back("self");
        d.RemoveEventListener(kStart, self);
        d.AddEventListener(kStart, late.Callback());
    });
    Recorder after{&calls, "after"};
    d.AddEventListener(kStart, self);
    d.AddEventListener(kStart, after.Callback());
    d.DispatchEvent(BaseEvent(kStart));
    // The first dispatch still reaches "after" although the entry before it was removed, and late,
    // added meanwhile, is not called yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after"}));
    calls.clear();
    d.DispatchEvent(BaseEvent(kStart));
    // late was appended behind "after", hence this order.
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "late"}));
}

TEST(GameStreamTest, SubscriberReceivesTheStreamEventWithKeyAndPayload) {
    const StreamEvent* seen = nullptr;
    Tolvic::Observer::Pack payload;
    EventCallback cb([&](const BaseEvent& e) {
        // The event arrives as its base type, so the cast finds out whether it is a StreamEvent.
        // The pointer is only compared with null after the dispatch; the payload is copied because
        // the event need not outlive it.
        seen = dynamic_cast<const StreamEvent*>(&e);
        if (seen && seen->DataAs<Tolvic::Observer::Pack>()) payload = *seen->DataAs<Tolvic::Observer::Pack>();
        EXPECT_EQ(*e.Type().As<DispatchedType>(), DispatchedType::Global_OnSceneStart);
    });
    GameStream<DispatchedType>::AddEventListener(DispatchedType::Global_OnSceneStart, cb);
    GameStream<DispatchedType>::DispatchEvent(DispatchedType::Global_OnSceneEnd, 1);  // other key
    // The dispatch with the other key must not have reached the callback.
    EXPECT_EQ(seen, nullptr);
    GameStream<DispatchedType>::DispatchEvent(
        DispatchedType::Global_OnSceneStart,
        Tolvic::Observer::Pack{1, std::string("Levels/Mix_Geometries/LVL_1")});
    EXPECT_NE(seen, nullptr);
    ASSERT_EQ(payload.size(), 2u);
    EXPECT_EQ(*payload.Get<std::string>(1), "Levels/Mix_Geometries/LVL_1");
    // The callback refers to locals of this test, so leaving it in the static stream would let a
    // later dispatch write to dead variables.
    GameStream<DispatchedType>::RemoveEventListener(DispatchedType::Global_OnSceneStart, cb);
    EXPECT_FALSE(
        GameStream<DispatchedType>::Dispatcher().HasListeners(EventKey(DispatchedType::Global_OnSceneStart)));
}

}  // namespace
