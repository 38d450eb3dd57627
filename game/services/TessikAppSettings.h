#pragma once
#include <string>

#include "engine/core/Object.h"

// One platform's identity with the publisher's SDK. Keys and secrets live in data, never in code,
// and are never written to the log.
struct TessikAppPlatform {
    std::string appName;
    std::string bundleId;
    std::string appKey;
    std::string appSecret;
    std::string promoKey;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;

    template <class V>
    void Fields(V& v) {
        v("appName", appName);
        v("bundleId", bundleId);
        v("appKey", appKey);
        v("appSecret", appSecret);
        v("promoKey", promoKey);
        v("interstitialAdUnit", interstitialAdUnit);
        v("rewardedAdUnit", rewardedAdUnit);
    }
};

// The game's build settings for the publisher's SDK, a tuning asset ("Services/TessikApp").
class TessikAppSettings : public engine::Object {
public:
    TessikAppPlatform android;
    TessikAppPlatform ios;
    bool notificationsEnabled = false;
    bool purchasesEnabled = false;

    template <class V>
    void Fields(V& v) {
        v("android", android);
        v("ios", ios);
        v("notificationsEnabled", notificationsEnabled);
        v("purchasesEnabled", purchasesEnabled);
    }
};
