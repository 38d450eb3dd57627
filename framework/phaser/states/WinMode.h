#pragma once
#include "engine/core/Ptr.h"
#include "foundation/observer/ChangedEventHandler.h"
#include "framework/phaser/ABase_phaser.h"

class EComponent;
namespace HyperFramework::UIScreens {
class AScreen;
}

namespace HyperFramework::Phaser::States {

// The win screen; its end (after the stopper's, when one came with the win) launches the next level.
class WinMode : public ABase_phaser {
public:
    WinMode(PhaserObj& owner, engine::Ptr<UIScreens::AScreen> winScr);

    const engine::Ptr<Components::AStopper>& stopper() const { return _stopper; }

protected:
    void Enabled() override;
    // [stopper], or any data the win came with.
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override;

private:
    void OnEventHandler(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);
    void OnEvent_Stopper(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);
    void EndState();
    void Subscribe();

    engine::Ptr<UIScreens::AScreen> _winScr;
    engine::Ptr<Components::AStopper> _stopper;
};

}  // namespace HyperFramework::Phaser::States
