#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class TextRenderer;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

// An item's level label: shows the level and slides between its own place on the item and the anchor
// of the cell or slot holding the item.
class ItemIndicator : public engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.1f;

    // Shows `level` and remembers the label's local pose as its own place.
    void Init(int level);
    // Slides to the anchor's world position and rotation and takes its scale.
    void SetAnchor(const engine::Transform& anchor);
    // Slides back to its own place on the item.
    void ResetAnchor();

    engine::Ptr<engine::TextRenderer> LevelText() const { return _levelText; }

    template <class V>
    void Fields(V& v) {
        v("_levelText", _levelText);
    }

private:
    engine::Ptr<engine::TextRenderer> _levelText;
    engine::Vector3 _startPosition{0, 0, 0};
    engine::Vector3 _startRotation{0, 0, 0};
    engine::Vector3 _startScale{1, 1, 1};
};

}  // namespace Gorvane::Merge
