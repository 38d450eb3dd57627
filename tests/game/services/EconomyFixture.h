#pragma once
// An engine with the economy made from its template, the profile loaded and the UI hub's balance
// announcements recorded.
#include <utility>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/playerdata/ProfManager.h"
#include "game/services/GameEconomy.h"
#include "game/services/ServicesTypes.h"
#include "game/ui/UIEventServices.h"
#include "tests/support/EngineTest.h"

namespace gorvane::testing {

class EconomyTest : public engine::testing::EngineTest {
protected:
    using Announcement = std::pair<float, ResourceType>;

    void SetUp() override {
        EngineTest::SetUp();
        StartRun();
    }
    void TearDown() override {
        Gorvane::UI::UIEventServices::OnUpdateBalance -= _recorder;
        EngineTest::TearDown();
    }

    // Boots the services as a run does: types, profile, the economy and its first frame.
    void StartRun() {
        Gorvane::RegisterServicesTypes();
        HyperFramework::PlayerData::ProfManager::Instance().Initialize();
        Gorvane::UI::UIEventServices::OnUpdateBalance -= _recorder;
        Gorvane::UI::UIEventServices::OnUpdateBalance += _recorder;
        economy = Gorvane::GameEconomy::Instance();
        Step();
    }

    // Ends the run (stored settings written) and starts a new one on the same player files.
    void Restart() {
        Step();
        engine::PlayerPrefs::Save();
        _engine.reset();
        engine::EngineConfig cfg;
        cfg.dataDir = DataDir();
        cfg.persistentDir = _persistent.path();
        _engine = std::make_unique<engine::Engine>(cfg);
        engine::RegisterSceneTypes();
        announced.clear();
        StartRun();
    }

    Gorvane::GameEconomy& eco() { return *economy; }

    engine::Ptr<Gorvane::GameEconomy> economy;
    std::vector<Announcement> announced;

private:
    engine::Delegate<void(float, ResourceType)> _recorder{
        [this](float value, ResourceType type) { announced.emplace_back(value, type); }};
};

}  // namespace gorvane::testing
