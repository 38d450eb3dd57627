#pragma once
#include <any>
#include <vector>

#include "engine/core/Ptr.h"
#include "foundation/EComponent.h"
#include "foundation/observer/Pack.h"
#include "framework/phaser/modules/EndModuleType.h"

namespace Tolvic::EventSystem {
class BaseEvent;
}
namespace HyperFramework::Phaser::Components {
class AStopper;
}

namespace HyperFramework::Modules {

// The scene's part in the level flow. While enabled it listens for the sequencer's scene start,
// connects the sequencer to itself, and hands the level parameters (SceneStartParameters.h) to
// InitModule. EndScene reports the scene's result with Process_End_Finish.
class ASceneModule : public EComponent {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void AddSceneStartListener();
    virtual void RemoveSceneStartListener();
    virtual void InitModule(const std::vector<std::any>& parameters) = 0;
    // A plain pass.
    virtual void EndScene();
    // [end type] or, with a stopper, [end type, stopper].
    virtual void EndScene(EndModuleType endType, engine::Ptr<Phaser::Components::AStopper> stopper);
    // [end type, data].
    virtual void EndScene(EndModuleType endType, const Tolvic::Observer::Pack& data);

    bool forcesEndType() const { return _flag_forceEndModuleType; }
    EndModuleType forcedEndType() const { return _forcedEndType; }

protected:
    ASceneModule() = default;
    void OnStreamEvent(const Tolvic::EventSystem::BaseEvent& e);

private:
    EndModuleType Resolve(EndModuleType endType) const;

    bool _flag_forceEndModuleType = false;
    EndModuleType _forcedEndType = EndModuleType::Pass;
};

}  // namespace HyperFramework::Modules
