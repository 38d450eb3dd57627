#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Button;
}

namespace Gorvane::Merge {

class Cell;

// A button over a cell with a present; a press does nothing yet (the present opens through its lock).
class PresentItem : public engine::Behaviour {
public:
    void Init(Cell& cell) { _cell = engine::Ptr<Cell>(&cell); }
    void OnClick() {}

    engine::Ptr<Cell> GetCell() const { return _cell; }

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
        v("_cell", _cell);
    }

private:
    engine::Ptr<engine::Button> _button;
    engine::Ptr<Cell> _cell;
};

}  // namespace Gorvane::Merge
