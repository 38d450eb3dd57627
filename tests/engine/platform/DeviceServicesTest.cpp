/*
 * Covers three small device services that keep their state behind static functions: haptic pulses,
 * the online check and the list of installed apps. The tests set that state, step frames where an
 * answer or a time stamp depends on them, and read the result back. Their exact counts need the
 * services to start fresh in each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/InstalledApps.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using DeviceServicesTest = testing::EngineTest;

// The first pulse comes before any frame and has time 0; the later ones follow three steps and
// must carry a later time.
TEST_F(DeviceServicesTest, HapticsRecordEachPulseWithItsKind) {
    Haptics::Play(HapticKind::LightImpact);
    Step(3);
    Haptics::Play(HapticKind::Failure);
    Haptics::Vibrate();
    const auto& h = Haptics::history();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].kind, HapticKind::LightImpact);
    EXPECT_EQ(h[0].time, 0.0f);
    EXPECT_EQ(h[1].kind, HapticKind::Failure);
    EXPECT_GT(h[1].time, 0.0f);
    EXPECT_EQ(h[2].kind, HapticKind::Vibrate);
    Haptics::ClearHistory();
    EXPECT_TRUE(Haptics::history().empty());
}

// A game that runs for hours must not keep every pulse.
TEST_F(DeviceServicesTest, HapticsKeepTheLastPulsesOnly) {
    for (std::size_t i = 0; i < Haptics::kKept + 10; ++i)
        Haptics::Play(i % 2 ? HapticKind::Success : HapticKind::Warning);
    Haptics::Vibrate();
    ASSERT_EQ(Haptics::history().size(), Haptics::kKept);
    EXPECT_EQ(Haptics::history().back().kind, HapticKind::Vibrate);
    // The total also counts pulses that were dropped: kKept + 10 from the loop and the final
    // Vibrate.
    EXPECT_EQ(Haptics::history().total(), Haptics::kKept + 11);
}

TEST_F(DeviceServicesTest, ConnectivityAnswersFromTheFlagInTheFrameLoop) {
    EXPECT_TRUE(Connectivity::isOnline());
    int answers = 0;
    bool last = false;
    auto done = [&](bool online) {
        ++answers;
        last = online;
    };
    Connectivity::Check(done);
    // The answer must not come inside the call, so callers can finish their own work first.
    EXPECT_EQ(answers, 0);
    Step();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(last);

    Connectivity::SetOnline(false);
    Connectivity::Check(done, 5.0f);
    // At 60 frames a second the 5 second limit is 300 frames. Checking at 299 and 301 leaves one
    // frame of room for rounding on either side.
    Step(299);  // a request that never answers runs into its time-out
    EXPECT_EQ(answers, 1);
    Step(2);
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(last);
    EXPECT_EQ(Connectivity::checkCount(), 2);
}

TEST_F(DeviceServicesTest, InstalledAppsComeFromTheConfiguredList) {
    EXPECT_FALSE(InstalledApps::IsInstalled("com.example.game"));
    InstalledApps::SetInstalled({"com.example.game", "com.example.other"});
    EXPECT_TRUE(InstalledApps::IsInstalled("com.example.game"));
    // Names are compared whole; a prefix of an installed name does not match.
    EXPECT_FALSE(InstalledApps::IsInstalled("com.example"));
    EXPECT_EQ(InstalledApps::List().size(), 2u);
}

}  // namespace
}  // namespace engine
