#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Gorvane::Merge {

class Cell;

// The lock over a cell with a reward behind it: the purchase progress while locked, then a button
// (or, without a press, at once) that opens the cell.
class LockItem : public engine::Behaviour {
public:
    static constexpr float kFillSeconds = 0.25f;

    void Awake() override;
    void OnDestroy() override;

    void Init(Cell& cell) { _cell = engine::Ptr<Cell>(&cell); }
    // "current/target" with the bar filling to that share.
    void UpdateView(int current, int target);
    void ShowProgressBar();
    void HideProgressBar();
    // The reward may be taken: with a press when the lock waits for one, else at once.
    void ReadyToOpen();

    bool UseClick() const { return _useClick; }
    void SetUseClick(bool useClick) { _useClick = useClick; }
    bool IsReady() const { return _ready; }
    engine::Ptr<Cell> GetCell() const { return _cell; }

    template <class V>
    void Fields(V& v) {
        v("_progressBar", _progressBar);
        v("_progressLine", _progressLine);
        v("_progressText", _progressText);
        v("_button", _button);
        v("_lockImage", _lockImage);
        v("_useClick", _useClick);
        v("_cell", _cell);
    }

private:
    void OnPress();
    void Open();

    engine::Ptr<engine::GameObject> _progressBar;
    engine::Ptr<engine::Image> _progressLine;
    engine::Ptr<engine::Text> _progressText;
    engine::Ptr<engine::Button> _button;
    engine::Ptr<engine::Image> _lockImage;
    bool _useClick = false;
    engine::Ptr<Cell> _cell;
    bool _ready = false;
};

}  // namespace Gorvane::Merge
