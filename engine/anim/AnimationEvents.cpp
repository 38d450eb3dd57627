#include "engine/anim/AnimationEvents.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"

namespace engine {

namespace {
struct Binding {
    std::type_index type;
    std::string name;
    AnimationEvents::Invoker invoker;
};
std::vector<Binding>& Bindings() {
    static std::vector<Binding> bindings;
    return bindings;
}
}  // namespace

void AnimationEvents::Add(std::type_index type, std::string name, Invoker invoker) {
    for (Binding& b : Bindings())
        if (b.type == type && b.name == name) {
            b.invoker = std::move(invoker);
            return;
        }
    Bindings().push_back({type, std::move(name), std::move(invoker)});
}

bool AnimationEvents::Send(GameObject& go, const AnimationEvent& e) {
    bool taken = false;
    // Index loop: a called operation may add components.
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (!c || !c->IsAlive()) continue;
        for (const Binding& b : Bindings()) {
            if (b.name != e.functionName) continue;
            bool called = true;  // a receiver that throws was still the receiver
            CallHook(e.functionName, *c, [&] { called = b.invoker(*c, e); });
            if (called) {
                taken = true;
                break;  // one call per component even when a base class bound the name too
            }
        }
    }
    return taken;
}

}  // namespace engine
