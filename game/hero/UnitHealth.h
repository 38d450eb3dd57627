#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Routine;
class Text;
}  // namespace engine

namespace Gorvane::Unit {

// A unit's health bar on a world-space canvas: the front fill jumps to the new health, a trailing
// fill and the caption follow it, an optional overheal fill shows health above the maximum. The
// hero and the enemies own one each; values are health amounts, the ratio is current / start.
class UnitHealth : public engine::Behaviour {
public:
    static constexpr float kFadeTime = 0.25f;
    static constexpr float kTrailTime = 0.75f;
    static constexpr float kRecoverFillTime = 0.35f;
    static constexpr float kRecoverCountTime = 0.7f;

    void SetStartValue(float value);
    // Full bar, faded in.
    void OnStartShow();
    // Damage or gain: the front (and overheal) at once, the trailing fill and caption over 0.75 s.
    void UpdateView(float perviusValue, float currentValue, float startValue);
    // Healing: the trailing fill leads, the front follows, the caption counts over 0.7 s.
    void OnHealthRecover(float perviusValue, float currentValue, float startValue);
    void OnDead();
    // Fades out (true) or in; a unique bar always stays.
    void Hide(bool hide);
    // The look of an enemy with a unique reward, taken from the scene's unique-enemy data.
    void SetUnique();
    // Enemy bars: a world size independent of the enemy's scale, caption kept hidden, bar hidden.
    void ResetScale();

    bool IsUnique() const { return _isUnique; }
    const engine::Ptr<engine::Image>& FrontImage() const { return _frontImage; }
    const engine::Ptr<engine::Image>& ProgressImage() const { return _progressImage; }
    const engine::Ptr<engine::Image>& AdditionlImage() const { return _additionlImage; }
    const engine::Ptr<engine::Text>& HealthText() const { return _healthText; }

    template <class V>
    void Fields(V& v) {
        v("_backImage", _backImage);
        v("_frontImage", _frontImage);
        v("_progressImage", _progressImage);
        v("_additionlImage", _additionlImage);
        v("_frontUniqueImage", _frontUniqueImage);
        v("_uniqueIconImage", _uniqueIconImage);
        v("_healthText", _healthText);
        v("_hideText", _hideText);
        v("_isUnique", _isUnique);
    }

private:
    engine::Routine Trail(float from, float to, float perviusValue, float currentValue);
    engine::Routine Count(float perviusValue, float currentValue, float duration);
    // A new display replaces the running one, so an older animation never ends on a stale value.
    void StopView();
    void ShowCaption(float value);
    void FadeAll(float alpha, bool withCaption, bool withOverheal);

    engine::Ptr<engine::Image> _backImage;
    engine::Ptr<engine::Image> _frontImage;
    engine::Ptr<engine::Image> _progressImage;
    engine::Ptr<engine::Image> _additionlImage;
    engine::Ptr<engine::Image> _frontUniqueImage;
    engine::Ptr<engine::Image> _uniqueIconImage;
    engine::Ptr<engine::Text> _healthText;
    bool _hideText = false;
    bool _isUnique = false;

    engine::RoutineHandle _viewRoutine{};
    engine::Tween _recoverTrail;
    engine::Tween _recoverFront;
};

}  // namespace Gorvane::Unit
