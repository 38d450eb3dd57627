#pragma once
#include "foundation/singletons/SingletonComponent.h"

namespace Tolvic::Command {

// The parent object of the command runners.
class Commandor : public SingletonComponent<Commandor> {
public:
    // Pauses (or resumes) every runner among this object's children, in child order.
    void PauseAll(bool pause);
    void ReleaseAll();
};

}  // namespace Tolvic::Command
