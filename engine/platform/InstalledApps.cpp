/*
 * Answers whether an application is installed by searching a list of ids held in the current
 * world's state.
 */
#include "engine/platform/InstalledApps.h"

#include <algorithm>
#include <cassert>

#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

class InstalledAppsState final : public System {
public:
    std::vector<std::string> ids;
};

namespace {

InstalledAppsState& State() {
    World* w = World::Current();
    assert(w && "InstalledApps used without a running engine");
    return w->GetSystem<InstalledAppsState>();
}

}  // namespace

// Replaces the whole list instead of adding to it.
void InstalledApps::SetInstalled(std::vector<std::string> bundleIds) {
    State().ids = std::move(bundleIds);
}

// The match is exact and case-sensitive; an empty list answers false for any id.
bool InstalledApps::IsInstalled(std::string_view bundleId) {
    const auto& ids = State().ids;
    return std::find(ids.begin(), ids.end(), bundleId) != ids.end();
}

// Returns the live list, so a later SetInstalled changes what the reference shows.
const std::vector<std::string>& InstalledApps::List() {
    return State().ids;
}

}  // namespace engine
