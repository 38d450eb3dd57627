#pragma once
// The whole game booted from its start scene on a fixed clock, with the bot at the controls.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/autoplay/AutoplayBot.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/playerdata/ProfManager.h"
#include "game/GameTypes.h"
#include "game/services/TessikApp.h"
#include "tests/support/EngineTest.h"

namespace gorvane::autoplay::testing {

class AutoplayTest : public engine::testing::EngineTest {
protected:
    static constexpr int kLobbyScene = 2;
    // As long as the bot itself gives a level and the lobby after it, so that a stuck run ends in the
    // bot's own line saying what it waited for, not in a cut-off.
    static constexpr int kFramesPerLevel =
        static_cast<int>(60 * (AutoplayBot::kLevelLimit + AutoplayBot::kIdleLimit));

    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
    }

    static HyperFramework::PlayerData::ProfManager& Profile() {
        return HyperFramework::PlayerData::ProfManager::Instance();
    }

    // The player's remote configuration file, as a tester would drop it in the data folder.
    void WriteRemoteConfig(const std::string& json) {
        std::ofstream(_persistent.path() / "remote_config.json") << json;
    }

    // Boots and lets the bot play until it stops; false when it ran out of frames first.
    bool Play(AutoplayBot& bot, int levels) {
        Profile().Initialize();
        TessikApp::init();
        engine::SceneManager::LoadScene(0);
        for (int frame = 0; frame < kFramesPerLevel * levels && !bot.Finished(); ++frame) {
            bot.BeforeFrame();
            Step();
        }
        return bot.Finished();
    }

    std::vector<std::string> LevelLines() const {
        std::vector<std::string> out;
        for (const auto& e : _log.entries())
            if (e.condition.starts_with("autoplay: level ")) out.push_back(e.condition);
        return out;
    }
};

}  // namespace gorvane::autoplay::testing
