#pragma once
// The win screens' and the reward panel's one door to the economy and the UI event hub: the level
// coin tally, the key store, the token commit and the next-level announcement. The built-in backend
// is GameEconomy.Instance and UIEventServices; tests put a recording backend in its place.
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
    };

    static float LevelCoins();
    static float SkipDelay();
    static void SavePlayerKeys();
    static void ClearLevelCoins();
    static void AddTempToTokens();
    static void AddCoins(float count, bool update, bool save);
    static void CallOnNextLevel();

    // Not owned; nullptr restores the built-in backend.
    static void SetBackend(Backend* backend);
};

}  // namespace Gorvane::UI
