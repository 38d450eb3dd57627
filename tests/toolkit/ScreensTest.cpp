/*
 * Checks how the UI manager creates, shows, hides and refreshes screens, and how it takes the same
 * requests from the event bus. TestScreen writes down each hook call together with the data it
 * saw, so a test compares whole call sequences as text. The fixture makes three templates, and
 * MakeManager fills a manager with them before activating it. Most tests turn creation in advance
 * off, so a screen exists only once a show or hide has asked for it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "toolkit/events/EventAggregator.h"
#include "toolkit/windows/UIManager.h"

namespace Quarn::UI {
namespace {

using engine::GameObject;
using engine::Ptr;

class TestScreen : public UIScreenBase {
public:
    std::vector<std::string> calls;
    // -1 stands for no data. A context that holds something other than an int makes the cast
    // throw.
    int Context() const { return data.context.has_value() ? std::any_cast<int>(data.context) : -1; }

protected:
    void OnCreated() override { calls.push_back("created"); }
    void RefreshData() override { calls.push_back("refresh" + std::to_string(Context())); }
    void Fabricate() override { calls.push_back("fabricate" + std::to_string(Context())); }
    void Defabricate() override { calls.push_back("defabricate"); }
};

class ScreensTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterComponent<TestScreen>("Tests::TestScreen");
        for (int i = 0; i < 3; ++i) {
            auto go = GameObject::Create("Screen" + std::to_string(i));
            _templates.push_back(go->AddComponent<TestScreen>());
        }
    }
    Ptr<UIManager> MakeManager(bool preCreateAll) {
        auto go = GameObject::Create("Screens");
        // The manager stays inactive until its root, flag and templates are set, because it reads
        // them when it is activated.
        go->SetActive(false);
        auto m = go->AddComponent<UIManager>();
        m->rootCanvasTransform = Ptr<engine::Transform>(go->transform());
        m->preCreateAll = preCreateAll;
        for (const auto& t : _templates)
            m->templatesArr.push_back(t);
        go->SetActive(true);
        return m;
    }
    // The cast is unchecked and relies on the templates all being TestScreen. A screen that hasn't
    // been created comes back as null.
    TestScreen* Screen(const Ptr<UIManager>& m, Screens s) {
        return static_cast<TestScreen*>(m->screens()[static_cast<std::size_t>(s)].get());
    }
    std::vector<Ptr<UIScreenBase>> _templates;
};

TEST_F(ScreensTest, CreationWidensTheListsAndPreCreatesWithTeardown) {
    auto m = MakeManager(true);
    // Three templates go in and five entries come out; the last two are null and lead to the
    // warnings checked below.
    ASSERT_EQ(m->templates().size(), 5u);
    EXPECT_EQ(m->templates()[2], _templates[2]);
    EXPECT_EQ(m->templates()[4], nullptr);
    for (Screens s : {Screens::Joystick, Screens::Game, Screens::Popup}) {
        auto* screen = Screen(m, s);
        ASSERT_NE(screen, nullptr);
        // A screen created in advance is torn down without ever having been fabricated, so
        // Defabricate must cope with a screen that has nothing built.
        EXPECT_EQ(screen->calls, (std::vector<std::string>{"created", "defabricate"}));
        EXPECT_FALSE(screen->IsActive());
    }
    EXPECT_TRUE(_log.Contains("Can't create Screen with 3 index, because prefab is null"));
    EXPECT_TRUE(_log.Contains("Can't create Screen with 4 index, because prefab is null"));
}

TEST_F(ScreensTest, ShowingAShownScreenAddtivelyRebuildsIt) {
    auto m = MakeManager(false);
    ScreenData data(7);
    m->ShowScreen(Screens::Game, data, ShowMode::Addtive);
    auto* screen = Screen(m, Screens::Game);
    // Clearing drops the creation and the first show, so the list holds only what the second show
    // does.
    screen->calls.clear();
    m->ShowScreen(Screens::Game, data, ShowMode::Addtive);
    // The old content goes before the new is built, and the 7 shows that the data was in place by
    // then.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"defabricate", "fabricate7"}));
}

TEST_F(ScreensTest, SingleModeHidesTheOthersFirst) {
    auto m = MakeManager(false);
    ScreenData data(1);
    m->ShowScreen(Screens::Joystick, data, ShowMode::Addtive);
    m->ShowScreen(Screens::Popup, data, ShowMode::Single);
    EXPECT_FALSE(Screen(m, Screens::Joystick)->IsActive());
    EXPECT_TRUE(Screen(m, Screens::Popup)->IsActive());
    EXPECT_FALSE(Screen(m, Screens::Game)->IsActive());  // made by the hide, then hidden
}

TEST_F(ScreensTest, RefreshReachesShownScreensAndLogsForHiddenOnes) {
    auto m = MakeManager(false);
    ScreenData first(1), second(2);
    m->ShowScreen(Screens::Game, first, ShowMode::Addtive);
    // Hiding creates the screen if needed, so Popup exists but is hidden when the refresh reaches
    // it.
    m->HideScreen(Screens::Popup, false);
    m->RefreshScreenData(Screens::Game, second);
    m->RefreshScreenData(Screens::Popup, second);
    EXPECT_EQ(Screen(m, Screens::Game)->calls.back(), "refresh2");
    EXPECT_TRUE(_log.Contains("Can't refresh Popup screen data, because screen is disabled"));
    // The refused refresh must not leave its data on the hidden screen either.
    EXPECT_EQ(Screen(m, Screens::Popup)->Context(), -1);
}

TEST_F(ScreensTest, BusEventsArriveAfterEachSceneLoad) {
    auto m = MakeManager(false);
    Events::EventAggregator::Invoke(OnScreensEvent(Screens::Game, ScreenEvents::Show, ScreenData(3)));
    EXPECT_EQ(Screen(m, Screens::Game), nullptr);  // not subscribed before a scene load
    // The bus is emptied before the load is announced, so the events below can arrive only through
    // a subscription made on that load.
    Events::EventAggregator::ForceClean();
    engine::SceneManager::sceneLoaded().Invoke(engine::SceneManager::GetActiveScene(),
                                               engine::LoadSceneMode::Additive);
    // This hide brings the screen into being, so that its creation calls can be cleared and the
    // list below starts with the show.
    m->HideScreen(Screens::Game, false);
    Screen(m, Screens::Game)->calls.clear();
    Events::EventAggregator::Invoke(OnScreensEvent(Screens::Game, ScreenEvents::Show, ScreenData(3)));
    EXPECT_TRUE(Screen(m, Screens::Game)->IsActive());
    Events::EventAggregator::Invoke(OnScreensEvent(Screens::Game, ScreenEvents::RefreshData, ScreenData(4)));
    Events::EventAggregator::Invoke(OnScreensEvent(Screens::Game, ScreenEvents::Hide, ScreenData()));
    // The three events must arrive in order and once each; a manager subscribed twice would leave
    // extra entries here.
    EXPECT_EQ(Screen(m, Screens::Game)->calls,
              (std::vector<std::string>{"fabricate3", "refresh4", "defabricate"}));
}

}  // namespace
}  // namespace Quarn::UI
