/*
 * Prepares each scene test with an engine on fixture data, registered test types and an empty hook
 * log.
 */
#pragma once
#include "tests/engine/scene/TestTypes.h"
#include "tests/support/EngineTest.h"

namespace scenetest {

// An engine on the small data set in tests/fixtures/scene.
class SceneTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
        // The log is static and outlives a test, so entries from an earlier one must go.
        Calls().clear();
    }
    std::filesystem::path DataDir() const override { return FixturesDir() / "scene"; }

    int Errors() const { return _log.Count(engine::LogType::Error); }
    std::string Lines() const {
        std::string s;
        for (const auto& e : _log.entries())
            s += e.condition + "\n";
        return s;
    }
};

}  // namespace scenetest
