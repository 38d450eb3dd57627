#include "foundation/command/Commandor.h"

#include "engine/core/Transform.h"
#include "foundation/command/util/HelperExecutionRunner.h"

namespace Tolvic::Command {

namespace {
template <class F>
void ForEachRunner(const engine::Transform& parent, F&& f) {
    for (engine::Transform* child : parent.children())
        if (auto runner = child->gameObject().GetComponent<Util::HelperExecutionRunner>()) f(*runner);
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
