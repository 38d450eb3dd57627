/*
 * Fades cell number labels in and out, places them by mapping a cell's x and z onto the canvas
 * plane, and copies new ones from a template under the canvas.
 */
#include "game/lobby/CellUiIndicator.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/lobby/Cell.h"

namespace Gorvane::Merge {

void CellUiIndicator::Show(int number) {
    if (_indexText) {
        _indexText->SetText(std::to_string(number));
        engine::TweenFade(*_indexText, 1.0f, kFadeSeconds);
    }
    if (_image) engine::TweenFade(*_image, 1.0f, kFadeSeconds);
}

void CellUiIndicator::Hide() {
    if (_indexText) engine::TweenFade(*_indexText, 0.0f, kFadeSeconds);
    if (_image) engine::TweenFade(*_image, 0.0f, kFadeSeconds);
}

void CellUiIndicator::SetCell(const Cell& cell) {
    const engine::Vector3& p = cell.transform().localPosition();
    // The cell's z becomes a negative y: a cell at x 2, z 1 puts its label at (1.7, -1.3, 0).
    transform().SetLocalPosition({p.x - 0.3f, -0.3f - p.z, 0.0f});
}

engine::Ptr<CellUiIndicator> MergeUiWorld::GetIndicator() {
    if (!_originCellIndicator) return nullptr;
    return engine::Instantiate(_originCellIndicator, engine::Ptr<engine::Transform>(&transform()));
}

}  // namespace Gorvane::Merge
