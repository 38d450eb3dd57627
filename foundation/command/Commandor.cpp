#include "foundation/command/Commandor.h"

#include <vector>

#include "engine/core/Transform.h"
#include "foundation/command/util/HelperExecutionRunner.h"

namespace Tolvic::Command {

namespace {
// A runner's call may destroy or move runners (its own Release usually does), so the runners are
// collected first and each is called only while it still lives.
template <class F>
void ForEachRunner(const engine::Transform& parent, F&& f) {
    std::vector<engine::Ptr<Util::HelperExecutionRunner>> runners;
    runners.reserve(parent.children().size());
    for (engine::Transform* child : parent.children())
        if (auto runner = child->gameObject().GetComponent<Util::HelperExecutionRunner>())
            runners.push_back(runner);
    for (const auto& runner : runners)
        if (runner) f(*runner);
}
}  // namespace

void Commandor::PauseAll(bool pause) {
    ForEachRunner(transform(), [pause](Util::HelperExecutionRunner& r) {
        const auto& call = pause ? r.Pause : r.UnPause;
        if (call) call();
    });
}

void Commandor::ReleaseAll() {
    ForEachRunner(transform(), [](Util::HelperExecutionRunner& r) {
        if (r.Release) r.Release();
    });
}

}  // namespace Tolvic::Command
