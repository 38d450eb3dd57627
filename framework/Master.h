#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "framework/ResourcePaths.h"

namespace HyperFramework {

// The entry object of the start scene: fixes the frame rate, keeps itself across scene loads, loads
// the player profile and the stored settings, and brings up the level sequencer from its template.
class Master : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr const char* kSequencerTemplate = ResourcePaths::kSequencer;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    // The sequencer's object made in Start (empty before, or when its template is missing).
    const engine::Ptr<engine::GameObject>& phaser() const { return _phaser; }

private:
    engine::Ptr<engine::GameObject> _phaser;
};

}  // namespace HyperFramework
