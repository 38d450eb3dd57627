#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Gorvane::Merge {

class Cell;

// A cell's number label on the grid's world canvas.
class CellUiIndicator : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.35f;

    void Show(int number);
    void Hide();
    // Sits at the cell's corner, in the canvas plane.
    void SetCell(const Cell& cell);

    template <class V>
    void Fields(V& v) {
        v("_image", _image);
        v("_indexText", _indexText);
    }

private:
    engine::Ptr<engine::Image> _image;
    engine::Ptr<engine::Text> _indexText;
};

// The grids' world canvas; makes cell number labels from its template.
class MergeUiWorld : public engine::Behaviour {
public:
    engine::Ptr<CellUiIndicator> GetIndicator();

    template <class V>
    void Fields(V& v) {
        v("_originCellIndicator", _originCellIndicator);
    }

private:
    engine::Ptr<CellUiIndicator> _originCellIndicator;
};

}  // namespace Gorvane::Merge
