#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/services/ServicesForward.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace Gorvane::UI {

class ShineStar;

// The end of a level on the UI layer: on a win the hero itself is moved onto a result stage in front
// of a blackout, with the shine, and the reward panel is told to come up; on a loss a puddle pops in.
// The level music stops and the win or lose jingle plays.
class WinScreenContent : public engine::Behaviour {
public:
    static constexpr float kBlackoutDelay = 0.75f;
    static constexpr float kBlackoutFade = 0.75f;
    static constexpr float kPuddleDelay = 1.5f;
    static constexpr float kPuddleStartScale = 0.1f;

    void ActivateContent();
    void SetModel(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    void ShowPlayer();
    // Once per scene, however often the loss is announced.
    void ShowPuddle();
    void ShowContent();

    bool ShowLoseScreen() const { return _showLoseScreen; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_content", _content);
        v("_finalCarahterContainer", _finalCarahterContainer);
        v("_blackout", _blackout);
        v("_shineStar", _shineStar);
        v("_puddle", _puddle);
        v("_percentBar", _percentBar);
        v("_percentText", _percentText);
        v("_startFx", _startFx);
        v("_endFx", _endFx);
    }

private:
    void StageHero();
    void PopPuddle();

    engine::Ptr<engine::GameObject> _content;
    engine::Ptr<engine::Transform> _finalCarahterContainer;
    engine::Ptr<engine::Image> _blackout;
    engine::Ptr<ShineStar> _shineStar;
    engine::Ptr<engine::GameObject> _puddle;
    engine::Ptr<engine::Image> _percentBar;
    engine::Ptr<engine::Text> _percentText;
    engine::Ptr<engine::ParticleSystem> _startFx;
    engine::Ptr<engine::ParticleSystem> _endFx;
    bool _showLoseScreen = false;
    engine::Ptr<Unit::MainHero::PlayerHero> _playerHero;
};

}  // namespace Gorvane::UI
