/*
 * Checks how a component sends events to its listeners: order, duplicates, changes to the list
 * during a dispatch, payloads and exceptions. The tests subscribe handlers on one subject made in
 * SetUp, dispatch an ERespond and compare what the handlers wrote to the shared g_calls list. That
 * list is global, so SetUp clears it before each test.
 */
#include "foundation/EComponent.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/observer/Pack.h"
#include "tests/support/EngineTest.h"

namespace {

using Tolvic::Observer::ChangedEventHandler;
using Tolvic::Observer::ERespond;
using Tolvic::Observer::Pack;

class Subject : public EComponent {};

std::vector<std::string> g_calls;

// A plain listener object, as the sequencer's states are.
struct Listener {
    // Put before the event number in the log, so "a:17" means that listener a heard event 17.
    std::string name;
    Subject* subject = nullptr;
    bool removeSelf = false;
    void OnEvent(engine::Ptr<EComponent> sender, const ERespond& e) {
        // A "?" is added when the sender is not the expected subject, which makes the comparison
        // of g_calls fail.
        g_calls.push_back(name + ":" + std::to_string(e.EnumValue()) +
                          (sender == engine::Ptr<EComponent>(subject) ? "" : "?"));
        if (removeSelf) subject->RemoveEventListener(Handler());
    }
    // Builds a new handler on each call. Handlers are equal when object and method are equal, so a
    // fresh one can remove an earlier one. The object's address is part of that, so a listener
    // must stay in place while subscribed.
    ChangedEventHandler Handler() { return ChangedEventHandler(this, &Listener::OnEvent); }
};

class EComponentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
        subject = engine::GameObject::Create("subject")->AddComponent<Subject>().get();
    }
    Subject* subject = nullptr;
};

TEST_F(EComponentTest, SameObjectAndMethodIsOneListenerAndOrderIsSubscriptionOrder) {
    Listener a{"a", subject}, b{"b", subject};
    subject->AddEventListener(a.Handler());
    subject->AddEventListener(a.Handler());  // made afresh: equal, so ignored
    subject->AddEventListener(b.Handler());
    EXPECT_EQ(subject->EventListener().size(), 2u);

    subject->DispatchEvent(ERespond(DispatchedType::Process_End_Finish));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:17", "b:17"}));

    g_calls.clear();
    Listener never{"never", subject};
    subject->RemoveEventListener(never.Handler());  // absent: nothing changes
    subject->RemoveEventListener(a.Handler());
    subject->DispatchEvent(ERespond(DispatchedType::PostData));
    // Only b is left, and the number is 0 because the event is now PostData.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:0"}));
}

TEST_F(EComponentTest, ListenerRemovingItselfDoesNotStopTheDispatchAndMissesTheNext) {
    // a removes itself from inside its first call; b comes right after it and would be the one
    // skipped if the removal shifted the running walk.
    Listener a{"a", subject, true}, b{"b", subject};
    subject->AddEventListener(a.Handler());
    subject->AddEventListener(b.Handler());
    subject->DispatchEvent(ERespond(DispatchedType::OnEvent));
    subject->DispatchEvent(ERespond(DispatchedType::OnEvent));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:14", "b:14", "b:14"}));
}

TEST_F(EComponentTest, ListenerAddedDuringDispatchHearsOnlyLaterEvents) {
    Listener late{"late", subject};
    ChangedEventHandler adder([&](engine::Ptr<EComponent>, const ERespond&) {
        g_calls.push_back("adder");
        subject->AddEventListener(late.Handler());
    });
    subject->AddEventListener(adder);
    subject->DispatchEvent(ERespond(DispatchedType::Ping));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"adder"}));
    // The adder subscribes late again here, but an equal handler is ignored, so late is heard
    // once, through the subscription made in the first dispatch.
    subject->DispatchEvent(ERespond(DispatchedType::Ping));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"adder", "adder", "late:2"}));
}

TEST_F(EComponentTest, NoListenersAndEmptyPayloadAreFine) {
    EXPECT_NO_THROW(subject->DispatchEvent(ERespond(DispatchedType::Process_End_Finish)));
    bool heard = false;
    subject->AddEventListener(ChangedEventHandler([&](engine::Ptr<EComponent>, const ERespond& e) {
        // An event without a payload has an empty Data(), and asking for a type gives null instead
        // of throwing.
        heard =
            e.Is(DispatchedType::Process_End_Finish) && !e.Data().has_value() && e.DataAs<Pack>() == nullptr;
    }));
    subject->DispatchEvent(ERespond(DispatchedType::Process_End_Finish));
    EXPECT_TRUE(heard);
}

TEST_F(EComponentTest, PayloadsArriveAsSent) {
    Pack seen;
    int boxed = -1;
    subject->AddEventListener(ChangedEventHandler([&](engine::Ptr<EComponent>, const ERespond& e) {
        // DataAs gives null when the payload has another type, so each of the two dispatches fills
        // just one of the variables.
        if (const auto* p = e.DataAs<Pack>()) seen = *p;
        if (const auto* i = e.DataAs<int>()) boxed = *i;
    }));
    subject->DispatchEvent(ERespond(DispatchedType::Process_End_Finish, Pack{true, 3}));
    subject->DispatchEvent(ERespond(DispatchedType::Process_End_Finish, 1));
    // Must stop the test on failure, since the lines below dereference the entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(*seen.Get<bool>(0));
    EXPECT_EQ(*seen.Get<int>(1), 3);
    EXPECT_EQ(seen.Get<float>(1), nullptr);  // wrong type is an empty answer, not a crash
    EXPECT_EQ(seen.Get<int>(5), nullptr);
    EXPECT_EQ(boxed, 1);
}

TEST_F(EComponentTest, ThrowingListenerStopsTheDispatchAndReachesTheCaller) {
    Listener b{"b", subject};
    subject->AddEventListener(ChangedEventHandler(
        [](engine::Ptr<EComponent>, const ERespond&) { throw std::runtime_error("bad payload"); }));
    subject->AddEventListener(b.Handler());
    // The exception leaves DispatchEvent, and b, subscribed later, is not reached. EventDispatcher
    // differs: it carries on with the next listener.
    EXPECT_THROW(subject->DispatchEvent(ERespond(DispatchedType::PostData)), std::runtime_error);
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
