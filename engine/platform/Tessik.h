#pragma once
// The publisher's SDK, simulated locally. The remote configuration comes from data/remote_config.json,
// overridden by remote_config.json in the persistent data directory, and becomes ready after a delay of
// game time; adverts end after a duration of unscaled time as the advert policy says; analytics go as
// one JSON object per line to analytics.jsonl in the persistent data directory. Results arrive through
// callbacks in the frame loop, never inside the call that asked.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RecentLog.h"
#include "engine/platform/TessikConfig.h"
#include "engine/platform/TessikGameConfig.h"

// How the simulated adverts end.
enum class TessikAdPolicy { Complete, Fail, NotAvailable };

struct TessikEvent {
    std::string_view name;  // the call, e.g. "trackLevelStarted" (a name the SDK spells, never freed)
    std::string args;  // its arguments as a JSON array
    float time = 0;    // game time of the call
};

struct TessikAdRequest {
    std::string kind;  // "interstitial" or "rewarded"
    std::string placement;
    float time = 0;
};

class Tessik {
public:
    static void init(const TessikConfig& config);
    static bool isInitialized();
    static bool isRemoteConfigReady();
    // The same object for the whole run; defaults until the configuration is ready.
    static const TessikGameConfig& gameConfig();

    static void showInterstitial(std::string_view placement, std::function<void(bool)> callback = {},
                                 int countdown = 0);
    // The callback runs once, after the video closes: true when the reward is earned.
    static void showRewarded(std::string_view placement, std::function<void(bool)> callback);
    static bool isRewardedAvailable(std::string_view placement);

    static void trackLevelStarted(std::string_view tag, int level, int score, std::string_view extra = {});
    static void trackLevelCompleted(int level, int score);
    static void trackLevelFailed(int level, int score);
    static void trackChunkStarted(std::string_view tag, int number);
    static void trackChunkCompleted();
    static void trackChunkFailed();
    static void trackApplicationLoaded();
    static void trackRewardedOffer(std::string_view placement, std::string_view extra = {});
    static void trackEvent(std::string_view name);

    // --- simulation controls (tests, the command line, the debug panel) ---
    static void SetAdPolicy(TessikAdPolicy policy);
    static TessikAdPolicy adPolicy();
    // "complete", "fail" or "none", as the command line spells them.
    static std::optional<TessikAdPolicy> ParseAdPolicy(std::string_view text);
    static void SetAdDuration(float unscaledSeconds);  // default 1 s
    static float adDuration();
    static void SetRemoteConfigDelay(float gameSeconds);  // default 0.5 s; read by init
    static float remoteConfigDelay();
    // A rewarded video is on screen (another advert asked for now is refused).
    static bool isShowingAd();
    // The last kEventsKept analytics events and kAdsKept advert requests, oldest first (the analytics
    // file has every event).
    static const engine::RecentLog<TessikEvent>& trackedEvents();
    static const engine::RecentLog<TessikAdRequest>& adRequests();
    static constexpr std::size_t kEventsKept = 256;
    static constexpr std::size_t kAdsKept = 64;
};
