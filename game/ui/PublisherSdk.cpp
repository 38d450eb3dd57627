/*
 * Passes the UI's level and advert events on to Tessik with the fixed arguments filled in.
 * ShowRewarded alone adds logic, guarding its callback.
 */
#include "game/ui/PublisherSdk.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/platform/Tessik.h"

namespace Gorvane::UI {

void PublisherSdk::TrackLevelStarted(int level, std::string_view extra) {
    Tessik::trackLevelStarted("level", level, 0, extra);
}

void PublisherSdk::TrackRewardedOffer(std::string_view placement) {
    Tessik::trackRewardedOffer(placement, "");
}

bool PublisherSdk::IsRewardedAvailable(std::string_view placement) {
    return Tessik::isRewardedAvailable(placement);
}

void PublisherSdk::ShowRewarded(const engine::Object& owner, std::string_view placement,
                                std::function<void(bool)> done) {
    // The callback captures a handle, not the reference, because the owner may be gone when the
    // video closes; a handle that no longer resolves drops `done`.
    const engine::ObjectHandle handle = owner.handle();
    Tessik::showRewarded(placement, [handle, done = std::move(done)](bool watched) {
        if (!done || !engine::Ptr<engine::Object>::FromHandle(handle)) return;
        done(watched);
    });
}

void PublisherSdk::ShowInterstitial(std::string_view placement) {
    Tessik::showInterstitial(placement, {}, 0);
}

}  // namespace Gorvane::UI
