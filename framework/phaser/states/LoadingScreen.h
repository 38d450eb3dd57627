#pragma once
#include "engine/core/Ptr.h"
#include "framework/phaser/ABase_phaser.h"

namespace HyperFramework::UIScreens {
class LoadingScreen;
}

namespace HyperFramework::Phaser::States {

// While the first level loads: the loading screen is up; it removes itself when the state is left.
class LoadingScreen : public ABase_phaser {
public:
    LoadingScreen(PhaserObj& owner, engine::Ptr<UIScreens::LoadingScreen> loadingScr);

    void OnLevelLoaded() override;

protected:
    void Enabled() override;
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override;

private:
    engine::Ptr<UIScreens::LoadingScreen> _loadingScr;
};

}  // namespace HyperFramework::Phaser::States
