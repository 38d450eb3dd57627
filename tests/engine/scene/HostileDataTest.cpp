// Editor data made to break the loader: trees nested without end, numbers no double holds. Each file
// is written by the test into a data folder of its own.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneTest.h"

namespace scenetest {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Resources;

constexpr int kLimit = 256;  // the loader's nesting limit

// `levels` objects, each the only child of the one before; `inner` is put in the deepest one.
std::string Nested(int levels, const std::string& inner = "{}") {
    std::string s;
    for (int i = 1; i < levels; ++i)
        s += R"({"name": "L", "children": [)";
    s += inner;
    for (int i = 1; i < levels; ++i)
        s += "]}";
    return s;
}

int Height(const GameObject& go) {
    int below = 0;
    for (const engine::Transform* child : go.transform().children())
        below = std::max(below, Height(child->gameObject()));
    return below + 1;
}

class HostileDataTest : public SceneTest {
protected:
    fs::path DataDir() const override { return _data.path(); }
    void Write(const std::string& relative, const std::string& text) {
        const fs::path file = _data.path() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    int CountOf(const std::string& words) const {
        int n = 0;
        for (const auto& e : _log.entries())
            n += e.condition.find(words) != std::string::npos;
        return n;
    }

    engine::testing::TempDir _data;
};

TEST_F(HostileDataTest, ChildrenNestedTwentyThousandDeepAreCutAtTheLimitWithOneError) {
    Write("resources/Deep.json", Nested(20000));
    Write("build.json", R"({"scenes": ["scenes/Deep.json"]})");
    Write("scenes/Deep.json", R"({"objects": [)" + Nested(20000) + "]}");

    auto deep = Resources::Load<GameObject>("Deep");
    ASSERT_TRUE(deep);
    EXPECT_EQ(Height(*deep), kLimit);
    EXPECT_EQ(CountOf("resources/Deep.json: L/.../L/L: objects nest deeper than 256 levels"), 1) << Lines();
    EXPECT_TRUE(engine::ValidateTree(*deep).empty());

    // The data check's read of a scene, and a real load of it.
    _log.Clear();
    const auto roots = engine::ReadSceneUnwoken(0);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(Height(*roots[0]), kLimit);
    EXPECT_EQ(CountOf("scenes/Deep.json:"), 1) << Lines();
    engine::SceneManager::LoadScene(0);
    Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 1);
}

TEST_F(HostileDataTest, PlacedTemplatesCountTowardsTheLimit) {
    Write("resources/Tall.json", Nested(200));
    // Placed at level 50 the copy reaches level 249; at level 100 it would reach 299.
    Write("resources/Fits.json", Nested(50, R"({"template": "Tall"})"));
    Write("resources/TooTall.json", Nested(100, R"({"template": "Tall"})"));
    auto fits = Resources::Load<GameObject>("Fits");
    ASSERT_TRUE(fits);
    EXPECT_EQ(Height(*fits), 249);
    EXPECT_EQ(Errors(), 0) << Lines();

    auto tooTall = Resources::Load<GameObject>("TooTall");
    ASSERT_TRUE(tooTall) << "the rest of the file loads";
    EXPECT_EQ(Height(*tooTall), 99);
    EXPECT_EQ(CountOf("template 'Tall' placed here would nest objects deeper than 256 levels"), 1) << Lines();

    // A chain of files, each placing the next: refused before it can recurse without end.
    for (int i = 0; i < 400; ++i)
        Write("resources/Chain/T" + std::to_string(i) + ".json",
              R"({"children": [{"template": "Chain/T)" + std::to_string(i + 1) + R"("}]})");
    Write("resources/Chain/T400.json", "{}");
    _log.Clear();
    auto chain = Resources::Load<GameObject>("Chain/T0");
    ASSERT_TRUE(chain);
    EXPECT_LE(Height(*chain), kLimit);
    EXPECT_GE(Errors(), 1) << Lines();
    EXPECT_EQ(_log.Count(engine::LogType::Exception), 0);
}

TEST_F(HostileDataTest, ANumberNoDoubleHoldsIsOneErrorNamingFileAndPosition) {
    Write("resources/Huge.json",
          "{\n  \"name\": \"Huge\",\n  \"transform\": {\"position\": [1e400, 0, 0]}\n}");
    Write("build.json", R"({"scenes": ["scenes/Huge.json"]})");
    Write("scenes/Huge.json", R"({"objects": [{"name": "A", "transform": {"scale": [1, -1e999, 1]}}]})");

    EXPECT_FALSE(Resources::Load<GameObject>("Huge"));
    EXPECT_EQ(CountOf("resources/Huge.json: malformed JSON at line 3, column"), 1) << Lines();
    EXPECT_EQ(CountOf("number overflow parsing '1e400'"), 1) << Lines();

    EXPECT_TRUE(engine::ReadSceneUnwoken(0).empty());
    EXPECT_EQ(CountOf("scenes/Huge.json: malformed JSON at line 1, column"), 1) << Lines();
    EXPECT_EQ(_log.Count(engine::LogType::Exception), 0);
}

}  // namespace
}  // namespace scenetest
