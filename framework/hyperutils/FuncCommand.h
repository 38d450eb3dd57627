#pragma once
#include <functional>

#include "foundation/command/ABaseCommand.h"

namespace HyperUtils::Command {

// Finished when its function says so.
class FuncCommand : public Tolvic::Command::ABaseCommand {
public:
    explicit FuncCommand(std::function<bool()> func) : _func(std::move(func)) {}
    void Execute() override { _finished = _func ? _func() : true; }
    bool Finished() const { return _finished; }

private:
    std::function<bool()> _func;
    bool _finished = false;
};

}  // namespace HyperUtils::Command
