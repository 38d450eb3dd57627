/*
 * Tests the layer checker in two ways: on the real source tree with the graph file the build
 * wrote, and on a small graph and sources held in memory. The real run reads each .h and .cpp file
 * of the six top folders, hands them to Check and fails with the joined list of faults. The
 * made-up runs start from kGraph and Baseline, which together give no fault, and add one source or
 * a few edges, so that a reported fault can be tied to that change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/layers/LayerCheck.h"

namespace layers {
namespace {

// A file that can't be opened gives an empty string and no error, so a caller has to test what it
// got.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Paths are made relative to the root with forward slashes on every platform, because units are
// recognised by text such as "engine/physics". A missing top folder makes the iterator throw,
// which fails the test instead of leaving that folder unchecked.
std::vector<Source> SourcesOfTheGame() {
    const std::filesystem::path root = GORVANE_SOURCE_ROOT;
    std::vector<Source> out;
    for (const char* top : {"engine", "foundation", "toolkit", "framework", "game", "app"}) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(root / top)) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            out.push_back({std::filesystem::relative(e.path(), root).generic_string(), ReadAll(e.path())});
        }
    }
    return out;
}

TEST(LayerTest, EverySourceIncludesOnlyWhatItsFolderDependsOn) {
    const Graph graph = ReadGraph(ReadAll(GORVANE_LAYER_GRAPH));
    // A missing graph file reads as "", which would give an empty graph; this stops with a clear
    // message before Check runs on it.
    ASSERT_TRUE(graph.count("engine/core")) << "the build graph was not written";
    const auto sources = SourcesOfTheGame();
    // With few or no sources the check would have little to find and could pass for that reason,
    // so the tree must yield a plausible number of files first.
    ASSERT_GT(sources.size(), 100u);
    std::string all;
    for (const std::string& f : Check(graph, sources))
        all += f + "\n";
    EXPECT_TRUE(all.empty()) << all;
}

// The check itself, on small made-up trees.
const Graph kGraph = {
    {"engine/core", {}},
    {"engine/scene", {"engine/core"}},
    {"engine/physics", {"engine/core", "engine/scene"}},
    {"engine/render", {"engine/core"}},
    {"foundation", {"engine/core", "engine/scene", "engine/physics", "engine/render"}},
    {"toolkit", {"engine/core", "engine/scene", "engine/physics", "engine/render"}},
    {"game", {"foundation", "toolkit", "framework", "engine/core"}},
    {"framework", {"game", "engine/core"}},
};

// Sources every unit of kGraph needs so that no declared dependency goes unused.
std::vector<Source> Baseline() {
    // These cover the edges between engine folders: scene to core, physics to core and scene,
    // render to core. Foundation, toolkit, framework and game have no source here although they
    // declare engine folders, and the cases below still expect no fault for that.
    return {{"engine/scene/Scene.cpp", "#include \"engine/core/Object.h\"\n"},
            {"engine/physics/Physics.cpp", "#include \"engine/core/Math.h\"\n#include \"engine/scene/Scene.h\"\n"},
            {"engine/render/Camera.cpp", "#include \"engine/core/Math.h\"\n"}};
}

struct Case {
    const char* what;
    Source source;
    const char* fault;  // a part of the one fault expected, or "" for none
};

// The second case passes through two hops: game declares foundation, and foundation declares
// engine/scene. The game and framework entries of kGraph also depend on each other, so following
// dependencies has to end on a cycle.
TEST(LayerTest, FindsIncludesAcrossTheGraph) {
    const Case cases[] = {
        {"a folder's own and its dependencies' headers",
         {"engine/physics/Collider.cpp", "#include \"engine/physics/Collider.h\"\n#include \"engine/core/Ptr.h\"\n"},
         ""},
        {"a dependency's dependency", {"game/Hero.cpp", "  #  include \"engine/scene/Reflect.h\"\n"}, ""},
        {"library headers are not ours", {"engine/physics/World.cpp", "#include <btBulletDynamicsCommon.h>\n"}, ""},
        {"an engine folder it does not depend on",
         {"engine/physics/Pick.cpp", "#include \"engine/render/Camera.h\"\n"},
         "engine/physics/Pick.cpp includes engine/render/Camera.h, but engine/physics does not depend on "
         "engine/render"},
        {"a lower folder including a higher one",
         {"engine/core/Object.cpp", "#include \"engine/scene/Scene.h\"\n"},
         "does not depend on engine/scene"},
        {"toolkit including foundation", {"toolkit/Pool.h", "#include \"foundation/Ref.h\"\n"},
         "toolkit does not depend on foundation"},
        {"the engine including the game", {"engine/render/Mesh.cpp", "#include \"game/hero/Hero.h\"\n"},
         "engine/render does not depend on game"},
        {"game code including the world's internals",
         {"game/Lift.cpp", "#include \"engine/core/World.h\"\n"},
         "internal to the engine"},
        {"another folder's detail header",
         {"engine/scene/Load.cpp", "#include \"engine/core/detail/Slots.h\"\n"},
         "internal to engine/core"},
        {"library code including a test", {"game/Lift.cpp", "#include \"tests/support/EngineTest.h\"\n"},
         "not part of the game"},
        {"a folder the build does not know", {"engine/input/Pointer.cpp", ""}, "no unit of the build graph"},
    };
    for (const Case& c : cases) {
        // A fresh baseline for each case keeps one case's source from causing a fault in the next.
        std::vector<Source> sources = Baseline();
        sources.push_back(c.source);
        const auto faults = Check(kGraph, sources);
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
        } else {
            // Exactly one fault is wanted, so a source that breaks one rule must not be reported
            // under a second. A wrong count ends the whole test, and it also guards the index
            // below.
            ASSERT_EQ(faults.size(), 1u) << c.what;
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
        }
    }
}

TEST(LayerTest, FindsDeclaredDependenciesThatAreNotRealOrCrossTheLayers) {
    Graph graph = kGraph;
    graph["engine/render"].insert("engine/scene");  // render declares scene and never includes it
    auto faults = Check(graph, Baseline());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "engine/render declares a dependency on engine/scene and includes none of its headers");

    // Starting again from kGraph drops the unused render edge, which would otherwise add a fourth
    // fault.
    graph = kGraph;
    graph["toolkit"].insert("foundation");
    graph["engine/core"].insert("game");
    faults = Check(graph, Baseline());
    // Only declared edges count as crossings: engine/scene now reaches game through engine/core,
    // yet gets no fault of its own.
    ASSERT_EQ(faults.size(), 3u);  // two crossings, and core never includes the game it declares
    // The indexes rely on the order of the faults: the crossings come first, by unit name, and the
    // unused dependency after them.
    EXPECT_EQ(faults[0], "engine/core declares a dependency on game, which is not below it");
    EXPECT_EQ(faults[1], "toolkit declares a dependency on foundation, which is not below it");
}

TEST(LayerTest, ReadsTheGraphAndFollowsItTransitively) {
    // Physics names only scene, so core can appear in its result only through the second hop. The
    // core line has nothing but a space after the colon and must read as no dependencies.
    const Graph g = ReadGraph("engine/core: \nengine/scene: engine/core\nengine/physics: engine/scene\n");
    EXPECT_EQ(Reachable(g, "engine/physics"), (std::set<std::string>{"engine/physics", "engine/scene", "engine/core"}));
    EXPECT_EQ(Reachable(g, "engine/core"), (std::set<std::string>{"engine/core"}));
    EXPECT_EQ(UnitOf("engine/physics/detail/Impl.h"), "engine/physics");
    EXPECT_EQ(UnitOf("game/hero/Hero.h"), "game");
    // Paths outside the source folders have no unit, and neither has a file lying directly in
    // engine/, since an engine unit needs the folder below it.
    EXPECT_EQ(UnitOf("tests/support/EngineTest.h"), "");
    EXPECT_EQ(UnitOf("engine/Readme.md"), "");
}

}  // namespace
}  // namespace layers
