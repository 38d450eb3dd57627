#include "game/ui/TentaclesUiRadius.h"

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UIEventServices.h"

namespace {
constexpr float kTurnTime = 20;
constexpr float kShowTime = 0.25f;
constexpr float kHideTime = 0.5f;
}  // namespace

void TentaclesUiRadius::OnEnable() {
    Gorvane::UI::UIEventServices::OnStartLevel += engine::Delegate<void()>(this, &TentaclesUiRadius::Hide);
    Rotate();
}

void TentaclesUiRadius::OnDisable() {
    Gorvane::UI::UIEventServices::OnStartLevel -= engine::Delegate<void()>(this, &TentaclesUiRadius::Hide);
}

void TentaclesUiRadius::Rotate() {
    // Enabled again, the ring keeps one full turn from wherever it stands rather than adding a second.
    _turn.Kill();
    _turn = engine::TweenLocalRotate(transform(), engine::Vector3(0, 0, 360), kTurnTime,
                                     engine::RotateMode::EulerPath)
                .SetRelative()
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
}

void TentaclesUiRadius::Show() {
    if (_fieldImage) engine::TweenFade(*_fieldImage, 1, kShowTime);
}

void TentaclesUiRadius::Hide() {
    if (_fieldImage) engine::TweenFade(*_fieldImage, 0, kHideTime);
}

void TentaclesUiRadius::UpdateSize(float size) {
    if (!_fieldImage) return;
    if (auto rect = _fieldImage->rectTransform()) rect->SetSizeDelta(engine::Vector2(size, size));
}
