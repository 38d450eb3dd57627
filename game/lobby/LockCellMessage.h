#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

// The floating message shown when the player touches a locked cell: it rises from its start point
// and fades out; touches while it is up do not restart it.
class LockCellMessage : public engine::Behaviour {
public:
    static constexpr float kFadeOutSeconds = 0.25f;
    static constexpr float kBackAlpha = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Show();

    bool IsShow() const { return _isShow; }

    template <class V>
    void Fields(V& v) {
        v("_back", _back);
        v("_text", _text);
        v("_startPoint", _startPoint);
        v("_yMoveValue", _yMoveValue);
        v("_fadeDuration", _fadeDuration);
        v("_moveDuration", _moveDuration);
    }

private:
    engine::Ptr<engine::Image> _back;
    engine::Ptr<engine::Text> _text;
    engine::Ptr<engine::Transform> _startPoint;
    float _yMoveValue = 100;
    float _fadeDuration = 0.25f;
    float _moveDuration = 1.5f;
    bool _isShow = false;
};

}  // namespace Gorvane::Merge
