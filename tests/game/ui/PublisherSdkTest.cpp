/*
 * Checks the thin layer between the game's UI and the advert SDK: the arguments of its reports,
 * and when and how often a rewarded video answers. The fixture starts the simulated SDK and
 * creates a panel that acts as owner of the callbacks. Tests choose an advert policy, show a
 * video, step past its length and compare the collected answers with the requests the SDK
 * recorded.
 */
#include "game/ui/PublisherSdk.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/Tessik.h"
#include "game/ui/AdPlacements.h"
#include "tests/support/EngineTest.h"

namespace {

using Gorvane::UI::PublisherSdk;
namespace Placements = Gorvane::UI::AdPlacements;

class PublisherSdkTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before init, so the start already runs with no delay.
        Tessik::SetRemoteConfigDelay(0);
        Tessik::init({});
        panel = engine::GameObject::Create("RebornPanel");
    }
    // Steps past the simulated advert's length.
    void FinishAd() { Step(static_cast<int>(Tessik::adDuration() * 60) + 3); }

    engine::Ptr<engine::GameObject> panel;
    std::vector<bool> results;
};

TEST_F(PublisherSdkTest, ReportsCarryThePublishersArguments) {
    PublisherSdk::TrackLevelStarted(4, R"({"Items":[]})");
    PublisherSdk::TrackRewardedOffer(Placements::kRebornPlayer);
    const auto& events = Tessik::trackedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "trackLevelStarted");
    // The arguments are recorded as a JSON array, so the items text appears as an escaped string
    // inside it. The 0, like the empty string of the offer below, is added by the wrapper: the
    // caller does not pass it.
    EXPECT_EQ(events[0].args, R"(["level",4,0,"{\"Items\":[]}"])");
    EXPECT_EQ(events[1].name, "trackRewardedOffer");
    EXPECT_EQ(events[1].args, R"(["reborn_player",""])");
}

TEST_F(PublisherSdkTest, RewardedVideoAnswersOnceAfterItCloses) {
    struct Row {
        TessikAdPolicy policy;
        bool available;
        bool earned;
    };
    // Availability and reward are separate: a failing video is available but earns nothing, and an
    // unavailable one still gives its answer, false.
    for (const Row& r : {Row{TessikAdPolicy::Complete, true, true}, Row{TessikAdPolicy::Fail, true, false},
                         Row{TessikAdPolicy::NotAvailable, false, false}}) {
        Tessik::SetAdPolicy(r.policy);
        results.clear();
        EXPECT_EQ(PublisherSdk::IsRewardedAvailable(Placements::kMultiplyCoins), r.available);
        PublisherSdk::ShowRewarded(*panel, Placements::kMultiplyCoins,
                                   [this](bool ok) { results.push_back(ok); });
        EXPECT_TRUE(results.empty()) << "never inside the call";
        FinishAd();
        // Comparing the whole list also catches a second answer. It is cleared for each row for
        // that reason.
        EXPECT_EQ(results, std::vector<bool>{r.earned});
    }
    EXPECT_EQ(Tessik::adRequests().back().placement, "multyply_coins");
}

// A panel that went with its scene while the video played must not be called back.
TEST_F(PublisherSdkTest, ADestroyedOwnerIsNotCalledBack) {
    PublisherSdk::ShowRewarded(*panel, Placements::kRebornPlayer, [this](bool ok) { results.push_back(ok); });
    // The owner goes while the video is still playing. The advert itself runs on to its end, and
    // just the answer is dropped.
    engine::Destroy(panel);
    FinishAd();
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Tessik::isShowingAd());
}

TEST_F(PublisherSdkTest, InterstitialsNeedNoAnswer) {
    // Takes neither owner nor callback, so the SDK's request list is the evidence that it was
    // shown.
    PublisherSdk::ShowInterstitial(Placements::kNextLevel);
    FinishAd();
    ASSERT_EQ(Tessik::adRequests().size(), 1u);
    EXPECT_EQ(Tessik::adRequests()[0].kind, "interstitial");
    EXPECT_EQ(Tessik::adRequests()[0].placement, "next_level");
}

}  // namespace
