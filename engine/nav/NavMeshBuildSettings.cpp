/*
 * Reads the navigation mesh settings from a JSON file and checks them before they take effect.
 * Load parses into a copy of the current values and assigns it back only after Valid has accepted
 * the set as a whole, so a bad file cannot leave the object half changed. Each early return keeps
 * the values held before the call.
 */
#include "engine/nav/NavMeshBuildSettings.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/JsonText.h"

namespace engine {

// Climb and slope may be zero, the other four may not: MakeRecastConfig divides by cellSize and
// cellHeight. A slope of 89.9 passes, 90 does not.
bool NavMeshBuildSettings::Valid() const {
    // Infinity would pass v > 0 on its own, hence the isfinite test.
    auto positive = [](float v) { return std::isfinite(v) && v > 0; };
    return positive(agentRadius) && positive(agentHeight) && positive(cellSize) && positive(cellHeight) &&
           std::isfinite(agentClimb) && agentClimb >= 0 && std::isfinite(agentSlope) && agentSlope >= 0 &&
           agentSlope < 90;
}

// {"agentRadius": 0.5, "agentHeight": 2, "agentClimb": 0.4, "agentSlope": 45, "cellSize": .., "cellHeight":
// ..}
void NavMeshBuildSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;  // no project settings: the defaults stand
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j;
    std::string error;
    if (!ParseJsonText(text.str(), j, error)) {
        Debug::LogWarning("Navigation settings '{}' are not valid JSON ({}); defaults used", file.string(),
                          error);
        return;
    }
    if (!j.is_object()) {
        Debug::LogWarning("Navigation settings '{}' are not a JSON object; defaults used", file.string());
        return;
    }
    // Starting from the current values lets absent keys keep theirs: a file holding only
    // agentRadius changes that one field.
    NavMeshBuildSettings read = *this;
    try {
        // Keys outside this list are ignored. get<float> throws when the value is not a number,
        // and the catch below then drops the whole copy.
        for (auto [key, field] : {std::pair{"agentRadius", &read.agentRadius},
                                  {"agentHeight", &read.agentHeight},
                                  {"agentClimb", &read.agentClimb},
                                  {"agentSlope", &read.agentSlope},
                                  {"cellSize", &read.cellSize},
                                  {"cellHeight", &read.cellHeight}})
            if (auto it = j.find(key); it != j.end()) *field = it->get<float>();
    } catch (const std::exception& e) {
        Debug::LogWarning("Navigation settings '{}' have a bad value ({}); defaults used", file.string(),
                          e.what());
        return;
    }
    if (!read.Valid()) {
        Debug::LogWarning("Navigation settings '{}' have sizes of zero or less; defaults used",
                          file.string());
        return;
    }
    *this = read;
}

}  // namespace engine
