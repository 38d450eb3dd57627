// A raise whose callback destroys the raising hub outright: the raise stops there, and nothing reads
// the hub's freed memory (the sanitized build reports any such read).
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/toolkit/events/LESTestTypes.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESDoEventSelector.h"

namespace lestest {
namespace {

using Quarn::Events::LESAggregator;
using ::testing::ElementsAre;

// A listener whose reaction is whatever the test says.
class ActionListener : public Quarn::Events::LESListenerBase<TagContainer> {
public:
    void OnLocalEventRecieved(TagContainer& c) override {
        Journal().push_back(gameObject().name() + ":" + c.tag);
        if (action) action();
    }
    std::function<void()> action;
};

class HubDestroyedMidRaiseTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Quarn::RegisterToolkitTypes();
        RegisterTestTypes();
        Journal().clear();
        _a = engine::GameObject::Create("A");
        _b = engine::GameObject::Create("B");
        _b->transform().SetParent(&_a->transform());
        _hubA = _a->AddComponent<LESAggregator>();
        _hubB = _b->AddComponent<LESAggregator>();
        _hubA->AddComponent(*_hubB);
        auto child = _b->AddComponent<TagListener>();
        child->Answer(JetpackEvents::OnSetJetpack, "child");
        _hubB->AddComponent(*child);
    }

    // A listener on A whose reaction destroys A's hub at once.
    void KillerOnA() {
        auto killer = _a->AddComponent<ActionListener>();
        TagContainer c;
        c.SetValue(JetpackEvents::OnSetJetpack);
        c.tag = "killer";
        killer->events.push_back(std::move(c));
        killer->action = [hub = _hubA] { engine::DestroyImmediate(hub.get()); };
        _hubA->AddComponent(*killer);
    }

    engine::Ptr<engine::GameObject> _a, _b;
    engine::Ptr<LESAggregator> _hubA, _hubB;
    std::shared_ptr<int> _token = std::make_shared<int>(0);
};

TEST_F(HubDestroyedMidRaiseTest, AnIdCallbackThatDestroysItsHubEndsTheRaise) {
    KillerOnA();
    _hubA->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("A:killer"));
    EXPECT_EQ(_hubA, nullptr);
    // The child hub lives on, on its own.
    _hubB->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("A:killer", "B:child"));
}

TEST_F(HubDestroyedMidRaiseTest, ASelectorRaiseWhoseCallbackDestroysTheHubEndsTheRaise) {
    KillerOnA();
    Quarn::Events::Data::LESDoEventSelector selector;
    selector.SetValue(JetpackEvents::OnSetJetpack);
    selector.HashEventCode();
    selector.DoEvent(_hubA);
    EXPECT_THAT(Journal(), ElementsAre("A:killer"));
    selector.DoEventByHashCode(_hubA);  // on nothing: the hub is gone
    EXPECT_THAT(Journal(), ElementsAre("A:killer"));
}

TEST_F(HubDestroyedMidRaiseTest, ATypedListenerThatDestroysItsHubEndsTheRaise) {
    struct Case {
        const char* name;
        std::function<void(LESAggregator&)> raise;
    };
    const Case cases[] = {
        {"record", [](LESAggregator& hub) { hub.Invoke(Payload{1}); }},
        {"enumeration", [](LESAggregator& hub) { hub.Invoke(JetpackEvents::OnSetJetpack); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        _hubA->AddListener<Payload>(_token,
                                    [hub = _hubA](const Payload&) { engine::DestroyImmediate(hub.get()); });
        _hubA->AddListener<JetpackEvents>(
            _token, [hub = _hubA](const JetpackEvents&) { engine::DestroyImmediate(hub.get()); });
        _hubB->AddListener<Payload>(_token, [](const Payload&) { Journal().push_back("B:typed"); });
        c.raise(*_hubA);
        EXPECT_EQ(_hubA, nullptr);
        EXPECT_TRUE(Journal().empty()) << Journal().front();
    }
}

}  // namespace
}  // namespace lestest
