#pragma once
#include "foundation/EComponent.h"

namespace HyperFramework::Phaser::Components {

// Holds the sequencer after a win until it reports its end (a cut scene, a reward, ...).
class AStopper : public EComponent {
public:
    // Reports the end: Process_End_Finish with no payload.
    virtual void OnEnd();

protected:
    AStopper() = default;
};

}  // namespace HyperFramework::Phaser::Components
