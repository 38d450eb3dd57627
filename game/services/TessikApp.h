#pragma once
#include "engine/core/Ptr.h"
#include "engine/platform/TessikConfig.h"
#include "framework/ResourcePaths.h"

class TessikAppSettings;
struct TessikAppPlatform;

// The game's start of the publisher's SDK, run once when the application loads, before the first
// scene. The remote game configuration (TessikGameConfig) then comes from Tessik::gameConfig() once
// Tessik::isRemoteConfigReady() says so; the sequencer polls that flag.
class TessikApp {
public:
    TessikApp() = delete;

    static constexpr const char* kSettingsPath = HyperFramework::ResourcePaths::kSdkSettings;

    // Starts the SDK with the application key of the build settings. Later calls do nothing.
    static void init();

    // The application configuration init passes to the SDK: the record's defaults and the key.
    static TessikConfig MakeConfig(const TessikAppPlatform* platform);
    // The build settings, or empty (with one warning) when the data has none.
    static engine::Ptr<TessikAppSettings> Settings();
    // The settings of the platform this build runs on.
    static const TessikAppPlatform& CurrentPlatform(const TessikAppSettings& settings);
};
