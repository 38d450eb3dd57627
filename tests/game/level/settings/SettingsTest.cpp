/*
 * Loads the game scene and checks that the tuning its managers hand out came from assets and not
 * from defaults. GameParameters leads to the database and the tentacle presets, UniqueDataManager
 * to the unique enemy data, and the fixture's log shows whether loading reported problems. A
 * second fixture swaps the data folder to see what a missing asset does. The last test needs no
 * tuning: it sends a body into a trigger and collects the damage events that reach its hub.
 */
#include <memory>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "framework/database/GameParamsDatabase.h"
#include "game/hero/PlayerHero.h"
#include "game/level/settings/FieldOfViewsettings.h"
#include "game/level/settings/GameParameters.h"
#include "game/level/settings/TentaclesData.h"
#include "game/level/settings/TestEvent.h"
#include "game/level/settings/TestPlayer.h"
#include "game/level/settings/UniqueDataManager.h"
#include "game/level/settings/UniqueEnemyData.h"
#include "tests/game/hero/UnitFixture.h"
#include "toolkit/events/LESAggregator.h"

namespace settings_test {
namespace {

using Gorvane::Settings::FieldOfViewsettings;
using Gorvane::Settings::GameParameters;
using Gorvane::Settings::TentaclesData;
using Gorvane::Settings::TentacleState;

using SettingsTest = hero_test::UnitTest;

TEST_F(SettingsTest, TheGameSceneHoldsTheHeroAndTheGameTuning) {
    engine::SceneManager::LoadScene(1);
    Step(2);
    EXPECT_TRUE(engine::FindObjectOfType<Gorvane::Unit::MainHero::PlayerHero>());

    const auto parameters = GameParameters::Instance();
    ASSERT_EQ(parameters, engine::FindObjectOfType<GameParameters>());  // the scene's, not a new one
    ASSERT_TRUE(parameters->Database());
    EXPECT_GT(parameters->Database()->PlayerData().MaxPlayerSpeed, 0);
    const auto fov = engine::PtrCast<FieldOfViewsettings>(parameters->Database()->FieldOfViewData());
    ASSERT_TRUE(fov);
    EXPECT_GT(fov->ViewRadius(), 0);
    // A default-constructed object holds the colour as it is before any loading, so a different
    // value shows that the asset set it.
    EXPECT_NE(fov->DangerousСolor(), FieldOfViewsettings().DangerousСolor());  // read under its Cyrillic key

    ASSERT_TRUE(parameters->TentaclesData());
    const auto& presets = parameters->TentaclesData()->TentacleData();
    // Stops the test on a wrong size, since presets[1] and presets[5] are indexed below without a
    // check.
    ASSERT_EQ(presets.size(), 8u);
    for (std::size_t i = 0; i < presets.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(presets[i].State), i);  // in state order
    EXPECT_EQ(presets[1].State, TentacleState::Target);
    EXPECT_GT(presets[5].TailSetting.LengthMultiplier, 1);

    const auto unique = Gorvane::UniqueDataManager::Instance();
    ASSERT_TRUE(unique && unique->UniqueEnemyData());
    EXPECT_TRUE(unique->UniqueEnemyData()->Fx());
    EXPECT_EQ(_log.Problems(), 0);
}

// A data folder without the tentacle presets.
class MissingTuningTest : public SettingsTest {
protected:
    std::filesystem::path DataDir() const override { return FixturesDir() / "scene"; }
};

TEST_F(MissingTuningTest, AMissingTentacleAssetLeavesItsSlotEmpty) {
    const auto parameters = GameParameters::Instance();
    EXPECT_FALSE(parameters->TentaclesData());
    // The log must name the asset's path, so the empty slot is reported and not silent.
    EXPECT_TRUE(_log.Contains(GameParameters::kTentaclesDataPath));
}

TEST_F(SettingsTest, ATestEventHurtsWhatEntersWithAHub) {
    auto trigger = engine::GameObject::Create("TestEvent");
    trigger->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    trigger->AddComponent<TestEvent>();

    auto player = engine::GameObject::Create("TestPlayer");
    player->transform().SetPosition({0, 5, 0});
    auto body = player->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    player->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto hub = player->AddComponent<Quarn::Events::LESAggregator>();
    player->AddComponent<TestPlayer>();
    std::vector<float> hits;
    auto token = std::make_shared<int>();
    hub->AddListener<TestPlayer::EventsData>(
        token, [&](const TestPlayer::EventsData& e) { hits.push_back(e.Damage); });

    // With gravity off the body moves down at a steady 5 units a second from y = 5, so its centre
    // is level with the trigger's after 1 second. The 1.5 second wait leaves room for the entry,
    // and a list holding a single 50 means one hit, not one for each frame of overlap.
    body->SetVelocity({0, -5, 0});
    Wait(1.5f);
    EXPECT_EQ(hits, std::vector<float>{50});
}

}  // namespace
}  // namespace settings_test
