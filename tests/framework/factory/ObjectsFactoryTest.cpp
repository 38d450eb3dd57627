/*
 * Checks the factory that hands out the three databases, tuning assets and scene objects built
 * from resource templates. The fixture registers the engine, framework and game types first, since
 * the assets refer to them; the tests then load the repository's own data through the factory.
 * Successful loads are checked for content, caching and the difference between a template and its
 * instance. Failed loads must return null, and where the log is checked it must name what was
 * asked for.
 */
#include "framework/factory/ObjectsFactory.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/DataCheck.h"
#include "foundation/FoundationTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/Settings.h"
#include "game/level/settings/SettingsTypes.h"
#include "tests/support/EngineTest.h"

namespace {

using HyperFramework::Database::FxDatabase;
using HyperFramework::Database::GameParamsDatabase;
using HyperFramework::Database::SoundsDatabase;
using HyperFramework::Factory::ObjectsFactory;

class ObjectsFactoryTest : public engine::testing::EngineTest {
protected:
    // Registration has to come before any load, because the data files name their types as text
    // and the loader can only create types it knows.
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterSceneTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAudioTypes();
        Tolvic::RegisterFoundationTypes();
        HyperFramework::RegisterFrameworkTypes();
        // The game parameters hold the game's own tuning assets by reference.
        Gorvane::Settings::RegisterSettingsTypes();
    }
    ObjectsFactory& factory() { return ObjectsFactory::Instance(); }
};

TEST_F(ObjectsFactoryTest, DatabasesLoadFromTheirPathsWithTheirValues) {
    // GetDatabase returns a common base, so the cast also checks that the kind maps to the right
    // asset: a database of another type would come back null and stop the test here.
    auto params = engine::PtrCast<GameParamsDatabase>(factory().GetDatabase(DatabaseType::GameParams));
    ASSERT_NE(params, nullptr);
    // Only relations are checked, so the numbers can be retuned freely as long as the speed stays
    // positive and the doctor's maximum stays above the minimum.
    EXPECT_GT(params->PlayerData().MaxPlayerSpeed, 0.0f);
    EXPECT_GT(params->DoctorData().MaxEscapeSpeed, params->DoctorData().MinEscapeSpeed);

    auto fx = engine::PtrCast<FxDatabase>(factory().GetDatabase(DatabaseType::FX));
    ASSERT_NE(fx, nullptr);
    // The counts are exact, here and for the three sounds below, so adding an entry to the shipped
    // data means updating this test. They are fatal assertions because the lines after them index
    // into the lists.
    ASSERT_EQ(fx->Data().size(), 1u);
    EXPECT_EQ(fx->Data()[0].FxType, FxType::Sparkle);
    ASSERT_NE(fx->Data()[0].FxGo, nullptr);
    EXPECT_NE(fx->Data()[0].FxGo->GetComponent<engine::ParticleSystem>(), nullptr);
    EXPECT_GT(fx->DelayedFx().MaxCallsDuringFrame, 0);
    EXPECT_EQ(fx->DelayedFx().FxTypes, std::vector<FxType>{FxType::Sparkle});

    auto sounds = engine::PtrCast<SoundsDatabase>(factory().GetDatabase(DatabaseType::Sounds));
    ASSERT_NE(sounds, nullptr);
    ASSERT_EQ(sounds->Data().size(), 3u);
    for (const auto& s : sounds->Data()) {
        ASSERT_NE(s.AudioClip, nullptr);
        EXPECT_GT(s.AudioClip->length(), 0.0f);
    }
    EXPECT_EQ(sounds->Data()[2].SoundType, SoundCollection::BlowM);

    // Loads each asset directly by its path constant, without the factory, and runs the data check
    // on it. An empty result means the check found nothing to report.
    for (const char* path : {HyperFramework::Settings::RESOURCEPATH_DATABASE_GAMEPARAMS,
                             HyperFramework::Settings::RESOURCEPATH_DATABASE_FX,
                             HyperFramework::Settings::RESOURCEPATH_DATABASE_SOUNDS}) {
        auto asset = engine::Resources::Load(path);
        ASSERT_NE(asset, nullptr) << path;
        EXPECT_TRUE(engine::ValidateAsset(*asset).empty()) << path;
    }
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(ObjectsFactoryTest, DatabaseIsCachedAcrossRequests) {
    auto first = factory().GetDatabase(DatabaseType::FX);
    EXPECT_EQ(factory().GetDatabase(DatabaseType::FX), first);
    // Two failed requests would also compare equal, so this rules out that the match above is just
    // null against null.
    EXPECT_NE(first, nullptr);
}

TEST_F(ObjectsFactoryTest, UnknownDatabaseKindIsAnErrorWithItsNumber) {
    // 7 is no known database kind. The request gives null and exactly one error, which carries the
    // number so the missing case can be identified.
    EXPECT_EQ(factory().GetDatabase(static_cast<DatabaseType>(7)), nullptr);
    EXPECT_TRUE(_log.Contains("Please, implement 7 database in factory"));
    EXPECT_EQ(_log.Count(engine::LogType::Error), 1);
}

TEST_F(ObjectsFactoryTest, TemplateWithoutInstanceCreatesNothing) {
    // With false the factory returns the shared prototype itself. It has a particle system, yet
    // the scene search must not find it; only the call with true adds an object to the scene, at
    // the root.
    auto prototype = factory().GetObjectFromResources("FX/Sparkle", false);
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(prototype->isPrototype());
    EXPECT_TRUE(engine::FindObjectsOfType<engine::ParticleSystem>(true).empty());

    auto instance = factory().GetObjectFromResources("FX/Sparkle", true);
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(instance->isPrototype());
    EXPECT_EQ(instance->transform().parent(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<engine::ParticleSystem>(true).size(), 1u);
}

TEST_F(ObjectsFactoryTest, MissingTemplateIsLoggedWithItsPathAndGivesNothing) {
    EXPECT_EQ(factory().GetObjectFromResources("Levels/Nowhere/LVL_0", true), nullptr);
    EXPECT_TRUE(_log.Contains("Levels/Nowhere/LVL_0"));
    // At least one, because more than one layer may log the same failed load.
    EXPECT_GE(_log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(factory().GetSOFromResource<FxDatabase>("SO/Nothing"), nullptr);
}

TEST_F(ObjectsFactoryTest, TuningAssetOfAnotherTypeIsEmpty) {
    // The file exists but holds an FxDatabase, so the result is null instead of a pointer of the
    // wrong type. Loading the same path with the right type shows that the type, not the path,
    // caused the null.
    EXPECT_EQ(factory().GetSOFromResource<GameParamsDatabase>("SO/FxDatabase"), nullptr);
    EXPECT_NE(factory().GetSOFromResource<FxDatabase>("SO/FxDatabase"), nullptr);
}

}  // namespace
