/*
 * Forwards the win screens' reward calls to a replaceable backend. Each forwarding method goes
 * through Current(), which picks the backend given to SetBackend or else the built-in one. The
 * built-in one looks the economy up anew on each call and keeps no pointer to it, so an absent
 * economy costs a warning and a zero, an empty list or a skipped action. CallOnNextLevel differs:
 * it goes to the event hub and needs no economy.
 */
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
    // A result of 0 can mean an empty tally or no economy; the warning tells them apart.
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
    // Two lookups can come back empty here, the economy and its grid tokens, and each has its own
    // warning, so the log shows which one it was.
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
    void UpdatePlayerBank() override {
        if (auto economy = Economy("UpdatePlayerBank")) economy->UpdatePlayerBank();
    }
    // The empty vector lets a caller loop over the result without a check of its own.
    std::vector<engine::Ptr<Merge::GridToken>> GetGridTokens() override {
        auto economy = Economy("GetGridTokens");
        return economy ? economy->GetGridTokens() : std::vector<engine::Ptr<Merge::GridToken>>{};
    }
    std::vector<engine::Ptr<Merge::BodyItem>> GetBodyItems() override {
        auto economy = Economy("GetBodyItems");
        return economy ? economy->GetBodyItems() : std::vector<engine::Ptr<Merge::BodyItem>>{};
    }

private:
    // `call` serves the log text only. The result may be null, and the methods above test it
    // before use.
    static engine::Ptr<GameEconomy> Economy(const char* call) {
        auto economy = GameEconomy::Instance();
        if (!economy) engine::Debug::LogWarning("LevelWinnings: there is no economy, {0} skipped", call);
        return economy;
    }
};

// Created on first use and kept until the program ends; it has no state, so one object serves all
// calls. Inside the class above, the name Economy means the static lookup instead.
EconomyBackend& Economy() {
    static EconomyBackend backend;
    return backend;
}

// Not owned, so a replacement has to stay alive until SetBackend is given another one or nullptr.
LevelWinnings::Backend* s_backend = nullptr;

// Evaluated on each call, so a changed backend takes effect with the next one.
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
void LevelWinnings::UpdatePlayerBank() {
    Current().UpdatePlayerBank();
}
std::vector<engine::Ptr<Merge::GridToken>> LevelWinnings::GetGridTokens() {
    return Current().GetGridTokens();
}
std::vector<engine::Ptr<Merge::BodyItem>> LevelWinnings::GetBodyItems() {
    return Current().GetBodyItems();
}
void LevelWinnings::SetBackend(Backend* backend) {
    s_backend = backend;
}

}  // namespace Gorvane::UI
