#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Gorvane::UI {

// The bobbing message of the HUD upgrade button's first-time tutorial; it fades away once the
// tutorial is completed.
class UpgradeTutorMessage : public engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kFade = 0.5f;

    void MoveUp();
    void MoveDown();
    void OnTutorCompleted();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_image", _image);
        v("_upgradeText", _upgradeText);
        v("_maxPosition", _maxPosition);
        v("_minPosition", _minPosition);
    }

private:
    engine::Ptr<engine::Image> _image;
    engine::Ptr<engine::Text> _upgradeText;
    float _maxPosition = 250;
    float _minPosition = 224;
};

}  // namespace Gorvane::UI
