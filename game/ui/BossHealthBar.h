/*
 * Declares a health bar whose owner sets a full value, reports damage and finally death, while
 * showing and hiding can also come from UI events bound during enable. The component keeps the
 * start and current health itself. Two routine handles and one tween track motion in progress, so
 * that a newer call can replace it.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Routine;
class Text;
class Transform;
}  // namespace engine

namespace Gorvane::UI {

// The HUD bar of a boss wave's total health. The wave calls it through Instance().
class BossHealthBar : public engine::Behaviour {
public:
    static constexpr float kMoveTime = 0.75f;
    static constexpr float kTrailTime = 0.75f;
    static constexpr float kFadeTime = 0.25f;

    // The bar that last ran Awake; empty until one has.
    static engine::Ptr<BossHealthBar> Instance() { return _instance; }

    void Show();
    void Hide();
    void SetStartValue(float value);
    void OnTakeDamage(float damage);
    // The front at once; the trailing fill and the caption over 0.75 s.
    void UpdateView(float previous, float current, float start);
    // Fades the images and the caption out where they stand; it neither moves the bar nor changes
    // the stored health.
    void OnDead();

    float StartValue() const { return _startValue; }
    float CurrentValue() const { return _currentValue; }
    const engine::Ptr<engine::Image>& FrontImage() const { return _frontImage; }
    const engine::Ptr<engine::Image>& ProgressImage() const { return _progressImage; }
    const engine::Ptr<engine::Text>& HealthText() const { return _healthText; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Visits the six references only; health and running motion are runtime state.
    template <class V>
    void Fields(V& v) {
        v("_hideAnchor", _hideAnchor);
        v("_showAnchor", _showAnchor);
        v("_backImage", _backImage);
        v("_frontImage", _frontImage);
        v("_progressImage", _progressImage);
        v("_healthText", _healthText);
    }

private:
    engine::Routine Trail(float from, float to);
    engine::Routine Count(float from, float to);
    void StopView();
    void ShowCaption(float value);
    void MoveTo(const engine::Ptr<engine::Transform>& anchor);

    static inline engine::Ptr<BossHealthBar> _instance;

    engine::Ptr<engine::Transform> _hideAnchor;
    engine::Ptr<engine::Transform> _showAnchor;
    engine::Ptr<engine::Image> _backImage;
    engine::Ptr<engine::Image> _frontImage;
    engine::Ptr<engine::Image> _progressImage;
    engine::Ptr<engine::Text> _healthText;
    // Divisor of the fill ratios; while it is 0 they come out as 0.
    float _startValue = 0;
    float _currentValue = 0;
    // This handle and the next are started by one UpdateView and stopped together by StopView.
    engine::RoutineHandle _trail{};
    engine::RoutineHandle _count{};
    engine::Tween _move;
};

}  // namespace Gorvane::UI
