/*
 * Builds the state objects in Awake, links them and forwards connectivity calls to the current
 * one.
 */
#include "framework/screens/NoInternetConnectionScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace HyperFramework::UIScreens {

NoInternetConnectionScreen::NoInternetConnectionScreen() = default;
NoInternetConnectionScreen::~NoInternetConnectionScreen() = default;

void NoInternetConnectionScreen::Awake() {
    _idle = std::make_unique<States::Idle>(*this);
    _checking = std::make_unique<States::Checking>(*this, _checkTxt_go);
    _noInet =
        std::make_unique<States::NoInet>(*this, _noConn_go, _tryAgain_btn, GetComponent<engine::Image>());
    // The lists take raw pointers, so all three states must be created first.
    _idle->SetAvailableStates({_checking.get()});
    _checking->SetAvailableStates({_idle.get(), _noInet.get()});
    _noInet->SetAvailableStates({_idle.get()});
    // Idle is set directly because there is no earlier state to leave.
    _currState = _idle.get();
    _currState->Enable();
}

void NoInternetConnectionScreen::OnConnectionCheck() {
    // Before Awake there is no current state and the call is dropped.
    if (_currState) _currState->StartCheckingConn();
}

void NoInternetConnectionScreen::OnConnection(bool val) {
    if (_currState) _currState->OnConnection(val);
}

}  // namespace HyperFramework::UIScreens
