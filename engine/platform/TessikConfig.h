/*
 * Plain data taken by Tessik::init: ids, callbacks and switches, with defaults for most of what is
 * not set and no logic of its own.
 */
#pragma once
// The application configuration the publisher SDK is started with.
#include <functional>
#include <string>

enum class TessikLanguage { Automatic = 0, English = 10 };

struct TessikAdRevenue {
    std::string network;
    double revenue = 0;
};

struct TessikAdInfo {
    std::string placement;
    std::string format;
};

struct TessikConfig {
    std::string appKey;  // never logged
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    bool attributionConfigUpdate = false;
    // Each callback in this struct may be left empty, and calling an empty std::function throws
    // std::bad_function_call, so test one before invoking it.
    std::function<void()> remoteConfigUpdated;
    std::function<void(int)> catalogueRewarded;
    std::function<void(const std::string&, const TessikAdRevenue&)> adRevenuePaid;
    std::function<void(const std::string&, const TessikAdInfo&)> adDisplayed;
    std::function<void()> showNoAdsOffer;
    std::function<void(const std::string&)> notificationTokenReceived;
    // English unless the caller changes it; Automatic has to be chosen explicitly.
    TessikLanguage overrideSystemLanguage = TessikLanguage::English;
    int overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool disableInterstitial = false;
    bool customNotificationRequest = false;
    bool useCustomGdprConsentPopup = false;
};
