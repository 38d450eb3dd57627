/*
 * Drives ScenesManager through loads and unloads of four small scenes, calling Step to let the
 * work proceed and then asking which scene indices count as loaded. The fixture opens Boot through
 * the engine's own SceneManager and lets the manager bring in Arena, so the tests begin with Arena
 * tracked and Boot not. A load request returns at once, and its result says only whether it was
 * accepted; the loaded set and the callbacks are checked after further steps.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "toolkit/ToolkitEffectsTypes.h"
#include "toolkit/scenes/ScenesManager.h"

namespace scenetest {
namespace {

using engine::LoadSceneMode;
using Quarn::Scenes::ScenesManager;

// Four small scenes of our own: Boot (0), Arena (1), Shop (2), Vault (3).
class ScenesManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Quarn::RegisterToolkitEffectsTypes();
        engine::SceneManager::LoadScene(0);
        Step();
        manager = ScenesManager::Instance();
        // The index has to be set before the next steps, because the start load that runs during
        // them picks its scene from it.
        manager->onStartLoadSceneIndex = 1;
        Step(3);  // the start load of Arena
    }
    std::filesystem::path DataDir() const override {
        // Not __FILE__: a compiler cache may make it relative to the build folder.
        return std::filesystem::path(GORVANE_TEST_SOURCES) / "toolkit/scenes/data";
    }

    engine::Ptr<ScenesManager> manager;
};

TEST_F(ScenesManagerTest, StartLoadsItsSceneAndSingleLoadsReplaceTheSet) {
    EXPECT_TRUE(manager->IsSceneLoaded(1));
    EXPECT_FALSE(manager->IsSceneLoaded(0));  // the manager's own scene is not counted
    int called = 0;
    EXPECT_TRUE(manager->LoadScene(2, LoadSceneMode::Additive, [&] { ++called; }));
    Step(3);
    // The callback counter is read only after the steps, and must show one call for one load, not
    // one per step.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(manager->IsSceneLoaded(1));
    EXPECT_TRUE(manager->IsSceneLoaded(2));
    EXPECT_TRUE(manager->LoadScene(3, LoadSceneMode::Single));
    Step(3);
    // The Single load drops both Arena and Shop from the set, so the count goes from two to one.
    EXPECT_EQ(manager->LoadedScenes().size(), 1u);
    EXPECT_TRUE(manager->IsSceneLoaded(3));
    EXPECT_NE(engine::GameObject::Find("VaultMarker"), nullptr);
}

TEST_F(ScenesManagerTest, OneLoadAtATime) {
    EXPECT_TRUE(manager->LoadScene(2, LoadSceneMode::Additive));
    EXPECT_FALSE(manager->LoadScene(3, LoadSceneMode::Additive));
    EXPECT_TRUE(_log.Contains("Attempts to start load scene before current scene loaded."));
    Step(3);
    EXPECT_TRUE(manager->IsSceneLoaded(2));
    // The refused request is not queued either: after the first load has finished, Vault is still
    // absent.
    EXPECT_FALSE(manager->IsSceneLoaded(3));
}

// A refused index starts nothing and blocks nothing.
TEST_F(ScenesManagerTest, RefusedLoadReturnsFalseAndLeavesLoadsOpen) {
    EXPECT_FALSE(manager->LoadScene(42, LoadSceneMode::Additive));
    // A refusal must not leave the manager marked as loading, or the valid load below would be
    // turned away as a second one.
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_GE(_log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(manager->LoadScene(2, LoadSceneMode::Additive));
    Step(3);
    EXPECT_TRUE(manager->IsSceneLoaded(2));
    EXPECT_FALSE(manager->IsSceneLoaded(42));
}

// Two unloads in flight: each removes its own index.
TEST_F(ScenesManagerTest, EachUnloadRemovesTheSceneItUnloaded) {
    manager->LoadScene(2, LoadSceneMode::Additive);
    Step(3);
    manager->LoadScene(3, LoadSceneMode::Additive);
    Step(3);
    int done = 0;
    manager->UnloadScene(2, [&] { ++done; });
    manager->UnloadScene(3, [&] { ++done; });
    Step(3);
    // Both callbacks share one counter, so 2 means that neither unload swallowed the other's
    // completion.
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(manager->IsSceneLoaded(2));
    EXPECT_FALSE(manager->IsSceneLoaded(3));
    EXPECT_TRUE(manager->IsSceneLoaded(1));
    // The scene's objects must go as well, not just its index in the manager's set.
    EXPECT_EQ(engine::GameObject::Find("ShopMarker"), nullptr);
}

TEST_F(ScenesManagerTest, UnloadingASceneItDidNotLoadWarns) {
    manager->UnloadScene(3);
    EXPECT_TRUE(_log.Contains("Cannot unload 3, because scene not loaded."));
}

}  // namespace
}  // namespace scenetest
