/*
 * Declares the state that activates the lose screen and waits for its finish event before the
 * level is replayed.
 */
#pragma once
#include "engine/core/Ptr.h"
#include "foundation/observer/ChangedEventHandler.h"
#include "framework/phaser/ABase_phaser.h"

class EComponent;
namespace HyperFramework::UIScreens {
class AScreen;
}

namespace HyperFramework::Phaser::States {

// The lose screen; either of its answers plays the level again.
class LoseMode : public ABase_phaser {
public:
    LoseMode(PhaserObj& owner, engine::Ptr<UIScreens::AScreen> loseScreen);

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override;

private:
    // Events other than Process_End_Finish are ignored; Disabled removes this handler, so the next
    // visit can subscribe it afresh.
    void OnEventHandler(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);

    engine::Ptr<UIScreens::AScreen> _loseScreen;
};

}  // namespace HyperFramework::Phaser::States
