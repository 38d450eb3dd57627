/*
 * Shows the win screen and moves on to the next level once it finishes. A win that brings a
 * stopper adds a stage: the stopper's object is hidden while the screen is up, then shown, and the
 * level ends on the stopper's own finish event. Whether _stopper is set is what tells the two
 * paths apart.
 */
#include "framework/phaser/states/WinMode.h"

#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/DispatchedType.h"
#include "foundation/observer/ERespond.h"
#include "framework/phaser/PhaserObj.h"
#include "framework/phaser/components/AStopper.h"
#include "framework/phaser/states/NormalMode.h"
#include "framework/playerdata/ProfManager.h"
#include "framework/screens/AScreen.h"

namespace HyperFramework::Phaser::States {

namespace {
int PassCount() {
    return PlayerData::ProfManager::Instance().DataGameProgress.MechanicPassCount;
}
}  // namespace

WinMode::WinMode(PhaserObj& owner, engine::Ptr<UIScreens::AScreen> winScr)
    : ABase_phaser(owner), _winScr(winScr) {}

void WinMode::Subscribe() {
    if (_winScr != nullptr)
        _winScr->AddEventListener(Tolvic::Observer::ChangedEventHandler(this, &WinMode::OnEventHandler));
}

void WinMode::Enabled() {
    Subscribe();
    if (_winScr != nullptr) _winScr->Activate({PassCount()});
}

// Element 0 decides the path. A non-null stopper is kept and the screen gets the pass count alone;
// with anything else, a null stopper included, the whole pack follows the pass count as the
// screen's second parameter.
void WinMode::Enabled(const Tolvic::Observer::Pack& data) {
    if (const auto* stopper = data.Get<engine::Ptr<Components::AStopper>>(0);
        stopper && *stopper != nullptr) {
        _stopper = *stopper;
        _stopper->gameObject().SetActive(false);
        Enabled();
        return;
    }
    Subscribe();
    if (_winScr != nullptr) _winScr->Activate({PassCount(), data});
}

void WinMode::Disabled() {
    if (_winScr != nullptr)
        _winScr->RemoveEventListener(Tolvic::Observer::ChangedEventHandler(this, &WinMode::OnEventHandler));
}

// The choice boxed in the event is not read, so either button of the win screen leads onward.
void WinMode::OnEventHandler(engine::Ptr<EComponent> /*sender*/, const Tolvic::Observer::ERespond& e) {
    if (!e.Is(DispatchedType::Process_End_Finish)) return;
    if (_stopper == nullptr) {
        EndState();
        return;
    }
    _stopper->gameObject().SetActive(true);
    _stopper->AddEventListener(Tolvic::Observer::ChangedEventHandler(this, &WinMode::OnEvent_Stopper));
}

void WinMode::OnEvent_Stopper(engine::Ptr<EComponent> /*sender*/, const Tolvic::Observer::ERespond& e) {
    if (!e.Is(DispatchedType::Process_End_Finish)) return;
    if (_stopper != nullptr)
        _stopper->RemoveEventListener(Tolvic::Observer::ChangedEventHandler(this, &WinMode::OnEvent_Stopper));
    // Cleared so that a later win without a stopper ends directly on the screen's finish event.
    _stopper = nullptr;
    EndState();
}

void WinMode::EndState() {
    StateOwner().Continue(false);
    GotoState<NormalMode>();
}

}  // namespace HyperFramework::Phaser::States
