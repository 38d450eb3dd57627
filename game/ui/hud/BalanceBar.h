#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/services/ResourceType.h"
#include "game/services/ServicesForward.h"

namespace engine {
class Text;
}  // namespace engine

namespace Gorvane::UI {

// One balance of the HUD (coins, doctors, ...). A bar that is not static slides out when play starts
// and comes in for a while when its balance is announced; every bar leaves at the level's end and
// comes in for the reward's coin flight.
class BalanceBar : public engine::Behaviour {
public:
    static constexpr float kShownX = 520;
    static constexpr float kHiddenX = 1200;
    static constexpr float kSlide = 0.25f;
    static constexpr float kStay = 2;
    static constexpr float kFirstReadDelay = 0.15f;

    void UpdateBalance(float value, ResourceType type);
    void Show(ResourceType type);
    void Hide();
    void Hide(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    void OnHide(bool hide);
    void IgnoreShow();
    void OnShowShop();
    void OnHideShop();

    ResourceType Type() const { return _type; }
    float Value() const { return _value; }
    bool IsShown() const { return _isShow; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_playerBalanceText", _playerBalanceText);
        v("_static", _static);
    }

private:
    void Attach(bool attach);
    void SlideTo(float x);
    void ShowValue(float value);
    engine::Routine FirstRead();

    bool _isShow = false;
    bool _final = false;
    float _value = 0;
    ResourceType _type = ResourceType::Dna;
    engine::Ptr<engine::Text> _playerBalanceText;
    bool _static = false;
};

}  // namespace Gorvane::UI
