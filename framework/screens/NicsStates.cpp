/*
 * Implements the moves between the three connectivity states. A check takes Idle to Checking, and
 * the result leads back to Idle or on to NoInet, whose button returns to Idle. Each state shows or
 * hides its own objects as it is entered or left.
 */
#include "framework/screens/NicsStates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "foundation/observer/ERespond.h"
#include "framework/screens/NoInternetConnectionScreen.h"

namespace HyperFramework::UIScreens::States {

void Idle::StartCheckingConn() {
    GotoState<Checking>();
}

void Idle::Enabled(const Tolvic::Observer::Pack& /*data*/) {
    StateOwner().DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish));
}

Checking::Checking(NoInternetConnectionScreen& owner, engine::Ptr<engine::GameObject> checkingGO)
    : Abase_nics(owner), _checkingGO(std::move(checkingGO)) {
    if (_checkingGO) _checkingGO->SetActive(false);
}

void Checking::OnConnection(bool val) {
    if (val)
        GotoState<Idle>();
    else
        GotoState<NoInet>();
}

void Checking::Disabled() {
    if (_checkingGO) _checkingGO->SetActive(false);
}

NoInet::NoInet(NoInternetConnectionScreen& owner, engine::Ptr<engine::GameObject> noInetGO,
               engine::Ptr<engine::Button> tryAgainBtn, engine::Ptr<engine::Image> bg)
    : Abase_nics(owner),
      _noInet_go(std::move(noInetGO)),
      _tryAgain_btn(std::move(tryAgainBtn)),
      _bg(std::move(bg)) {
    // Starts hidden, using the same steps as leaving the state.
    Disabled();
}

void NoInet::Enabled() {
    if (_tryAgain_btn) {
        _tryAgain_btn->gameObject().SetActive(true);
        _tryAgain_btn->onClick().AddListener([this] { OnTryAgain(); });
    }
    if (_noInet_go) _noInet_go->SetActive(true);
    if (_bg) _bg->SetEnabled(true);
}

void NoInet::Disabled() {
    if (_tryAgain_btn) {
        // Enabled adds a listener on each entry, so without this a second visit would run
        // OnTryAgain twice per press.
        _tryAgain_btn->onClick().RemoveAllListeners();
        _tryAgain_btn->gameObject().SetActive(false);
    }
    if (_bg) _bg->SetEnabled(false);
    if (_noInet_go) _noInet_go->SetActive(false);
}

void NoInet::OnTryAgain() {
    // The empty Pack selects Idle's Enabled overload that dispatches Process_End_Finish; the plain
    // GotoState from Checking does not report.
    GotoState<Idle>(Tolvic::Observer::Pack{});
}

}  // namespace HyperFramework::UIScreens::States
