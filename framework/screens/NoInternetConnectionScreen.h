/*
 * Holds the connectivity screen's scene references and its state machine. Outside code calls
 * OnConnectionCheck to begin and OnConnection with the result, while the states move the screen on
 * through the IStateObject setters.
 */
#pragma once
#include <memory>

#include "engine/core/Ptr.h"
#include "foundation/EComponent.h"
#include "foundation/statemachine/IStateObject.h"
#include "framework/screens/NicsStates.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace HyperFramework::UIScreens {

// The connectivity screen: idle, checking, or no connection with a try-again button that reports
// Process_End_Finish (no data) when pressed.
class NoInternetConnectionScreen : public EComponent,
                                   public Tolvic::StateMachine::IStateObject<States::Ibase_nics> {
public:
    NoInternetConnectionScreen();
    ~NoInternetConnectionScreen() override;

    void Awake() override;

    void OnConnectionCheck();
    void OnConnection(bool val);

    States::Ibase_nics* CurrentState() const override { return _currState; }
    void SetCurrentState(States::Ibase_nics* state) override { _currState = state; }
    void SetPreviousState(States::Ibase_nics* state) override { _prevState = state; }
    States::Ibase_nics* PreviousState() const { return _prevState; }

    template <class V>
    void Fields(V& v) {
        // The scene references are listed here; the states are left out because Awake builds them
        // from these.
        v("_noConn_go", _noConn_go);
        v("_checkTxt_go", _checkTxt_go);
        v("_tryAgain_btn", _tryAgain_btn);
    }

private:
    engine::Ptr<engine::GameObject> _noConn_go;
    engine::Ptr<engine::GameObject> _checkTxt_go;
    engine::Ptr<engine::Button> _tryAgain_btn;
    // Non-owning: these point at the state objects held by the unique_ptrs below and stay null
    // until set, _currState first in Awake.
    States::Ibase_nics* _currState = nullptr;
    States::Ibase_nics* _prevState = nullptr;
    // Each state keeps a reference to this screen, so the screen owns them and they end with it.
    std::unique_ptr<States::Idle> _idle;
    std::unique_ptr<States::Checking> _checking;
    std::unique_ptr<States::NoInet> _noInet;
};

}  // namespace HyperFramework::UIScreens
