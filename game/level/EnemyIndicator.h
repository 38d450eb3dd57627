#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Level {

class WorldCanvas;

// A spawn marker on the floor under an enemy about to appear: it fades in, stays, then fades out and
// goes back to its canvas at the start of the fade, so it may be reused while it still fades.
class EnemyIndicator : public engine::Behaviour {
public:
    void Show(engine::Ptr<engine::Transform> enemyTransform, float fillingTime, float waitingTime,
              float hiddingTime);
    void Hide(float hiddingTime);
    void Init(engine::Ptr<WorldCanvas> canvas) { _worldCanvas = canvas; }

    const engine::Ptr<engine::Image>& MarkerImage() const { return _image; }

    template <class V>
    void Fields(V& v) {
        v("_image", _image);
    }

private:
    engine::Routine Stay(float waitingTime, float hiddingTime);

    engine::Ptr<WorldCanvas> _worldCanvas;
    engine::Ptr<engine::Image> _image;
    engine::Tween _fade;
};

}  // namespace Gorvane::Level
