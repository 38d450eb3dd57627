/*
 * Lets a caller run and delete a command without knowing its concrete class.
 */
#pragma once

namespace Tolvic::Command {

class ABaseCommand {
public:
    virtual ~ABaseCommand() = default;
    virtual void Execute() = 0;
};

}  // namespace Tolvic::Command
