/*
 * Checks how layer names, ignored layer pairs and gravity get from physics.json into the engine.
 * The loader is run directly on broken and absent files, where the defaults must survive, and
 * through the world, which reads the file from the fixture's data folder. The last test then drops
 * bodies to show that the loaded values steer the simulation itself.
 */
#include <fstream>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// Replaces what the file held. The stream closes on return, so the text is on disk before the
// caller loads it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
}

using PhysicsSettingsTest = PhysicsTest;

TEST_F(PhysicsSettingsTest, TheProjectDataNamesTheGamesFixedLayers) {
    PhysicsWorld::Get();  // reads data/physics.json
    EXPECT_EQ(_log.Problems(), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Obstacles"), 6);
    EXPECT_EQ(LayerMask::NameToLayer("Walls"), 10);
    EXPECT_EQ(LayerMask::NameToLayer("Tentacles"), 13);
    EXPECT_EQ(LayerMask::NameToLayer("NeutralSoldier"), 16);
    // The mask has one bit for each named layer: 64 for layer 6 and 1024 for layer 10, 1088
    // together.
    EXPECT_EQ(LayerMask::GetMask({"Obstacles", "Walls"}), 1 << 6 | 1 << 10);
    EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-6f);
}

TEST_F(PhysicsSettingsTest, BadSettingsFilesWarnOnceAndKeepTheDefaults) {
    struct Case {
        const char* what;
        const char* text;
    };
    // Each text has a single fault, so exactly one warning is expected for each.
    const Case cases[] = {
        {"malformed", R"({"layers": {"6": "Obstacles")"},
        {"not an object", R"([1, 2, 3])"},
        {"layer out of range", R"({"layers": {"40": "Far"}})"},
        {"layer not a number", R"({"layers": {"six": "Obstacles"}})"},
        {"gravity of strings", R"({"gravity": ["a", "b", "c"]})"},
        {"ignored pair out of range", R"({"ignoreCollisions": [[1, 99]]})"},
        {"ignored pair not a pair", R"({"ignoreCollisions": [7]})"},
        {"number no double holds", "{\n  \"gravity\": [0, -1e400, 0]}"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        Write(dir.path() / "physics.json", c.text);
        _log.Clear();
        // A fresh object for each case, so nothing kept from an earlier file can satisfy the
        // checks.
        PhysicsSettings s;
        s.Load(dir.path() / "physics.json");
        EXPECT_EQ(_log.Count(LogType::Warning), 1) << c.what;
        EXPECT_TRUE(_log.Contains("physics.json")) << c.what;
        // The malformed text does name layer 6 before it breaks off, so an empty name here shows
        // that no half-read file was applied.
        EXPECT_EQ(s.layerNames[6], "") << c.what;
        EXPECT_TRUE(s.LayersCollide(1, 7)) << c.what;
        EXPECT_NEAR(s.gravity.y, -9.81f, 1e-6f) << c.what;
    }
    // The position of a fault is named.
    EXPECT_TRUE(_log.Contains("are not valid JSON (line 2, column")) << _log.entries()[0].condition;
    _log.Clear();
    PhysicsSettings missing;
    missing.Load(dir.path() / "absent.json");
    EXPECT_EQ(_log.Problems(), 0);
}

// A project whose collision matrix keeps layers 8 and 9 apart.
class LayerMatrixFromDataTest : public PhysicsTest {
protected:
    // The constructor body runs before SetUp and after _data exists, so the file is in place
    // before any set-up code asks for the data folder.
    LayerMatrixFromDataTest() {
        Write(
            _data.path() / "physics.json",
            R"({"layers": {"8": "Ghost", "9": "Floor"}, "ignoreCollisions": [[8, 9]], "gravity": [0, -20, 0]})");
    }
    std::filesystem::path DataDir() const override { return _data.path(); }
    TempDir _data;
};

TEST_F(LayerMatrixFromDataTest, TheMatrixAndGravityComeFromTheDataFolder) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10}, LayerMask::NameToLayer("Floor"));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    // Only the listed pair is ignored; layer 8 still collides with itself.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    auto ghost = Ball("ghost", {0, 1, 0}, 0.5f, LayerMask::NameToLayer("Ghost"));
    // On layer 0, outside the ignored pair, so it lands. It has 0.5 units to fall, which takes
    // about 11 of the 25 steps, and then rests with its centre one radius above the floor's top at
    // y 0.
    auto solid = Ball("solid", {3, 1, 0});
    Fixed(25);  // half a second at 20 units/s², stepped: 20 * 0.02² * (1 + 2 + ... + 25) = 2.6 units
    EXPECT_NEAR(ghost->transform().position().y, 1.0f - 2.6f, 0.01f);
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);
    // Queries are not filtered by the matrix, only by their masks.
    EXPECT_TRUE(Physics::Raycast(Vector3{0, 5, 0}, Vec3::down, 10, 1 << 9));
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace engine::testing
