#pragma once
// The lobby's and the UI's calls to the publisher's SDK, with the arguments the publisher expects.
#include <functional>
#include <string_view>

namespace engine {
class Object;
}  // namespace engine

namespace Gorvane::UI {

class PublisherSdk {
public:
    PublisherSdk() = delete;

    // Level started: tag "level", the level number, 0 and the JSON of the equipped items.
    static void TrackLevelStarted(int level, std::string_view extra);
    // A rewarded offer became visible; its extra text is empty.
    static void TrackRewardedOffer(std::string_view placement);
    static bool IsRewardedAvailable(std::string_view placement);
    // Shows a rewarded video; `done` runs once after it closes, true when the reward is earned, and
    // not at all when `owner` was destroyed meanwhile (its panel went with its scene).
    static void ShowRewarded(const engine::Object& owner, std::string_view placement,
                             std::function<void(bool)> done);
    // An interstitial whose result nobody waits for.
    static void ShowInterstitial(std::string_view placement);
};

}  // namespace Gorvane::UI
