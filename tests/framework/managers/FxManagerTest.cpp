/*
 * Checks how the effects manager starts, batches and removes effects. Most tests write a small
 * effect database to a temporary folder that the fixture supplies as the data directory, then
 * request effects and count the particle systems in the scene. Batched kinds are queued and
 * started at the end of the frame, after which a cooldown refuses new requests; other kinds start
 * at once. The final test runs the batching against the repository's own data.
 */
#include "framework/managers/FxManager.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/render/ParticleSystem.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using HyperFramework::Managers::FxManager;

// Effect data of its own: Sparkle batched (3 per batch, 0.5 s cooldown) or not, and a template
// that carries a sound on its root.
class FxManagerTest : public ScreensTest {
protected:
    // gtest constructs the fixture before it calls SetUp, so the folders and the template already
    // exist when the engine starts. Each temporary stream is closed at the end of its statement,
    // which puts the whole file on disk.
    FxManagerTest() {
        std::filesystem::create_directories(_data.path() / "resources" / "SO");
        std::filesystem::create_directories(_data.path() / "resources" / "FX");
        std::ofstream(_data.path() / "resources" / "FX" / "Sparkle.json") << R"({
          "name": "Sparkle",
          "components": [{ "type": "ParticleSystem" }, { "type": "AudioSource" }]
        })";
    }
    // Has to be called before the manager first loads its data. A test that leaves it out runs
    // without a database, as the missing-database test does on purpose. The flag decides whether
    // Sparkle is listed among the batched kinds.
    void Database(bool delayed) {
        std::ofstream(_data.path() / "resources" / "SO" / "FxDatabase.json")
            << R"({ "type": "HyperFramework::Database::FxDatabase", "fields": {
                 "_data": [{ "FxGo": "FX/Sparkle", "FxType": "Sparkle" }],
                 "_fx_delayed": { "Delay": 0.5, "MaxCallsDuringFrame": 3, "FxTypes": )"
            << (delayed ? R"(["Sparkle"])" : "[]") << "} } }";
    }
    std::filesystem::path DataDir() const override { return _data.path(); }
    static std::size_t Effects() { return engine::FindObjectsOfType<engine::ParticleSystem>().size(); }

    engine::testing::TempDir _data;
};

TEST_F(FxManagerTest, TenDelayedRequestsStartThreeAtTheEndOfTheFrame) {
    Database(true);
    auto fx = FxManager::Instance();
    fx->Init();
    EXPECT_TRUE(_log.Contains("..FX LOADING DATA"));
    EXPECT_TRUE(_log.Contains("(FX DONE)"));
    // All ten requests only fill the queue; nothing is in the scene until the frame ends.
    for (int i = 0; i < 10; ++i)
        fx->ShowFx(FxType::Sparkle, engine::Vector3(static_cast<float>(i), 0, 0));
    EXPECT_EQ(Effects(), 0u);
    EXPECT_EQ(fx->QueuedCount(), 10u);
    Step();
    EXPECT_EQ(Effects(), 3u);
    EXPECT_EQ(fx->QueuedCount(), 0u);  // the other seven are dropped, not carried over

    // Refused during the cooldown, taken again after it.
    Wait(0.4f);
    fx->ShowFx(FxType::Sparkle, engine::Vector3(0, 0, 0));
    EXPECT_EQ(fx->QueuedCount(), 0u);
    // 0.4 s is inside the cooldown of 0.5 s, and 0.4 + 0.15 = 0.55 s is past it.
    Wait(0.15f);
    fx->ShowFx(FxType::Sparkle, engine::Vector3(0, 0, 0));
    EXPECT_EQ(fx->QueuedCount(), 1u);
}

TEST_F(FxManagerTest, TheThreeStartedAreARandomChoice) {
    Database(true);
    auto fx = FxManager::Instance();
    std::set<float> chosen;
    // Each request has its own x, so the positions tell which three were picked. A fixed choice
    // would leave just 3 different values after eight rounds, while the odds of a random one doing
    // so are negligible.
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 10; ++i)
            fx->ShowFx(FxType::Sparkle, engine::Vector3(static_cast<float>(i), 0, 0));
        Step();
        for (const auto& p : engine::FindObjectsOfType<engine::ParticleSystem>())
            chosen.insert(p->transform().position().x);
        // Longer than the 3 s an effect lives, so the next search finds only the effects of its
        // own round.
        Wait(3.1f);  // effects gone, cooldown over
    }
    EXPECT_GT(chosen.size(), 3u);
}

TEST_F(FxManagerTest, AKindThatIsNotDelayedStartsAtOnceWithoutItsSoundAndGoesAfterThreeSeconds) {
    Database(false);
    auto fx = FxManager::Instance();  // not initialised: loads on first use
    EXPECT_FALSE(fx->HasCollection());
    fx->ShowFx(FxType::Sparkle, engine::Vector3(1, 2, 3));
    EXPECT_TRUE(fx->HasCollection());
    auto effects = engine::FindObjectsOfType<engine::ParticleSystem>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->transform().position(), engine::Vector3(1, 2, 3));
    Step();
    // The template carries an audio source, but after one frame the started effect no longer has
    // it.
    EXPECT_FALSE(effects[0]->GetComponent<engine::AudioSource>());
    Wait(2.9f);
    EXPECT_TRUE(effects[0]);
    // Together with the 2.9 s before it this passes 3 s, and the pointer turns false because the
    // object has been destroyed.
    Wait(0.2f);
    EXPECT_FALSE(effects[0]);
}

TEST_F(FxManagerTest, AMissingDatabaseIsAnErrorAndAnEmptyCollection) {
    auto fx = FxManager::Instance();
    fx->Init();
    EXPECT_TRUE(_log.Contains("FxManager: no effect database at 'SO/FxDatabase', no effects will play"));
    // A failed load still leaves a collection, only an empty one, so later requests find no effect
    // and quietly start nothing.
    EXPECT_TRUE(fx->HasCollection());
    fx->ShowFx(FxType::Sparkle, engine::Vector3(0, 0, 0));
    fx->ShowFx(FxType::None, engine::Vector3(0, 0, 0));
    Step();
    EXPECT_EQ(Effects(), 0u);
}

// The repository's own database loads and batches.
class FxManagerRepositoryDataTest : public ScreensTest {};

// Unlike the tests above, this one keeps the base fixture's data directory. It ties the shipped
// settings to a batch of 3, so changing that number in the data means changing it here.
TEST_F(FxManagerRepositoryDataTest, TheShippedDatabaseBatchesSparkles) {
    auto fx = FxManager::Instance();
    fx->Init();
    for (int i = 0; i < 10; ++i)
        fx->ShowFx(FxType::Sparkle, engine::Vector3(0, 0, 0));
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<engine::ParticleSystem>().size(), 3u);
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace screens_test
