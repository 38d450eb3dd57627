#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Button;
}  // namespace engine

namespace HyperFramework::UIScreens {
class AScreen;
}  // namespace HyperFramework::UIScreens

namespace Gorvane::UI {

// The win content's plain continue: takes the level's winnings as they are and leaves the win
// screen, whose level launch brings the lobby.
class ContinueButton : public engine::Behaviour {
public:
    static constexpr int kLobbyScene = 2;

    void SetScreen(HyperFramework::UIScreens::AScreen& screen);
    void Bounce(float delay);
    void Repeat() { Bounce(0.75f); }
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
    }

private:
    engine::Ptr<engine::Button> _button;
    bool _isTap = false;
    engine::Ptr<HyperFramework::UIScreens::AScreen> _screen;
};

}  // namespace Gorvane::UI
