#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/services/ServicesForward.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::UI {

// The HUD's top bar: it drops in when play starts, steps aside for a boss and leaves at the end.
class Bar : public engine::Behaviour {
public:
    static constexpr float kBounce = 40;
    static constexpr float kHideDelay = 0.5f;
    static constexpr float kShortMove = 0.75f;

    // Condition 1 switches the bar off for the level.
    void Init(int conditionIndex);
    void Show();
    void Hide();
    void Hide(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    void ShortHide();
    void ShortShow();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_hideAnchor", _hideAnchor);
        v("_showAnchor", _showAnchor);
    }

private:
    void Attach(bool attach);
    void MoveTo(const engine::Ptr<engine::Transform>& anchor);

    engine::Ptr<engine::Transform> _hideAnchor;
    engine::Ptr<engine::Transform> _showAnchor;
    bool _hidding = false;
};

}  // namespace Gorvane::UI
