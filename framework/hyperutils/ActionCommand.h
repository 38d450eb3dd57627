#pragma once
#include <functional>

#include "engine/core/Time.h"
#include "foundation/command/ABaseCommand.h"

namespace HyperUtils::Command {

// Runs its action on the first Execute, then finishes once its life time has run down frame by frame.
class ActionCommand : public Tolvic::Command::ABaseCommand {
public:
    explicit ActionCommand(std::function<void()> action, float lifeTime = 0)
        : _exeAction(std::move(action)), _lifeTime(lifeTime) {}

    // The base's Execute returns nothing; Finished() tells what the last call found.
    void Execute() override { _finished = Step(); }
    bool Finished() const { return _finished; }

private:
    bool Step() {
        if (!_flag_executed) {
            _flag_executed = true;
            if (_exeAction) _exeAction();
        }
        if (_lifeTime > 0) {
            _lifeTime -= engine::Time::deltaTime();
            return false;
        }
        return true;
    }

    std::function<void()> _exeAction;
    float _lifeTime = 0;
    bool _flag_executed = false;
    bool _finished = false;
};

}  // namespace HyperUtils::Command
