/*
 * Walks NoInternetConnectionScreen through its states Idle, Checking and NoInet by calling
 * OnConnectionCheck() and OnConnection() directly, with no network involved. A check leads from
 * Idle to Checking; success leads back to Idle without an event, while failure leads to NoInet,
 * which a tap on TryAgain leaves with a finish event. Calls that do not fit the current state are
 * ignored.
 */
#include "framework/screens/NoInternetConnectionScreen.h"

#include "engine/ui/Graphic.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using HyperFramework::UIScreens::NoInternetConnectionScreen;
namespace States = HyperFramework::UIScreens::States;
using Strings = std::vector<std::string>;

class ConnectivityScreenTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        screen = Spawn<NoInternetConnectionScreen>("Screens/NoInternetConnectionScreen");
        // A fatal failure in SetUp() makes the test framework skip the test body, so the tests can
        // use screen without checking it again.
        ASSERT_TRUE(screen);
        Listen(*screen);
    }
    template <class S>
    bool In() const {
        // The cast also gives null for a null state, so In() is then false for every state type.
        return dynamic_cast<S*>(screen->CurrentState()) != nullptr;
    }
    engine::Ptr<NoInternetConnectionScreen> screen;
};

TEST_F(ConnectivityScreenTest, StartsIdleWithEverythingHidden) {
    EXPECT_TRUE(In<States::Idle>());
    EXPECT_FALSE(Object(*screen, "NoConnection")->activeSelf());
    EXPECT_FALSE(Object(*screen, "Checking")->activeSelf());
    EXPECT_FALSE(Object(*screen, "TryAgain")->activeSelf());
    EXPECT_FALSE(screen->GetComponent<engine::Image>()->enabled());
    screen->OnConnection(true);  // ignored while idle
    EXPECT_TRUE(In<States::Idle>());
}

TEST_F(ConnectivityScreenTest, ASuccessfulCheckReturnsToIdleWithoutAnEvent) {
    screen->OnConnectionCheck();
    EXPECT_TRUE(In<States::Checking>());
    screen->OnConnection(true);
    EXPECT_TRUE(In<States::Idle>());
    // Proves that the screen went through Checking and did not just stay in Idle.
    EXPECT_TRUE(dynamic_cast<States::Checking*>(screen->PreviousState()));
    EXPECT_TRUE(_calls.empty());
}

TEST_F(ConnectivityScreenTest, NoConnectionShowsTheMessageAndTryAgainReportsBack) {
    screen->OnConnectionCheck();
    screen->OnConnection(false);
    ASSERT_TRUE(In<States::NoInet>());
    EXPECT_TRUE(Object(*screen, "NoConnection")->activeSelf());
    EXPECT_TRUE(Object(*screen, "TryAgain")->activeSelf());
    EXPECT_TRUE(screen->GetComponent<engine::Image>()->enabled());
    screen->OnConnectionCheck();  // ignored without a connection
    EXPECT_TRUE(In<States::NoInet>());

    // Leaving NoInet has to undo all it showed: the message, the button and the background image
    // are checked again below.
    Tap(*Part<engine::Button>(*screen, "TryAgain"));
    EXPECT_TRUE(In<States::Idle>());
    EXPECT_EQ(_calls, (Strings{"Finish null"}));
    EXPECT_FALSE(Object(*screen, "NoConnection")->activeSelf());
    EXPECT_FALSE(Object(*screen, "TryAgain")->activeSelf());
    EXPECT_FALSE(screen->GetComponent<engine::Image>()->enabled());

    // A second cycle attaches the try-again handler once again, not twice.
    screen->OnConnectionCheck();
    screen->OnConnection(false);
    Tap(*Part<engine::Button>(*screen, "TryAgain"));
    // One event for each cycle. A handler left attached from the first cycle would fire along with
    // the new one and give three entries.
    EXPECT_EQ(_calls, (Strings{"Finish null", "Finish null"}));
}

}  // namespace
}  // namespace screens_test
