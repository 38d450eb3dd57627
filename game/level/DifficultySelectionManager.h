#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/level/DifficultyType.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

namespace Gorvane {

class DifficultySelectionData;
class DifficultySelector;

// The choice of difficulty between rooms, from a configured level on. Automatic mode (stored
// "DifficultySelection" = 1) opens the screen 1 s after each completed room but the last; manual mode
// arms the level's difficulty triggers instead. While the screen is open the hero cannot move.
class DifficultySelectionManager : public engine::Behaviour {
public:
    static constexpr const char* kModeKey = "DifficultySelection";
    static constexpr float kAutoOpenDelay = 1.0f;
    static constexpr float kFadeDuration = 0.5f;
    static constexpr float kBlackoutAlpha = 0.8f;
    static constexpr float kButtonInterval = 0.1f;
    static constexpr float kCloseDelay = 0.5f;

    static engine::Ptr<DifficultySelectionManager> Instance() { return _instance; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnChunckCompleted();
    void CreateSelectors(const std::vector<DifficultyType>& types);
    // Opens the screen with the buttons made by CreateSelectors; a screen without any is not opened.
    void Show();
    // One choice per opening; taps after the first are ignored until the screen opens again.
    void OnSelectDifficulty(DifficultyType type);
    // The stored mode: 1 automatic (created so when missing), 0 manual.
    int GetSave() const;
    void UnpinDebbuger();

    void SetLevelManager(engine::Ptr<Level::LevelManager> levelManager) { _levelManager = levelManager; }
    const engine::Ptr<Level::LevelManager>& LevelManager() const { return _levelManager; }
    int CurrentDifficultyIndex() const { return _currentDifficultyIndex; }
    bool Activate() const { return _activate; }
    void SetActivate(bool activate) { _activate = activate; }
    bool Ignore() const { return _ignore; }
    bool IsAuto() const { return _isAuto; }
    bool IsOpen() const { return _isOpen; }
    const std::vector<engine::Ptr<DifficultySelector>>& CurrentSelectors() const { return _currentSelectors; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
        v("_originSelector", _originSelector);
        v("_groupSelectors", _groupSelectors);
        v("_content", _content);
        v("_blackout", _blackout);
        v("_caption", _caption);
        v("_description", _description);
    }

private:
    engine::Ptr<DifficultySelector> GetSelector();
    // False when a listener destroyed this manager.
    bool BlockMovement(bool block);
    // Ends a close at once: the buttons leave the row and the screen is switched off.
    void FinishClose();
    engine::Routine ShowAfter(float seconds);
    engine::Routine ShowButtonsOneByOne();
    engine::Routine CloseAfter(float seconds, engine::Ptr<DifficultySelector> chosen);
    // Fades the captions and the blackout; `done` follows the blackout's fade.
    void FadeScreen(float captions, float blackout, std::function<void()> done);
    void SetScreenAlpha(float alpha);

    static inline engine::Ptr<DifficultySelectionManager> _instance;

    engine::Ptr<DifficultySelectionData> _data;
    engine::Ptr<DifficultySelector> _originSelector;
    engine::Ptr<engine::Transform> _groupSelectors;
    engine::Ptr<engine::GameObject> _content;
    engine::Ptr<engine::Image> _blackout;
    engine::Ptr<engine::Text> _caption;
    engine::Ptr<engine::Text> _description;
    std::vector<engine::Ptr<DifficultySelector>> _selectors;
    std::vector<engine::Ptr<DifficultySelector>> _currentSelectors;
    engine::Ptr<Level::LevelManager> _levelManager;
    bool _ignore = true;
    bool _isAuto = false;
    int _stateAutoIndex = 0;
    std::vector<int> options;
    int _currentDifficultyIndex = 0;
    bool _activate = false;
    bool _isOpen = false;
    bool _closing = false;
    bool _movementBlocked = false;
    engine::RoutineHandle _showing;
    engine::RoutineHandle _close;
};

}  // namespace Gorvane
