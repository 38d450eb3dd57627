#pragma once
// Stored settings: small values by key, kept in "settings.json" in the persistent data directory.
// Changes are written at the end of the frame in which they were made (and at quit), so a killed game
// keeps every value set in an earlier frame.
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Reads the settings file now, as the game does at boot, so a damaged one is reported and kept aside
    // at once; without it the first use reads the file.
    static void Load();
    // Writes pending changes now instead of at the end of the frame.
    static void Save();
};

}  // namespace engine
