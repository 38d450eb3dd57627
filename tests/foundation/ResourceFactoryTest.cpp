/*
 * Checks loading a game object template through the resource factory, and the answers for a
 * missing file and for kinds that have no product. The fixture writes a small JSON file into a
 * temporary directory and names that directory as the data directory, so paths such as
 * "Props/Crate" are resolved there.
 */
#include "foundation/utils/resourcehelper/ResourceFactory.h"

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Tolvic::Utils::ResourceHelper::ResourceFactory;
using Tolvic::Utils::ResourceHelper::ResourceType;

class ResourceFactoryTest : public engine::testing::EngineTest {
protected:
    ResourceFactoryTest() {
        // Done in the constructor because it runs before SetUp, so the file exists when the engine
        // fixture starts. The loading path "Props/Crate" leaves out both "resources" and the
        // extension.
        fs::create_directories(_data.path() / "resources" / "Props");
        std::ofstream(_data.path() / "resources" / "Props" / "Crate.json") << R"({ "name": "Crate" })";
    }
    fs::path DataDir() const override { return _data.path(); }
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterSceneTypes();
    }
    engine::testing::TempDir _data;
};

TEST_F(ResourceFactoryTest, TemplateProductHoldsThePrototypeOrNothing) {
    auto product =
        ResourceFactory::Instance().LoadResource<engine::GameObject>("Props/Crate", ResourceType::Template);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->path(), "Props/Crate");
    ASSERT_NE(product->MilledResource(), nullptr);
    EXPECT_TRUE(product->MilledResource()->isPrototype());
    EXPECT_EQ(product->MilledResource()->name(), "Crate");

    auto missing =
        ResourceFactory::Instance().LoadResource<engine::GameObject>("Props/None", ResourceType::Template);
    // A missing file still gives a product, only with an empty resource, so callers have to check
    // MilledResource() as well.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->MilledResource(), nullptr);
}

TEST_F(ResourceFactoryTest, KindsWithoutAProductAreErrorsNamingTheKind) {
    // 9 has no product, so the result is null and one error is logged, ending in that number.
    EXPECT_EQ(ResourceFactory::Instance().LoadResource<engine::GameObject>("Props/Crate",
                                                                           static_cast<ResourceType>(9)),
              nullptr);
    ASSERT_EQ(_log.Count(engine::LogType::Error), 1);
    const std::string& line = _log.entries().back().condition;
    EXPECT_EQ(line.substr(line.size() - 1), "9");
    // Xml is a named kind but gets the same treatment for game objects: null and a second error.
    EXPECT_EQ(ResourceFactory::Instance().LoadResource<engine::GameObject>("Props/Crate", ResourceType::Xml),
              nullptr);
    EXPECT_EQ(_log.Count(engine::LogType::Error), 2);
}

}  // namespace
