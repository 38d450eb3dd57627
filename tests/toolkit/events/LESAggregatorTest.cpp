#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "tests/support/EngineTest.h"
#include "tests/toolkit/events/LESTestTypes.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESAggregatorCallbackEx.h"
#include "toolkit/events/LESDoEventSelector.h"
#include "toolkit/events/LESEventEnums.h"
#include "toolkit/events/LESUtils.h"

namespace lestest {
namespace {

using Quarn::Events::LESAggregator;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

class LESAggregatorTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Quarn::RegisterToolkitTypes();
        RegisterTestTypes();
        Journal().clear();
    }

    engine::Ptr<engine::GameObject> Object(const std::string& name,
                                           engine::Ptr<engine::GameObject> parent = nullptr) {
        auto go = engine::GameObject::Create(name);
        if (parent) go->transform().SetParent(&parent->transform());
        return go;
    }
    engine::Ptr<LESAggregator> Hub(engine::Ptr<engine::GameObject> go) {
        return go->AddComponent<LESAggregator>();
    }
    engine::Ptr<TagListener> Listener(engine::Ptr<engine::GameObject> go, const std::string& tag,
                                      JetpackEvents value = JetpackEvents::OnSetJetpack) {
        auto l = go->AddComponent<TagListener>();
        l->Answer(value, tag);
        return l;
    }
    // A typed code listener on `hub` that writes "<hub object>:typed".
    void Typed(engine::Ptr<LESAggregator> hub) {
        auto token = std::make_shared<int>(0);
        _tokens.push_back(token);
        const std::string name = hub->gameObject().name();
        hub->AddListener<JetpackEvents>(
            token, [name](const JetpackEvents&) { Journal().push_back(name + ":typed"); });
    }
    std::vector<std::shared_ptr<int>> _tokens;
};

TEST_F(LESAggregatorTest, DeliversThroughTheTreeInOrderAndStopsAtRefusingChildren) {
    struct Case {
        bool bAccepts, cAccepts;
        Strings expected;
    };
    const Case cases[] = {
        {true, true, {"A:typed", "A:a", "B:typed", "B:b", "C:typed", "C:c"}},
        {false, true, {"A:typed", "A:a"}},
        {true, false, {"A:typed", "A:a", "B:typed", "B:b"}},
    };
    for (const Case& c : cases) {
        Journal().clear();
        auto a = Object("A"), b = Object("B", a), cObj = Object("C", b);
        auto hubA = Hub(a), hubB = Hub(b), hubC = Hub(cObj);
        hubB->allowReceiveParentEvents = c.bAccepts;
        hubC->allowReceiveParentEvents = c.cAccepts;
        // The child hub joins before A's own listener: typed and id callbacks of A still come first.
        hubA->AddComponent(*hubB);
        hubA->AddComponent(*Listener(a, "a"));
        hubB->AddComponent(*Listener(b, "b"));
        hubB->AddComponent(*hubC);
        hubC->AddComponent(*Listener(cObj, "c"));
        Typed(hubA);
        Typed(hubB);
        Typed(hubC);
        hubA->Invoke(JetpackEvents::OnSetJetpack);
        EXPECT_EQ(Journal(), c.expected);
        EXPECT_EQ(hubC->RootEventService().get(), hubA.get());
        engine::DestroyImmediate(a.get());
    }
}

TEST_F(LESAggregatorTest, EqualNumbersOfTwoEnumerationsAreDifferentEvents) {
    EXPECT_NE(LESAggregator::EventIdOf(JetpackEvents::OnSetJetpack),
              LESAggregator::EventIdOf(MainHeroEvents::OnPlayerHealth));
    auto go = Object("hero");
    auto hub = Hub(go);
    auto l = go->AddComponent<TagListener>();
    l->Answer(JetpackEvents::OnSetJetpack, "jetpack");
    l->Answer(MainHeroEvents::OnPlayerHealth, "health");
    hub->AddComponent(*l);
    hub->Invoke(MainHeroEvents::OnPlayerHealth);
    EXPECT_THAT(Journal(), ElementsAre("hero:health"));
    // A real id is never 0, so an uncomputed selector (id 0) matches nothing.
    for (const auto& c : l->events)
        EXPECT_NE(c.EventHashCode(), 0);
}

TEST_F(LESAggregatorTest, SameValueOnTwoContainersRunsBothInRegistrationOrder) {
    auto go = Object("o");
    auto hub = Hub(go);
    auto first = go->AddComponent<TagListener>();
    first->Answer(JetpackEvents::OnSetJetpack, "1a");
    first->Answer(JetpackEvents::OnSetJetpack, "1b");
    auto second = Listener(go, "2");
    hub->AddComponent(*second);
    hub->AddComponent(*first);
    hub->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("o:2", "o:1a", "o:1b"));

    Journal().clear();
    hub->RemoveComponent(*second);
    hub->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("o:1a", "o:1b"));
    hub->RemoveComponent(*first);
    Journal().clear();
    hub->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(LESAggregatorTest, RefusesSelfAndDuplicatesWithTheirWarnings) {
    auto go = Object("Cell");
    auto hub = Hub(go);
    hub->AddComponent(*hub);
    EXPECT_TRUE(_log.Contains("Can't add self to self Cell to Cell"));
    auto l = Listener(go, "x");
    hub->AddComponent(*l);
    hub->AddComponent(*l);
    EXPECT_TRUE(_log.Contains("Can't add same component twice Cell to Cell"));
    EXPECT_EQ(hub->ComponentsCount(), 1);
    hub->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("Cell:x"));
}

TEST_F(LESAggregatorTest, ParentHubCanNotBecomeItsChildsChild) {
    auto a = Object("A"), b = Object("B", a);
    auto hubA = Hub(a), hubB = Hub(b);
    hubA->AddComponent(*hubB);
    hubB->AddComponent(*hubA);  // would loop forever on every raise
    EXPECT_TRUE(_log.Contains("Can't add parent aggregator A to its child B"));
    hubA->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_EQ(hubB->AggregatorsCount(), 0);
}

TEST_F(LESAggregatorTest, RecordsReachOnlyTypedListenersOfTheExactType) {
    auto a = Object("A"), b = Object("B", a);
    auto hubA = Hub(a), hubB = Hub(b);
    hubA->AddComponent(*hubB);
    auto token = std::make_shared<int>(0);
    hubB->AddListener<Payload>(
        token, [](const Payload& p) { Journal().push_back("payload:" + std::to_string(p.n)); });
    hubB->AddListener<DerivedPayload>(token, [](const DerivedPayload&) { Journal().push_back("derived"); });
    hubA->AddComponent(*Listener(a, "enum"));
    hubA->Invoke(Payload{4});
    EXPECT_THAT(Journal(), ElementsAre("payload:4"));
}

TEST_F(LESAggregatorTest, DestroyedMembersAreNeverCalled) {
    auto a = Object("A"), b = Object("B", a), c = Object("C", a);
    auto hubA = Hub(a), hubB = Hub(b);
    auto first = Listener(a, "first"), victim = Listener(a, "victim");
    auto killer = a->AddComponent<TagListener>();
    killer->Answer(JetpackEvents::OnResetJetpack, "killer");
    hubA->AddComponent(*killer);
    hubA->AddComponent(*first);
    hubA->AddComponent(*victim);
    hubA->AddComponent(*hubB);
    hubB->AddComponent(*Listener(b, "child"));

    // A callback that destroys a later listener and the child hub outright, mid-delivery.
    auto token = std::make_shared<int>(0);
    hubA->AddListener<JetpackEvents>(token, [&](const JetpackEvents& e) {
        if (e != JetpackEvents::OnSetJetpack) return;
        engine::DestroyImmediate(victim.get());
        engine::DestroyImmediate(b.get());
    });
    hubA->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("A:first"));
    EXPECT_EQ(hubA->AggregatorsCount(), 0);
    EXPECT_EQ(hubA->ComponentsCount(), 2);

    // Deferred destruction: gone from the hub once the frame ends.
    Journal().clear();
    engine::Destroy(first.get());
    Step();
    hubA->Invoke(JetpackEvents::OnSetJetpack);
    hubA->Invoke(JetpackEvents::OnResetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("A:killer"));
    EXPECT_EQ(hubA->ComponentsCount(), 1);
    (void)c;
}

TEST_F(LESAggregatorTest, EnableDisableRuleClearsAndRestoresMembers) {
    auto go = Object("Item");
    go->SetActive(false);
    auto hub = Hub(go);
    hub->autoSubscribeRule = LESAggregator::SubscribeRule::EnableDisable;
    auto l = Listener(go, "l");
    hub->onActiveteAddComponentsList = {l};
    auto token = std::make_shared<int>(0);
    hub->AddListener<JetpackEvents>(token, [](const JetpackEvents&) { Journal().push_back("typed"); });
    go->SetActive(true);
    hub->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("typed", "Item:l"));
    EXPECT_EQ(l->CurrEventService().get(), hub.get());

    go->SetActive(false);
    EXPECT_EQ(hub->ComponentsCount(), 0);
    EXPECT_EQ(l->CurrEventService(), nullptr);
    EXPECT_EQ(l->connectLog.back(), "-hub");  // told while it still saw the hub
    Journal().clear();
    hub->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("typed"));
    go->SetActive(true);
    Journal().clear();
    hub->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("typed", "Item:l"));
}

TEST_F(LESAggregatorTest, RootLinksFollowAttachAndDetach) {
    auto r = Object("R"), a = Object("A"), b = Object("B");
    auto hubR = Hub(r), hubA = Hub(a), hubB = Hub(b);
    hubA->AddComponent(*hubB);
    EXPECT_EQ(hubB->RootEventService().get(), hubA.get());
    hubR->AddComponent(*hubA);
    EXPECT_EQ(hubA->RootEventService().get(), hubR.get());
    EXPECT_EQ(hubB->RootEventService().get(), hubR.get());
    EXPECT_EQ(hubB->ParentEventService().get(), hubA.get());

    // One level deeper: the parent link falls back to the former root.
    hubA->RemoveComponent(*hubB);
    EXPECT_EQ(hubB->ParentEventService().get(), hubR.get());
    EXPECT_EQ(hubB->RootEventService().get(), hubR.get());
    // Root and parent the same: detaching leaves a root.
    hubR->RemoveComponent(*hubA);
    EXPECT_TRUE(hubA->IsRootEventService());
    EXPECT_EQ(hubA->ParentEventService(), nullptr);

    using Quarn::Events::Data::EventLevel;
    using Quarn::Events::Utils::LESUtils;
    EXPECT_EQ(LESUtils::GetAggregatorByEventLevel(hubA, EventLevel::Root).get(), hubA.get());
    EXPECT_EQ(LESUtils::GetAggregatorByEventLevel(hubA, EventLevel::Parent).get(), hubA.get());
    EXPECT_EQ(LESUtils::GetAggregatorByEventLevel(nullptr, EventLevel::Current), nullptr);
}

TEST_F(LESAggregatorTest, CollectionBuildsTheTreeAndAddsEachMemberOnce) {
    auto a = Object("A");
    a->SetActive(false);
    auto b = Object("B", a), leaf = Object("Leaf", b), side = Object("Side", a);
    auto hubA = Hub(a);
    hubA->autoCollectListeners = true;
    auto hubB = Hub(b);
    Listener(a, "a");
    Listener(leaf, "leaf");
    Listener(side, "side");
    a->SetActive(true);
    EXPECT_EQ(hubA->AggregatorsCount(), 1);
    EXPECT_EQ(hubA->ComponentsCount(), 3);  // la, hub B, side listener
    EXPECT_EQ(hubB->ComponentsCount(), 1);  // the leaf listener below B
    EXPECT_FALSE(_log.Contains("Can't add same component twice")) << "each collected listener is added once";
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 0);
    hubA->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("A:a", "Side:side", "Leaf:leaf"));

    // Re-collecting adds only what is new.
    Listener(side, "late");
    _log.Clear();
    hubA->CollectChildComponents(true);
    EXPECT_EQ(hubA->ComponentsCount(), 4);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 0) << "what is held already is no duplicate to warn of";
    Journal().clear();
    hubA->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("A:a", "Side:side", "Side:late", "Leaf:leaf"));
}

TEST_F(LESAggregatorTest, SecondHubOnOneObjectIsDroppedAndCollectionEnds) {
    auto a = Object("A");
    a->SetActive(false);
    auto first = Hub(a);
    first->autoCollectListeners = true;
    auto second = Hub(a);
    second->autoCollectListeners = true;
    Listener(a, "a");
    a->SetActive(true);
    EXPECT_TRUE(_log.Contains("Only one LESAggregator per object: A keeps its first one"));
    Step();
    EXPECT_EQ(second, nullptr);
    first->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("A:a"));
}

TEST_F(LESAggregatorTest, HubWithoutAutoSubscribeWaitsForItsParent) {
    auto a = Object("A");
    a->SetActive(false);
    auto b = Object("B", a);
    auto hubA = Hub(a);
    hubA->autoCollectListeners = true;
    auto hubB = Hub(b);
    hubB->autoSubscribe = false;
    hubB->onActiveteAddComponentsList = {Listener(b, "b")};
    a->SetActive(true);
    EXPECT_TRUE(hubB->IsInited());
    hubA->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("B:b"));
}

TEST_F(LESAggregatorTest, CodeCallbacksHearTheirValueFromThisHubAndItsParent) {
    auto a = Object("A"), b = Object("B", a);
    auto hubA = Hub(a), hubB = Hub(b);
    hubA->AddComponent(*hubB);
    int calls = 0;
    auto holder = Quarn::Events::LESAggregatorCallbackEx::AddCallback(*hubB, JetpackEvents::OnResetJetpack,
                                                                      [&calls] { ++calls; });
    hubB->Invoke(JetpackEvents::OnResetJetpack);
    hubA->Invoke(JetpackEvents::OnResetJetpack);
    hubA->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_EQ(calls, 2);
    Quarn::Events::LESAggregatorCallbackEx::RemoveCallback(*hubB, holder);
    hubA->Invoke(JetpackEvents::OnResetJetpack);
    EXPECT_EQ(calls, 2);
}

TEST_F(LESAggregatorTest, SelectorsRaiseOnTheirLevelAndByTheirFixedId) {
    auto r = Object("R"), child = Object("C", r);
    auto hubR = Hub(r), hubC = Hub(child);
    hubR->AddComponent(*hubC);
    hubR->AddComponent(*Listener(r, "root"));
    hubC->AddComponent(*Listener(child, "child"));

    Quarn::Events::Data::LESDoEventSelector sel;
    sel.eventLevel = Quarn::Events::Data::EventLevel::Parent;
    sel.DoEventByHashCode(hubC);  // no id computed yet: nothing
    EXPECT_TRUE(Journal().empty());
    sel.SetValue(JetpackEvents::OnSetJetpack);
    sel.DoEvent(hubC);  // parent of C is R; reaches R and its accepting subtree
    EXPECT_THAT(Journal(), ElementsAre("R:root", "C:child"));

    Journal().clear();
    sel.eventLevel = Quarn::Events::Data::EventLevel::Parent;
    sel.DoEvent(hubR);  // a root's parent level is itself
    EXPECT_THAT(Journal(), ElementsAre("R:root", "C:child"));

    // The stored id changes only when HashEventCode runs again.
    Journal().clear();
    sel.HashEventCode();
    sel.SetValue(JetpackEvents::OnResetJetpack);
    sel.eventLevel = Quarn::Events::Data::EventLevel::Current;
    sel.DoEventByHashCode(hubC);
    EXPECT_THAT(Journal(), ElementsAre("C:child"));
    sel.DoEvent(nullptr);  // no hub: nothing
}

TEST_F(LESAggregatorTest, SelectorsReadValuesByNameWithTheirNumbers) {
    namespace Gen = Quarn::Generated::Enums;
    Quarn::Events::Data::LESEventSelector sel;
    sel.simplifyEnumData.enumValue = "Quarn::Generated::Enums::UI_Feedbacks_Button::SetAction";
    EXPECT_EQ(sel.GetEnumValue().value, 5);
    sel.HashEventCode();
    EXPECT_EQ(sel.EventHashCode(), LESAggregator::EventIdOf(Gen::UI_Feedbacks_Button::SetAction));

    sel.simplifyEnumData.enumValue = "lestest::JetpackEvents::1";
    EXPECT_EQ(sel.GetEnumValue(), Quarn::Events::LESEnumTypes::ValueOf(JetpackEvents::OnResetJetpack));
    sel.simplifyEnumData.enumValue = "Nope::Missing";
    EXPECT_FALSE(sel.GetEnumValue());
    EXPECT_TRUE(_log.Contains("Unknown local event value \"Nope::Missing\""));
}

TEST_F(LESAggregatorTest, BoundContainersKeepTheirIdsOnAnotherHub) {
    auto a = Object("A"), b = Object("B");
    auto hubA = Hub(a), hubB = Hub(b);
    auto l = Listener(a, "moved");
    hubA->AddComponent(*l);
    const auto id = l->events[0].EventHashCode();
    hubA->RemoveComponent(*l);
    l->events[0].SetValue(JetpackEvents::OnResetJetpack);  // not re-hashed: the binding stands
    hubB->AddComponent(*l);
    EXPECT_EQ(l->events[0].EventHashCode(), id);
    EXPECT_EQ(l->CurrEventService().get(), hubB.get());
    hubB->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("A:moved"));
}

}  // namespace
}  // namespace lestest
