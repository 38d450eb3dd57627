#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/ui/win/RotateSideType.h"

namespace engine {
class Image;
}  // namespace engine

namespace Gorvane::UI {

// The shine behind the hero on the win stage: it turns, breathes in scale and flickers in alpha
// between the values set on it, endlessly.
class ShineStar : public engine::Behaviour {
public:
    void ShowShine();
    void RotateShine();
    void ScaleUp();
    void ScaleDown();
    void AlphaUp();
    void AlphaDown();
    float RotateMultiply() const { return _rotateMultiply; }

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_shineImage", _shineImage);
        v("_minAlphaValue", _minAlphaValue);
        v("_maxAlphaValue", _maxAlphaValue);
        v("_durationAlphaValue", _durationAlphaValue);
        v("_minScaleValue", _minScaleValue);
        v("_maxScaleValue", _maxScaleValue);
        v("_durationScaleValue", _durationScaleValue);
        v("_rotateSide", _rotateSide);
        v("_durationRotateValue", _durationRotateValue);
    }

private:
    void ScaleTo(float scale, bool up);
    void AlphaTo(float alpha, bool up);

    engine::Ptr<engine::Image> _shineImage;
    float _minAlphaValue = 0.5f;
    float _maxAlphaValue = 1;
    float _durationAlphaValue = 1;
    float _minScaleValue = 0.9f;
    float _maxScaleValue = 1.1f;
    float _durationScaleValue = 1;
    RotateSideType _rotateSide = RotateSideType::Left;
    float _rotateMultiply = 360;
    float _durationRotateValue = 10;
};

}  // namespace Gorvane::UI
