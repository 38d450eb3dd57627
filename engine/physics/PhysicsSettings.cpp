/*
 * Sets the default layer names and collision matrix, and reads a JSON file over them. Load fills a
 * copy and assigns it only once everything has been read, so a bad value cannot leave half a file
 * applied. SetCollide keeps the matrix symmetric, which lets LayersCollide be asked in either
 * order.
 */
#include "engine/physics/PhysicsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/JsonText.h"

namespace engine {

PhysicsSettings::PhysicsSettings() {
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
    // All bits set: each layer starts out colliding with every layer, itself included.
    collides.fill(0xFFFFFFFFu);
}

// Writes both rows: turning off 6 and 8 clears bit 8 of row 6 and bit 6 of row 8.
void PhysicsSettings::SetCollide(int a, int b, bool collide) {
    const auto ia = Index(a), ib = Index(b);
    if (collide) {
        collides[ia] |= 1u << ib;
        collides[ib] |= 1u << ia;
    } else {
        collides[ia] &= ~(1u << ib);
        collides[ib] &= ~(1u << ia);
    }
}

// {"gravity": [x, y, z], "queriesHitTriggers": bool, "layers": {"6": "Obstacle", ...},
//  "ignoreCollisions": [[a, b], ...]}
void PhysicsSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;  // no project settings: the defaults stand
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j;
    std::string error;
    if (!ParseJsonText(text.str(), j, error)) {
        Debug::LogWarning("Physics settings '{}' are not valid JSON ({}); defaults used", file.string(),
                          error);
        return;
    }
    if (!j.is_object()) {
        Debug::LogWarning("Physics settings '{}' are not a JSON object; defaults used", file.string());
        return;
    }
    // Keys the file does not mention keep their current values through this copy.
    PhysicsSettings read = *this;
    try {
        // A gravity that is not an array of three is skipped silently, but a non-numeric element
        // throws and rejects the whole file.
        if (auto g = j.find("gravity"); g != j.end() && g->is_array() && g->size() == 3)
            read.gravity = {(*g)[0].get<float>(), (*g)[1].get<float>(), (*g)[2].get<float>()};
        if (auto q = j.find("queriesHitTriggers"); q != j.end()) read.queriesHitTriggers = q->get<bool>();
        if (auto l = j.find("layers"); l != j.end() && l->is_object()) {
            for (auto it = l->begin(); it != l->end(); ++it) {
                const int index = std::stoi(it.key());
                // Checked here because Index would wrap a bad layer: 32 & 31 is 0.
                if (index < 0 || index >= kLayerCount) throw std::out_of_range("layer index");
                read.layerNames[static_cast<std::size_t>(index)] = it->get<std::string>();
            }
        }
        if (auto ig = j.find("ignoreCollisions"); ig != j.end() && ig->is_array()) {
            for (const auto& pair : *ig) {
                // at() throws on an entry that is too short or not an array, which ends in the
                // handler below.
                const int a = pair.at(0).get<int>(), b = pair.at(1).get<int>();
                if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount)
                    throw std::out_of_range("layer index");
                read.SetCollide(a, b, false);
            }
        }
    } catch (const std::exception& e) {
        Debug::LogWarning("Physics settings '{}' have a bad value ({}); defaults used", file.string(),
                          e.what());
        return;
    }
    *this = read;
}

}  // namespace engine
