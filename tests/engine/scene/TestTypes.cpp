/*
 * Holds the single hook log that the tests share and ties registered type names to the C++ test
 * types.
 */
#include "tests/engine/scene/TestTypes.h"

namespace scenetest {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void RegisterTestTypes() {
    engine::RegisterSceneTypes();
    engine::RegisterComponent<Probe>("scenetest::Probe");
    engine::RegisterComponent<Seeker>("scenetest::Seeker");
    engine::RegisterAsset<Tuning>("scenetest::Tuning");
}

}  // namespace scenetest
