#pragma once
#include <any>
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/phaser/modules/ASceneModule.h"

namespace Gorvane {

namespace Merge {
class GridsManager;
class LobbyButton;
}  // namespace Merge

// The merge lobby's scene module: takes the level's difficulty for the start button and the grid
// unlock prices from the remote configuration. The lobby never ends its scene through the module;
// the start button transfers to the level.
class MergeLobbyController : public HyperFramework::Modules::ASceneModule {
public:
    // [2] the level's difficulty, [3] the remote game configuration.
    void InitModule(const std::vector<std::any>& parameters) override;

    template <class V>
    void Fields(V& v) {
        v("_startButton", _startButton);
        v("_gridsManager", _gridsManager);
    }

private:
    engine::Ptr<Merge::LobbyButton> _startButton;
    engine::Ptr<Merge::GridsManager> _gridsManager;
};

}  // namespace Gorvane
