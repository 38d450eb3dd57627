#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/routine/Routine.h"
#include "game/lobby/GridType.h"

namespace engine {
class Image;
class Toggle;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

class GridProgressBar;
class MergeGrid;
class MergeGridStateManager;
class SwitchManager;
class SwitcherNotification;

// One toggle of the grid switcher row: the grid's icon, its token progress while locked, and a badge
// when something waits in the grid. Turning it on shows its grid. Stores "NewItemsState" plus the
// grid's name: 1 while the badge announces won items, 0 once the grid was shown.
class GidsSwitcher : public engine::Behaviour {
public:
    static constexpr const char* kNewItemsStateKey = "NewItemsState";
    static constexpr float kActivateSeconds = 0.2f;
    static constexpr float kDeactivateSeconds = 0.4f;
    static constexpr float kLockSeconds = 0.5f;
    static constexpr float kSwitchSeconds = 0.51f;

    void OnDestroy() override;

    void Init(SwitchManager& manager, MergeGrid& grid);
    void Activate();
    void Diactivate();
    // Turns the toggle on (which shows the grid).
    void IsOn();
    // Not pressable for a moment, or for good while kept locked (`IsLock`).
    void Lock();
    void Unlock();
    // Every other switcher is kept locked.
    void LockOther();
    void OnNewItems();
    // `action` runs once, at the toggle's next change.
    void SetTutorialAction(std::function<void()> action);
    void OnStartSwitch();
    void OnEndSwitch();

    GridType Type() const { return _type; }
    bool IsActive() const { return _isActive; }
    engine::Ptr<SwitcherNotification> Notification() const { return _notification; }
    engine::Ptr<engine::Transform> TutorialPivot() const { return _tutorialPivot; }
    engine::Ptr<engine::Toggle> Toggle() const { return _toggle; }
    engine::Ptr<GridProgressBar> ProgressBar() const { return _progressBar; }
    bool IsLock() const { return _lock; }
    void SetIsLock(bool lock) { _lock = lock; }
    int NewItemsState() const { return _newItemsState; }

    template <class V>
    void Fields(V& v) {
        v("_toggle", _toggle);
        v("_background", _background);
        v("_icon", _icon);
        v("_activeColor", _activeColor);
        v("_diactiveColor", _diactiveColor);
        v("_notification", _notification);
        v("_tutorialPivot", _tutorialPivot);
        v("_progressBar", _progressBar);
        v("_ignoreOnSwitch", _ignoreOnSwitch);
    }

private:
    void OnValueChanged(bool on);
    bool IsGridLocked() const;
    engine::Routine UnlockAfter(float seconds);
    engine::Routine EndSwitchAfter(float seconds);
    void Pose(float backgroundY, float iconY, float iconScale, const engine::Color& color,
              float seconds) const;

    engine::Ptr<engine::Toggle> _toggle;
    engine::Ptr<engine::Image> _background;
    engine::Ptr<engine::Image> _icon;
    engine::Color _activeColor = engine::Color::White();
    engine::Color _diactiveColor = engine::Color::White();
    engine::Ptr<SwitcherNotification> _notification;
    engine::Ptr<engine::Transform> _tutorialPivot;
    engine::Ptr<GridProgressBar> _progressBar;
    engine::Ptr<SwitchManager> _switchManager;
    GridType _type = GridType::Monster;
    bool _isActive = false;
    engine::Ptr<MergeGrid> _grid;
    engine::Ptr<MergeGridStateManager> _gridStateManager;
    int _newItemsState = 0;
    bool _lock = false;
    bool _isSwitch = false;
    bool _ignoreOnSwitch = false;
    bool _listening = false;
    std::function<void()> _tutorialAction;
    engine::RoutineHandle _unlock{};
};

}  // namespace Gorvane::Merge
