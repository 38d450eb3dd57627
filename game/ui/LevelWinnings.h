#pragma once
// The win screens' and the reward panel's one door to the economy and the UI event hub: the level
// coin tally, the key store, the token commit, the level's loot and the next-level announcement. The
// built-in backend is GameEconomy.Instance and UIEventServices; tests put a recording backend in its place.
#include <vector>

#include "engine/core/Ptr.h"
#include "game/services/ServicesForward.h"

namespace Gorvane::UI {

class LevelWinnings {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual float LevelCoins() = 0;      // GameEconomy.Instance.GetLevelCoins()
        virtual float SkipDelay() = 0;       // GameEconomy.Instance.Delay
        virtual void SavePlayerKeys() = 0;   // GameEconomy.Instance.SavePlayerKeys()
        virtual void ClearLevelCoins() = 0;  // GameEconomy.Instance.ClearLevelCoins()
        virtual void AddTempToTokens() = 0;  // GameEconomy.Instance.GridTokens.AddTempToTokens()
        virtual void AddCoins(float count, bool update, bool save) = 0;  // GameEconomy.Instance.AddCoins
        virtual void CallOnNextLevel() = 0;                              // UIEventServices.CallOnNextLevel()
        virtual void UpdatePlayerBank() = 0;  // GameEconomy.Instance.UpdatePlayerBank()
        // GameEconomy.Instance.GetGridTokens() / GetBodyItems(): taking them empties the economy's lists.
        virtual std::vector<engine::Ptr<Merge::GridToken>> GetGridTokens() = 0;
        virtual std::vector<engine::Ptr<Merge::BodyItem>> GetBodyItems() = 0;
    };

    static float LevelCoins();
    static float SkipDelay();
    static void SavePlayerKeys();
    static void ClearLevelCoins();
    static void AddTempToTokens();
    static void AddCoins(float count, bool update, bool save);
    static void CallOnNextLevel();
    static void UpdatePlayerBank();
    static std::vector<engine::Ptr<Merge::GridToken>> GetGridTokens();
    static std::vector<engine::Ptr<Merge::BodyItem>> GetBodyItems();

    // Not owned; nullptr restores the built-in backend.
    static void SetBackend(Backend* backend);
};

}  // namespace Gorvane::UI
