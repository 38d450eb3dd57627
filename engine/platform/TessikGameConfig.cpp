/*
 * Builds the default economy table as JSON text and pulls numeric settings back into fixed ranges.
 * ClampToSaneRanges changes the fields in place through Clamp, so it has to run after outside
 * values are written and before they are used.
 */
#include "engine/platform/TessikGameConfig.h"

#include <fmt/format.h>

#include <cmath>
#include <type_traits>

#include "engine/core/Debug.h"

namespace {

// Nothing parses this economy table; it is carried as the SDK hands it over.
std::string DefaultLevelsEcosys() {
    std::string units = "0,12,14,18,18,16";
    // Entries 6 to 59 rise by 2 every three entries: 6 to 8 give 16, 9 gives 18 and 59 gives 16 +
    // 2 * 17 = 50, for 60 entries in all.
    for (int i = 6; i < 60; ++i)
        units += fmt::format(",{0}", 16 + 2 * ((i - 6) / 3));
    return "{\"LoseMin\":1,\"LoseMax\":2,\"WinMin\":1,\"WinMax\":4,\"BossCLife\":1.4,\"BossCDmg\":0.6,"
           "\"StartPrice\":1000,\"CBRisePrice\":6.2,\"CLRisePrice\":2.5,\"LevelStep\":5,\"AddUnits\":[" +
           units + "]}";
}

template <class T>
void Clamp(const char* name, T& value, T low, T high) {
    T sane = value < low ? low : value > high ? high : value;
    if constexpr (std::is_floating_point_v<T>) {
        // NaN fails both comparisons above and would pass as its own sane value. An infinity ends
        // at low too, even a positive one.
        if (!std::isfinite(value)) sane = low;
    }
    if (sane == value) return;
    engine::Debug::LogWarning("Tessik: the remote value {0} = {1} is outside {2} to {3}; {4} is used", name,
                              value, low, high, sane);
    value = sane;
}

}  // namespace

TessikGameConfig::TessikGameConfig() : levels_ecosys(DefaultLevelsEcosys()) {}

void TessikGameConfig::ClampToSaneRanges() {
    Clamp("purchase_scale", purchase_scale, 0.0f, 1000.0f);
    Clamp("additional_percent_cost", additional_percent_cost, 0.0f, 1000.0f);
    Clamp("start_upgrade_cost", start_upgrade_cost, 0, 1'000'000);
    Clamp("delay_skip_reward", delay_skip_reward, 0.0f, 60.0f);
    Clamp("plants_grid_tokens_count", plants_grid_tokens_count, 0, 1'000'000);
    Clamp("undead_grid_tokens_count", undead_grid_tokens_count, 0, 1'000'000);
    Clamp("start_show_difficulty_screen", start_show_difficulty_screen, 0, 1'000'000);
    Clamp("camera_distance_value", camera_distance_value, 1.0f, 10'000.0f);
    Clamp("health_value_recovery", health_value_recovery, 0.0f, 100.0f);
}
