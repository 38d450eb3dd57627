/*
 * Starts the SDK from a settings asset: load it, pick the platform's record, copy its key into a
 * config, hand that over.
 */
#include "game/services/TessikApp.h"

#include "engine/core/Debug.h"
#include "engine/platform/Tessik.h"
#include "engine/scene/Resources.h"
#include "game/services/TessikAppSettings.h"

engine::Ptr<TessikAppSettings> TessikApp::Settings() {
    auto settings = engine::Resources::Load<TessikAppSettings>(kSettingsPath);
    if (!settings)
        engine::Debug::LogWarning(
            "TessikApp: no SDK settings at '{0}'; the SDK starts without an application key", kSettingsPath);
    return settings;
}

const TessikAppPlatform& TessikApp::CurrentPlatform(const TessikAppSettings& settings) {
#if defined(__APPLE__)
    return settings.ios;
#else
    // Anything that is not an Apple build, desktop included, takes this record.
    return settings.android;
#endif
}

TessikConfig TessikApp::MakeConfig(const TessikAppPlatform* platform) {
    TessikConfig config;
    // Only the key is copied; a null platform leaves the config at its defaults.
    if (platform) config.appKey = platform->appKey;
    return config;
}

void TessikApp::init() {
    if (Tessik::isInitialized()) return;
    const auto settings = Settings();
    // The pointer leads into the loaded asset, which settings holds through the call.
    Tessik::init(MakeConfig(settings ? &CurrentPlatform(*settings) : nullptr));
}
