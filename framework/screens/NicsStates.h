/*
 * Declares the connectivity screen's states and the two inputs they can receive. The screen
 * forwards StartCheckingConn and OnConnection to its current state, and Abase_nics supplies empty
 * bodies, so a concrete state overrides just what it reacts to.
 */
#pragma once
#include "engine/core/Ptr.h"
#include "foundation/statemachine/ABaseState.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace HyperFramework::UIScreens {
class NoInternetConnectionScreen;
}

namespace HyperFramework::UIScreens::States {

class Ibase_nics : public Tolvic::StateMachine::IBaseState {
public:
    virtual void StartCheckingConn() = 0;
    virtual void OnConnection(bool val) = 0;
};

// A state that does not handle a call ignores it.
class Abase_nics
    : public Tolvic::StateMachine::ABaseState<NoInternetConnectionScreen, Abase_nics, Ibase_nics> {
public:
    using ABaseState::ABaseState;
    void StartCheckingConn() override {}
    void OnConnection(bool /*val*/) override {}

protected:
    // Entry hooks come in two forms, with and without data; a state can react to one and ignore
    // the other, as Idle does.
    void Enabled() override {}
    void Enabled(const Tolvic::Observer::Pack& /*data*/) override {}
    void Disabled() override {}
};

// A connection result that arrives while idle is ignored, since OnConnection is not overridden
// here.
class Idle final : public Abase_nics {
public:
    using Abase_nics::Abase_nics;
    void StartCheckingConn() override;

protected:
    // Entered back from a try again: the player asks for another check.
    void Enabled(const Tolvic::Observer::Pack& data) override;
};

// StartCheckingConn keeps its empty body here, so asking again during a check does not start
// another.
class Checking final : public Abase_nics {
public:
    Checking(NoInternetConnectionScreen& owner, engine::Ptr<engine::GameObject> checkingGO);
    void OnConnection(bool val) override;

protected:
    void Disabled() override;

private:
    engine::Ptr<engine::GameObject> _checkingGO;
};

// Overrides neither input: a late connection result changes nothing, and the way out is the
// try-again button.
class NoInet final : public Abase_nics {
public:
    NoInet(NoInternetConnectionScreen& owner, engine::Ptr<engine::GameObject> noInetGO,
           engine::Ptr<engine::Button> tryAgainBtn, engine::Ptr<engine::Image> bg);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void OnTryAgain();

    engine::Ptr<engine::GameObject> _noInet_go;
    engine::Ptr<engine::Button> _tryAgain_btn;
    engine::Ptr<engine::Image> _bg;
};

}  // namespace HyperFramework::UIScreens::States
