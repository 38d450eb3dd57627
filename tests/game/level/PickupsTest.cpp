/*
 * Checks that the opened state of an egg is kept in PlayerPrefs under a key per level, so opening
 * the egg of level 7 leaves that of level 8 closed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/GameTypes.h"
#include "game/level/EggsManager.h"
#include "tests/support/EngineTest.h"

namespace {

using EggsManagerTest = engine::testing::EngineTest;

TEST_F(EggsManagerTest, TheOpenedEggIsStoredPerLevel) {
    RegisterAllTypes();
    auto eggs = engine::GameObject::Create("eggs")->AddComponent<Gorvane::EggsManager>();
    eggs->Init(nullptr, 7);
    EXPECT_EQ(eggs->GetSaveStatus(), 0);
    // Init alone creates the key, before any progress is saved.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("LevelIndexOpenEgg7"));
    eggs->SaveProgress();
    EXPECT_EQ(eggs->GetSaveStatus(), 1);
    eggs->Init(nullptr, 8);
    EXPECT_EQ(eggs->GetSaveStatus(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelIndexOpenEgg7", 0), 1);
}

}  // namespace
