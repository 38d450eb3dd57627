/*
 * Simulates an SDK for remote configuration, ads and analytics, with its state held by the current
 * world. init loads the configuration into a pending copy, which becomes the visible one after a
 * delay. Ad requests are logged and then answered by a detached routine according to the chosen
 * policy. Every tracking call ends in Track, which puts the event both in a bounded memory log
 * and, when it can, in a file of lines under the persistent directory.
 */
#include "engine/platform/Tessik.h"

#include "engine/platform/AnalyticsLine.h"

#include <algorithm>
#include <cassert>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/JsonUtility.h"

namespace engine {

// The SDK's state for one run of the engine.
class TessikState final : public System {
public:
    TessikConfig config;
    // Stays at its defaults until MakeReady copies `pending` over it, so what init has loaded is
    // not visible early.
    TessikGameConfig gameConfig;
    TessikGameConfig pending;
    bool initialized = false;
    bool ready = false;
    // True only while a rewarded ad runs; further ads of either kind are refused until it ends.
    bool showing = false;
    // Set by the first failed write and not reset in this code, so the error is logged once and
    // not for each event.
    bool analyticsFailed = false;
    TessikAdPolicy policy = TessikAdPolicy::Complete;
    float adDuration = 1.0f;
    float readyDelay = 0.5f;
    RecentLog<TessikEvent> events{Tessik::kEventsKept};
    RecentLog<TessikAdRequest> ads{Tessik::kAdsKept};
    // Kept between events for their room: an event allocates nothing once they have grown.
    AnalyticsLine line;
    std::filesystem::path analyticsDir;
    std::filesystem::path analyticsPath;
};

}  // namespace engine

namespace {

using engine::TessikState;

constexpr const char* kRemoteConfigFile = "remote_config.json";
constexpr const char* kAnalyticsFile = "analytics.jsonl";

TessikState& State() {
    engine::World* w = engine::World::Current();
    assert(w && "Tessik used without a running engine");
    return w->GetSystem<TessikState>();
}

// The configuration and the ready flag are in place before the callback runs, because the callback
// may read both.
void MakeReady() {
    TessikState& s = State();
    s.gameConfig = s.pending;
    s.ready = true;
    if (s.config.remoteConfigUpdated) s.config.remoteConfigUpdated();
}

// This wait is in game time, while FinishAd waits in real time.
engine::Routine ReadyAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    MakeReady();
}

// Even with no duration it waits one frame, so the callback does not run inside the call that
// asked for the ad. `occupies` is true only for an accepted rewarded ad; a refused request must
// not clear the flag of the ad that is running.
engine::Routine FinishAd(float seconds, std::function<void(bool)> callback, bool result, bool occupies) {
    if (seconds > 0)
        co_await engine::WaitForSecondsRealtime(seconds);
    else
        co_await engine::NextFrame();
    // The flag is cleared before the callback, so the callback can request the next ad without
    // being refused.
    if (occupies) State().showing = false;
    if (callback) callback(result);
}

// Reads one configuration file over `config`; false when it exists but is unusable.
bool ApplyConfigFile(const std::filesystem::path& path, TessikGameConfig& config, bool keepAside) {
    // A missing file is no error: `config` keeps what it had, and the result is true.
    if (!engine::File::Occupied(path)) return true;
    const auto text = engine::File::ReadAllText(path);
    // The read error is fetched before KeepCorrupt runs; the lastError call in the last warning
    // tells why the file could not be set aside. On a false result the caller should not use
    // `config`: init resets it or drops the copy.
    std::string error = text ? std::string() : engine::File::lastError();
    if (text && engine::JsonUtility::TryFromJsonOverwrite(*text, config, error)) return true;
    if (!keepAside) {
        engine::Debug::LogWarning("Tessik: {0} is unreadable ({1}); using defaults", path.string(), error);
    } else if (const auto aside = engine::File::KeepCorrupt(path)) {
        engine::Debug::LogWarning("Tessik: {0} is unreadable ({1}); kept as {2}, using defaults",
                                  path.string(), error, aside->filename().string());
    } else {
        engine::Debug::LogWarning(
            "Tessik: {0} is unreadable ({1}) and stays where it is ({2}); using defaults", path.string(),
            error, engine::File::lastError());
    }
    return false;
}

// The file the lines go to, worked out again only when the persistent directory moves.
const std::filesystem::path& AnalyticsPath(TessikState& s, const std::filesystem::path& dir) {
    if (dir.native() != s.analyticsDir.native() || s.analyticsPath.empty()) {
        s.analyticsDir = dir;
        s.analyticsPath = dir / kAnalyticsFile;
    }
    return s.analyticsPath;
}

// The arguments are added to the line in the order given, between Begin and End. The same line
// then supplies the memory entry and the file.
template <class... Args>
void Track(const char* name, const Args&... args) {
    TessikState& s = State();
    // Read once, so the line and the memory entry carry the same time.
    const float time = engine::Time::time();
    s.line.Begin();
    (s.line.Add(args), ...);
    s.line.End(name, time);
    if (s.line.Replaced())
        engine::Debug::LogWarning("Tessik: {0} was given text that is not UTF-8; its bad bytes are written as U+FFFD",
                                  name);
    s.events.fill_next([&](TessikEvent& e) {
        e.name = name;
        e.args.assign(s.line.Args());
        e.time = time;
    });
    const auto& dir = engine::Application::persistentDataPath();
    // The memory entry is already made at this point, so a failed write does not lose the event
    // there. An empty directory skips the write and counts as a failure.
    const bool written = !dir.empty() && engine::File::AppendLine(AnalyticsPath(s, dir), s.line.Text());
    if (!written && !s.analyticsFailed)
        engine::Debug::LogError(
            "Tessik: analytics can not be written ({0}); the last {1} events are kept in memory",
            dir.empty() ? std::string("no persistent data directory") : engine::File::lastError(),
            Tessik::kEventsKept);
    // Later events still try to write; only the error message is held back.
    s.analyticsFailed = s.analyticsFailed || !written;
}

// Only a rewarded video holds the screen: an interstitial never makes a later rewarded offer unavailable.
void ShowAd(const char* kind, std::string_view placement, std::function<void(bool)> callback, bool rewarded) {
    TessikState& s = State();
    // Logged before the availability test, so refused requests appear in adRequests too.
    s.ads.push_back({kind, std::string(placement), engine::Time::time()});
    if (s.showing || s.policy == TessikAdPolicy::NotAvailable) {
        // A refusal answers false on the next frame and leaves `showing` alone.
        engine::StartDetached(FinishAd(0, std::move(callback), false, false));
        return;
    }
    s.showing = rewarded;
    // Duration and outcome are fixed here, so changing the policy during an ad affects only later
    // ones. Under the Fail policy the ad runs its full duration and then answers false.
    engine::StartDetached(
        FinishAd(s.adDuration, std::move(callback), s.policy == TessikAdPolicy::Complete, rewarded));
}

}  // namespace

void Tessik::init(const TessikConfig& config) {
    TessikState& s = State();
    if (s.initialized) {
        engine::Debug::LogWarning("Tessik: init called again; ignored");
        return;
    }
    // Set before anything is loaded: with no delay, the ready callback runs inside init, and a
    // second init from there must be ignored.
    s.initialized = true;
    s.config = config;
    TessikGameConfig loaded;
    const auto base = engine::Application::dataPath() / kRemoteConfigFile;
    if (!engine::File::Occupied(base))
        engine::Debug::LogWarning("Tessik: {0} not found; using defaults", base.string());
    else if (!ApplyConfigFile(base, loaded, false))
        loaded = TessikGameConfig();
    const auto& persistent = engine::Application::persistentDataPath();
    if (!persistent.empty()) {
        // The override is read over a copy of the base values, so it need only hold the fields it
        // changes, and a broken one leaves the base values in force.
        TessikGameConfig overridden = loaded;
        if (ApplyConfigFile(persistent / kRemoteConfigFile, overridden, true)) loaded = overridden;
    }
    // Clamping comes after both files, so values from either are brought into range.
    loaded.ClampToSaneRanges();
    s.pending = loaded;
    if (s.readyDelay <= 0)
        MakeReady();
    else
        engine::StartDetached(ReadyAfter(s.readyDelay));
}

bool Tessik::isInitialized() {
    return State().initialized;
}
bool Tessik::isRemoteConfigReady() {
    return State().ready;
}
const TessikGameConfig& Tessik::gameConfig() {
    return State().gameConfig;
}

// Differs from a rewarded ad only in its logged kind and in not holding the screen; the countdown
// is ignored.
void Tessik::showInterstitial(std::string_view placement, std::function<void(bool)> callback,
                              int /*countdown*/) {
    ShowAd("interstitial", placement, std::move(callback), false);
}

void Tessik::showRewarded(std::string_view placement, std::function<void(bool)> callback) {
    ShowAd("rewarded", placement, std::move(callback), true);
}

// Tests the same two conditions on which ShowAd refuses, and the placement plays no part. True
// does not promise a reward: under the Fail policy the ad is accepted but answers false.
bool Tessik::isRewardedAvailable(std::string_view /*placement*/) {
    const TessikState& s = State();
    return s.policy != TessikAdPolicy::NotAvailable && !s.showing;
}

void Tessik::trackLevelStarted(std::string_view tag, int level, int score, std::string_view extra) {
    Track("trackLevelStarted", tag, level, score, extra);
}
void Tessik::trackLevelCompleted(int level, int score) {
    Track("trackLevelCompleted", level, score);
}
void Tessik::trackLevelFailed(int level, int score) {
    Track("trackLevelFailed", level, score);
}
void Tessik::trackChunkStarted(std::string_view tag, int number) {
    Track("trackChunkStarted", tag, number);
}
void Tessik::trackChunkCompleted() {
    Track("trackChunkCompleted");
}
void Tessik::trackChunkFailed() {
    Track("trackChunkFailed");
}
void Tessik::trackApplicationLoaded() {
    Track("trackApplicationLoaded");
}
void Tessik::trackRewardedOffer(std::string_view placement, std::string_view extra) {
    Track("trackRewardedOffer", placement, extra);
}
void Tessik::trackEvent(std::string_view name) {
    Track("trackEvent", name);
}

void Tessik::SetAdPolicy(TessikAdPolicy policy) {
    State().policy = policy;
}
TessikAdPolicy Tessik::adPolicy() {
    return State().policy;
}

// Accepts exactly these lower-case words; any other text, such as "Complete", gives no value, and
// the current policy is not touched.
std::optional<TessikAdPolicy> Tessik::ParseAdPolicy(std::string_view text) {
    if (text == "complete") return TessikAdPolicy::Complete;
    if (text == "fail") return TessikAdPolicy::Fail;
    if (text == "none") return TessikAdPolicy::NotAvailable;
    return std::nullopt;
}

// Negative durations become 0, which makes FinishAd answer on the next frame.
void Tessik::SetAdDuration(float unscaledSeconds) {
    State().adDuration = std::max(0.0f, unscaledSeconds);
}
float Tessik::adDuration() {
    return State().adDuration;
}
// Only init reads the delay, so it must be set before that. Zero or less makes the configuration
// ready within init itself.
void Tessik::SetRemoteConfigDelay(float gameSeconds) {
    State().readyDelay = gameSeconds;
}
float Tessik::remoteConfigDelay() {
    return State().readyDelay;
}
bool Tessik::isShowingAd() {
    return State().showing;
}
const engine::RecentLog<TessikEvent>& Tessik::trackedEvents() {
    return State().events;
}
const engine::RecentLog<TessikAdRequest>& Tessik::adRequests() {
    return State().ads;
}
