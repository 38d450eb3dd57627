#pragma once
#include "foundation/observer/Pack.h"

namespace Tolvic::StateMachine {

// What every state offers its owner.
class IBaseState {
public:
    virtual ~IBaseState() = default;
    virtual void Enable() = 0;
    virtual void Enable(const Observer::Pack& data) = 0;
    virtual void Disable() = 0;
};

}  // namespace Tolvic::StateMachine
