/*
 * Checks the life of UI windows made from a template: creation, showing, hiding, data delivery and
 * per-frame calls. A manager reads its template entries on activation and makes a window then or
 * on the first show, depending on its flags. Probe components below the window record the calls
 * they get, one of them disabled to show which calls skip disabled components. The later tests
 * reach the manager through the static facade and through the event bus, and take the manager away
 * while its window stays.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/EngineTest.h"
#include "toolkit/events/EventAggregator.h"
#include "toolkit/windows/UIManagerBase.h"

namespace Quarn::UI {
namespace {

using engine::GameObject;
using engine::Ptr;

// Tests add templates for Shop alone, and use 9 as a value that no entry of this enum has.
ENGINE_ENUM(Win, int, Main = 0, Shop = 1, Settings = 2)

struct Coins {
    int amount = 0;
};
struct Gems {
    int amount = 0;
};

// A component below a window that records every call it gets.
class Probe : public engine::Behaviour,
              public IWindowLifeCircleHandler,
              public IWindowFrameHandler,
              public IWindowDataListener {
public:
    bool IsActiveAndEnabled() const override { return isActiveAndEnabled(); }
    void OnCreated() override { calls.push_back("created"); }
    void OnOpen() override { calls.push_back("open"); }
    void OnClose() override { calls.push_back("close"); }
    // Counted apart from the call list, so that frames passing in between do not disturb
    // comparisons of the list.
    void OnFrame() override { ++frames; }
    // The listener adds to a total, so a message delivered twice shows up in the sum. It captures
    // this, so the probe must be alive when data arrives.
    void OnRegisterDataCallbacks(IUIWindow& window) override {
        calls.push_back("data");
        window.RegisterDataListener<Coins>([this](const Coins& c) { coins += c.amount; });
    }
    std::vector<std::string> calls;
    int frames = 0;
    int coins = 0;
};

// Closes the way a dismiss button often does: by destroying its whole window at once.
class DestroyOnClose : public engine::Behaviour, public IWindowCloseHandler {
public:
    bool IsActiveAndEnabled() const override { return isActiveAndEnabled(); }
    void OnClose() override {
        // The whole window, this component included, is gone when DestroyImmediate returns, so
        // nothing may touch a member after that call.
        if (auto window = GetComponentInParent<UIWindowBase>(true))
            engine::DestroyImmediate(&window->gameObject());
    }
};

// Counts the close calls it gets, outside itself, so a test can read them once it is gone.
class CloseCounter : public engine::Behaviour, public IWindowCloseHandler {
public:
    // Shared by all instances and kept across tests in the same run, so a test has to set it to
    // zero before it counts.
    static inline int s_closes = 0;
    bool IsActiveAndEnabled() const override { return isActiveAndEnabled(); }
    void OnClose() override { ++s_closes; }
};

class ShopWindow : public UIWindowBase {
public:
    void OnOpen() override { ++opens; }
    int opens = 0;
};

class Manager : public UIManagerBase<Win> {};

class WindowsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Windows are made by copying the template, so its component types are registered before
        // any manager can do that.
        engine::RegisterComponent<Probe>("Tests::Probe");
        engine::RegisterComponent<ShopWindow>("Tests::ShopWindow");
        engine::RegisterComponent<DestroyOnClose>("Tests::DestroyOnClose");
        engine::RegisterComponent<CloseCounter>("Tests::CloseCounter");
        engine::RegisterUiTypes();

        auto tmpl = GameObject::Create("ShopTemplate");
        _shopTemplate = tmpl->AddComponent<ShopWindow>();
        // Content is attached before Disabled, and the tests rely on this order: index 0 of Probes
        // is the enabled probe and index 1 the disabled one.
        auto child = GameObject::Create("Content");
        child->transform().SetParent(Ptr<engine::Transform>(tmpl->transform()));
        child->AddComponent<Probe>();
        auto off = GameObject::Create("Disabled");
        off->transform().SetParent(Ptr<engine::Transform>(tmpl->transform()));
        // Only the probe is disabled. Its object stays active, so other components added to it
        // still count as enabled.
        off->AddComponent<Probe>()->SetEnabled(false);
    }

    // The object is inactive while the fields are filled, because activation is when the manager
    // reads them and makes the windows marked for early creation.
    Ptr<Manager> MakeManager(bool preCreate, bool autoInstantiate, bool bus = false) {
        auto go = GameObject::Create("UI");
        go->SetActive(false);
        auto m = go->AddComponent<Manager>();
        m->allowAutoInstantiateWindows = autoInstantiate;
        m->useEventAggregator = bus;
        // The 5 is the canvas order of the entry, which the canvas test reads back.
        m->templates.push_back({Win::Shop, _shopTemplate, 5, preCreate});
        go->SetActive(true);
        return m;
    }
    // Passes true to include inactive objects, so the probes of a hidden window are found as well.
    static std::vector<Ptr<Probe>> Probes(UIWindowBase* w) { return w->GetComponentsInChildren<Probe>(true); }

    Ptr<ShopWindow> _shopTemplate;
};

TEST_F(WindowsTest, WithoutAutoInstantiationShowWarnsUntilPreCreated) {
    auto m = MakeManager(false, false);
    m->ShowWindow(Win::Shop);
    EXPECT_EQ(m->FindWindow(Win::Shop), nullptr);
    EXPECT_TRUE(_log.Contains(
        "UIManager: Can't Show Shop window, because auto instantiate is not allowed or prefab is null"));

    auto pre = MakeManager(true, false);
    auto* w = pre->FindWindow(Win::Shop);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->IsActive());  // made hidden, without close handlers
    auto probes = Probes(w);
    ASSERT_EQ(probes.size(), 2u);
    // Neither "open" nor "close" appears: making a hidden window must not look like closing one.
    EXPECT_EQ(probes[0]->calls, (std::vector<std::string>{"created", "data"}));
    // Works although automatic creation is off, because the window already exists.
    pre->ShowWindow(Win::Shop);
    EXPECT_TRUE(w->IsActive());
    EXPECT_EQ(probes[0]->calls.back(), "open");
}

TEST_F(WindowsTest, ShowingAShownWindowRunsNoOpenHandlersAgain) {
    _shopTemplate->gameObject().SetActive(false);  // windows made from it start hidden
    auto m = MakeManager(false, true);
    m->ShowWindow(Win::Shop);
    m->ShowWindow(Win::Shop);
    auto* w = static_cast<ShopWindow*>(m->FindWindow(Win::Shop));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->opens, 1);
    m->HideWindow(Win::Shop);
    m->HideWindow(Win::Shop);
    // Two shows and two hides leave one "open" and one "close", so a repeated request runs no
    // handlers.
    EXPECT_EQ(Probes(w)[0]->calls, (std::vector<std::string>{"created", "data", "open", "close"}));
}

TEST_F(WindowsTest, ACloseHandlerThatDestroysItsWindowEndsTheCloseCalls) {
    CloseCounter::s_closes = 0;
    auto content = _shopTemplate->transform().Find("Content");
    // Added to the template before the manager exists, so each window made from it carries the
    // handler.
    content->gameObject().AddComponent<DestroyOnClose>();
    // The counter sits on the later child and is itself enabled. It would be next in line after
    // the handler that destroys the window, so a count of 0 means that the calls stopped there.
    _shopTemplate->transform().Find("Disabled")->gameObject().AddComponent<CloseCounter>();
    auto m = MakeManager(false, true);
    m->ShowWindow(Win::Shop);
    ASSERT_NE(m->FindWindow(Win::Shop), nullptr);
    m->HideWindow(Win::Shop);
    EXPECT_EQ(m->FindWindow(Win::Shop), nullptr);
    EXPECT_EQ(CloseCounter::s_closes, 0) << "a component of the destroyed window was still called";
    // The manager makes a fresh one on the next show.
    m->ShowWindow(Win::Shop);
    ASSERT_NE(m->FindWindow(Win::Shop), nullptr);
    EXPECT_TRUE(m->FindWindow(Win::Shop)->IsActive());
}

TEST_F(WindowsTest, HideAndSendDataMakeNothing) {
    auto m = MakeManager(false, true);
    m->HideWindow(Win::Shop);
    // Data for a window that does not exist is dropped without a warning, even though this manager
    // may create windows.
    m->SendData(Win::Shop, Coins{3});
    EXPECT_EQ(m->FindWindow(Win::Shop), nullptr);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(WindowsTest, DataReachesItsListenersAndUnknownTypesWarn) {
    auto m = MakeManager(false, true);
    // The window is made by this call, so its listeners have to be registered before the 4 coins
    // are delivered. The next message adds 1, which makes 5.
    m->ShowWindow(Win::Shop, Coins{4});
    auto* w = m->FindWindow(Win::Shop);
    m->SendData(Win::Shop, Coins{1});
    EXPECT_EQ(Probes(w)[0]->coins, 5);
    EXPECT_EQ(Probes(w)[1]->coins, 5);  // created and data handlers reach disabled components too
    // No probe listens for Gems. The warning names the class of the window and the type of the
    // data.
    m->SendData(Win::Shop, Gems{1});
    EXPECT_TRUE(_log.Contains("Window ShopWindow dont have reciever for Gems data type"));
}

TEST_F(WindowsTest, FrameReachesOnlyEnabledComponentsOfShownWindows) {
    auto m = MakeManager(true, false);
    auto* w = m->FindWindow(Win::Shop);
    auto probes = Probes(w);
    // The window exists but is hidden, so three frames must leave the counter at 0.
    Step(3);
    EXPECT_EQ(probes[0]->frames, 0);
    m->ShowWindow(Win::Shop);
    Step(3);
    EXPECT_EQ(probes[0]->frames, 3);
    EXPECT_EQ(probes[1]->frames, 0);
    // The disabled probe got its creation call all the same; being disabled keeps it out of the
    // frame calls.
    EXPECT_EQ(probes[1]->calls.front(), "created");
}

TEST_F(WindowsTest, DuplicateAndUndefinedEntries) {
    auto go = GameObject::Create("UI");
    go->SetActive(false);
    auto m = go->AddComponent<Manager>();
    m->allowAutoInstantiateWindows = true;
    m->templates.push_back({Win::Shop, _shopTemplate, 0, false});
    m->templates.push_back({Win::Shop, Ptr<UIWindowBase>{}, 0, false});  // no template: skipped silently
    m->templates.push_back({Win::Shop, _shopTemplate, 0, false});
    m->templates.push_back({static_cast<Win>(9), _shopTemplate, 0, false});
    go->SetActive(true);
    // Four entries give one warning: the third repeats Shop with a usable template, while the
    // empty second entry and the undefined value 9 are passed over without a word at this point.
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("UIManager contains two or more items with type Shop."));
    m->ShowWindow(static_cast<Win>(9));
    EXPECT_TRUE(_log.Contains("UIManager: Can't create 9 window, because prefab is null."));
}

TEST_F(WindowsTest, CanvasWindowsShowByTheirCanvasAndTakeTheirOrder) {
    // The canvas goes onto the template first, so that the windows copied from it have one.
    _shopTemplate->gameObject().AddComponent<engine::Canvas>();
    auto m = MakeManager(true, false);
    m->overrideCanvasesOrder = true;  // only windows made from now on
    auto* w = m->FindWindow(Win::Shop);
    auto canvas = w->GetComponent<engine::Canvas>();
    EXPECT_TRUE(canvas->overrideSorting());
    // A window with a canvas is hidden by switching the canvas off, while its object stays active.
    EXPECT_FALSE(canvas->enabled());
    EXPECT_TRUE(w->gameObject().activeSelf());
    m->ShowWindow(Win::Shop);
    EXPECT_TRUE(canvas->enabled());

    auto m2 = MakeManager(false, true);
    // Set before the first show. This manager makes its window only then, so the window takes the
    // order 5 from its entry.
    m2->overrideCanvasesOrder = true;
    m2->ShowWindow(Win::Shop);
    EXPECT_EQ(m2->FindWindow(Win::Shop)->GetComponent<engine::Canvas>()->sortingOrder(), 5);
}

TEST_F(WindowsTest, FacadeReachesTheNewestManagerEvenAfterTheOldOneGoes) {
    auto old = MakeManager(false, true);
    auto newer = MakeManager(false, true);
    // The older manager is destroyed after the newer one has registered. Its cleanup must not
    // remove the newer one from the facade.
    engine::Destroy(Ptr<GameObject>(old->gameObject()));
    Step();
    Events::UIEvents::ShowWindow(Win::Shop, Coins{2});
    ASSERT_NE(newer->FindWindow(Win::Shop), nullptr);
    EXPECT_TRUE(newer->FindWindow(Win::Shop)->IsActive());
    EXPECT_EQ(Probes(newer->FindWindow(Win::Shop))[0]->coins, 2);
    Events::UIEvents::HideAllWindows();
    EXPECT_FALSE(newer->FindWindow(Win::Shop)->IsActive());
}

TEST_F(WindowsTest, BusEventsStillArriveAfterASceneLoad) {
    auto m = MakeManager(true, false, true);
    auto* w = m->FindWindow(Win::Shop);
    // Scene changes: the bus forgets everyone, then the new scene is announced.
    for (int load = 0; load < 2; ++load) {
        // Dropping all subscribers also drops the manager, which has to subscribe again when the
        // scene load is announced.
        Events::EventAggregator::ForceClean();
        engine::SceneManager::sceneLoaded().Invoke(engine::SceneManager::GetActiveScene(),
                                                   engine::LoadSceneMode::Additive);
    }
    Events::EventAggregator::Invoke(ScreenEvent<Win>(Win::Shop, UIEvent::Show));
    EXPECT_TRUE(w->IsActive());
    Events::EventAggregator::Invoke(ScreenEvent<Win, Coins>(Win::Shop, UIEvent::RefreshData, Coins{6}));
    // Exactly 6 after two loads: a manager subscribed twice would have delivered the coins twice,
    // giving 12.
    EXPECT_EQ(Probes(w)[0]->coins, 6);
    Events::EventAggregator::ForceClean();
    engine::SceneManager::sceneLoaded().Invoke(engine::SceneManager::GetActiveScene(),
                                               engine::LoadSceneMode::Additive);
    // A hide event can carry data too. The coin is delivered and the window closes, so the total
    // goes from 6 to 7.
    Events::EventAggregator::Invoke(ScreenEvent<Win, Coins>(Win::Shop, UIEvent::Hide, Coins{1}));
    EXPECT_FALSE(w->IsActive());
    EXPECT_EQ(Probes(w)[0]->coins, 7);
}

TEST_F(WindowsTest, WindowThatOutlivesItsManagerStillTakesDataListeners) {
    auto m = MakeManager(true, false, true);
    auto* w = m->FindWindow(Win::Shop);
    ASSERT_NE(w, nullptr);
    // The raw pointer could not tell whether the window still exists after the step below, but
    // this one can be tested.
    Ptr<UIWindowBase> window(w);
    window->transform().SetParent(Ptr<engine::Transform>());  // moved out, so it stays when the manager goes
    engine::Destroy(Ptr<GameObject>(m->gameObject()));
    Step();
    ASSERT_TRUE(window);
    int gems = 0;
    // Registers through the interface, as a component would. The lambda refers to the local gems,
    // which lives until the end of the test.
    static_cast<IUIWindow&>(*window).RegisterDataListener<Gems>([&](const Gems& g) { gems += g.amount; });
    // The data goes straight to the window, since there is no manager left to pass it on.
    window->RefreshData(Gems{3});
    EXPECT_EQ(gems, 3);
}

}  // namespace
}  // namespace Quarn::UI
