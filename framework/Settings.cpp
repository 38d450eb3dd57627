/*
 * Supplies a scene-name table with one entry, so other mechanics need a checked lookup, and a
 * constant gizmo answer.
 */
#include "framework/Settings.h"

namespace HyperFramework {

const std::map<MechType, std::string>& Settings::SceneMechName() {
    static const std::map<MechType, std::string> names{{MechType::MainGame, "MergeLobby"}};
    return names;
}

bool Settings::GizmoShow(const engine::Vector3& /*position*/, const std::string& /*text*/) {
    return true;
}

}  // namespace HyperFramework
