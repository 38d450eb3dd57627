#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
}  // namespace engine

namespace Gorvane::UI::Compass {

// The arrow at the screen's edge that points to the next room: it grows in, bobs while shown and
// shrinks out.
class EnemyPointer : public engine::Behaviour {
public:
    static constexpr float kGrowSpeed = 4;  // a quarter second to full size
    static constexpr float kBobLow = -100;
    static constexpr float kBobHigh = -50;
    static constexpr float kBobSeconds = 0.35f;

    void Show();
    void Hide();
    void SetIconPosition(const engine::Vector3& position, const engine::Quaternion& rotation);
    bool IsShown() const { return _isShown; }

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_image", _image);
    }

private:
    engine::Routine Grow();
    engine::Routine Shrink();
    void ShakeDown();
    void ShakeUp();

    engine::Ptr<engine::Image> _image;
    bool _isShown = true;
};

}  // namespace Gorvane::UI::Compass
