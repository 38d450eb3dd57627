#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace Tolvic::Command::Util {

// Runs a command's work every frame; whoever makes the runner fills the callables.
class HelperExecutionRunner : public engine::Behaviour {
public:
    std::function<void()> Pause;
    std::function<void()> UnPause;
    std::function<void()> Release;
    std::function<void()> UpdateAction;

    void Update() override {
        if (UpdateAction) UpdateAction();
    }
};

}  // namespace Tolvic::Command::Util
