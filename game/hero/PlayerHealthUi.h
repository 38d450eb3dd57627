#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

// A ring-shaped health display lying flat under the hero: it flashes the change and fades away.
class PlayerHealthUi : public engine::Behaviour {
public:
    static constexpr float kFadeTime = 0.15f;
    static constexpr float kBackAlpha = 0.35f;
    static constexpr float kTrailTime = 0.25f;
    static constexpr float kShowTime = 0.5f;

    void UpdateView(float perviusValue, float currentValue, float startValue);
    void OnPlayerDead();

    void Awake() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_greenCircle", _greenCircle);
        v("_redCircle", _redCircle);
        v("_blackCircle", _blackCircle);
    }

private:
    engine::Routine Flash(float from, float to);
    void KillTweens();

    engine::Ptr<engine::Image> _greenCircle;
    engine::Ptr<engine::Image> _redCircle;
    engine::Ptr<engine::Image> _blackCircle;
};

}  // namespace Gorvane::Unit::MainHero
