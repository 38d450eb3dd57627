/*
 * Checks what a scene unload does to event subscriptions on the global aggregator and on hubs.
 * SetUp loads scene 0 and then scene 1 on top of it; a test subscribes, unloads scene 1 through
 * UnloadExtra, raises a Note and counts what was heard. The subscribers outlive the unloaded
 * scene, so a lost subscription comes from the clean-up and not from a dead owner.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/events/EventAggregator.h"
#include "toolkit/events/LESAggregator.h"

namespace Quarn::Events {
namespace {

struct Note {
    int n = 0;
};

// Real scene loads and unloads on a two-scene build list.
class SceneUnloadTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterToolkitTypes();
        // The aggregator is static, so listeners from an earlier test are cleared before the flag
        // is set.
        EventAggregator::ForceClean();
        EventAggregator::SetForceCleanOnSceneUnloaded(true);
        engine::SceneManager::LoadScene(0);
        Step();
        engine::SceneManager::LoadScene(1, engine::LoadSceneMode::Additive);
        Step();
    }
    void TearDown() override {
        EventAggregator::ForceClean();
        EngineTest::TearDown();
    }
    std::filesystem::path DataDir() const override {
        return std::filesystem::path(GORVANE_TEST_FIXTURES).parent_path() / "toolkit" / "data";
    }
    void UnloadExtra() {
        auto op = engine::SceneManager::UnloadSceneAsync(1);
        ASSERT_NE(op, nullptr);
        // The unload is asynchronous; ten frames bound the wait so that a stuck operation fails
        // instead of hanging.
        for (int i = 0; i < 10 && !op->isDone(); ++i)
            Step();
        ASSERT_TRUE(op->isDone());
    }
};

TEST_F(SceneUnloadTest, AnAdditiveUnloadDropsEveryBusSubscription) {
    auto keeper = engine::GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    int heard = 0;
    EventAggregator::AddListener<Note>(keeper, [&heard](const Note&) { ++heard; });
    EventAggregator::Invoke(Note{});
    UnloadExtra();
    EventAggregator::Invoke(Note{});
    EXPECT_EQ(heard, 1);
}

TEST_F(SceneUnloadTest, HubsKeepCodeListenersUnlessAskedToDropThem) {
    auto keeper = engine::GameObject::Find("Keeper");
    auto keepHub = keeper->AddComponent<LESAggregator>();
    auto dropObj = engine::GameObject::Create("Dropper");
    auto dropHub = dropObj->AddComponent<LESAggregator>();
    dropHub->SetAutoCleanCodeEventsOnSceneUnloaded(true);
    int kept = 0, dropped = 0;
    // Both listeners share one owner that outlives the unload, which leaves the hub's flag as the
    // difference between them.
    auto token = std::make_shared<int>(0);
    keepHub->AddListener<Note>(token, [&kept](const Note&) { ++kept; });
    dropHub->AddListener<Note>(token, [&dropped](const Note&) { ++dropped; });
    UnloadExtra();
    keepHub->Invoke(Note{});
    dropHub->Invoke(Note{});
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

}  // namespace
}  // namespace Quarn::Events
