#include "game/ui/LevelWinnings.h"

#include "engine/core/Debug.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::UI {

namespace {

// The running economy and UI hub; a missing economy is one warning per call and an empty result.
class EconomyBackend final : public LevelWinnings::Backend {
public:
    float LevelCoins() override {
        auto economy = Economy("GetLevelCoins");
        return economy ? economy->GetLevelCoins() : 0.0f;
    }
    float SkipDelay() override {
        auto economy = Economy("Delay");
        return economy ? economy->Delay : 0.0f;
    }
    void SavePlayerKeys() override {
        if (auto economy = Economy("SavePlayerKeys")) economy->SavePlayerKeys();
    }
    void ClearLevelCoins() override {
        if (auto economy = Economy("ClearLevelCoins")) economy->ClearLevelCoins();
    }
    void AddTempToTokens() override {
        auto economy = Economy("AddTempToTokens");
        if (!economy) return;
        if (auto tokens = economy->GridTokens())
            tokens->AddTempToTokens();
        else
            engine::Debug::LogWarning(
                "LevelWinnings: the economy has no grid tokens, AddTempToTokens skipped");
    }
    void AddCoins(float count, bool update, bool save) override {
        if (auto economy = Economy("AddCoins")) economy->AddCoins(count, update, save);
    }
    void CallOnNextLevel() override { UIEventServices::CallOnNextLevel(); }

private:
    static engine::Ptr<GameEconomy> Economy(const char* call) {
        auto economy = GameEconomy::Instance();
        if (!economy) engine::Debug::LogWarning("LevelWinnings: there is no economy, {0} skipped", call);
        return economy;
    }
};

EconomyBackend& Economy() {
    static EconomyBackend backend;
    return backend;
}

LevelWinnings::Backend* s_backend = nullptr;

LevelWinnings::Backend& Current() {
    return s_backend ? *s_backend : Economy();
}

}  // namespace

float LevelWinnings::LevelCoins() {
    return Current().LevelCoins();
}
float LevelWinnings::SkipDelay() {
    return Current().SkipDelay();
}
void LevelWinnings::SavePlayerKeys() {
    Current().SavePlayerKeys();
}
void LevelWinnings::ClearLevelCoins() {
    Current().ClearLevelCoins();
}
void LevelWinnings::AddTempToTokens() {
    Current().AddTempToTokens();
}
void LevelWinnings::AddCoins(float count, bool update, bool save) {
    Current().AddCoins(count, update, save);
}
void LevelWinnings::CallOnNextLevel() {
    Current().CallOnNextLevel();
}
void LevelWinnings::SetBackend(Backend* backend) {
    s_backend = backend;
}

}  // namespace Gorvane::UI
