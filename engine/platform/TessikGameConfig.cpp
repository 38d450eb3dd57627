#include "engine/platform/TessikGameConfig.h"

#include <fmt/format.h>

namespace {

// Nothing parses this economy table; it is carried as the SDK hands it over.
std::string DefaultLevelsEcosys() {
    std::string units = "0,12,14,18,18,16";
    for (int i = 6; i < 60; ++i)
        units += fmt::format(",{0}", 16 + 2 * ((i - 6) / 3));
    return "{\"LoseMin\":1,\"LoseMax\":2,\"WinMin\":1,\"WinMax\":4,\"BossCLife\":1.4,\"BossCDmg\":0.6,"
           "\"StartPrice\":1000,\"CBRisePrice\":6.2,\"CLRisePrice\":2.5,\"LevelStep\":5,\"AddUnits\":[" +
           units + "]}";
}

}  // namespace

TessikGameConfig::TessikGameConfig() : levels_ecosys(DefaultLevelsEcosys()) {}
