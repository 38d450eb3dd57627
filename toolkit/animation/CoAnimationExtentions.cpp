/*
 * Finds the components that implement ICoAnimationExtention and initialises them.
 */
#include "toolkit/animation/CoAnimationExtentions.h"

#include "engine/core/GameObject.h"

namespace Quarn::Animation {

void CoAnimationExtentions::CollectAndInit(const engine::GameObject& owner) {
    entries.clear();
    for (const auto& c : owner.components())
        if (auto* ext = dynamic_cast<ICoAnimationExtention*>(c.get())) entries.push_back({c->handle(), ext});
    // Runs after the list is complete; ForEach resolves each handle first, so an extension
    // destroyed by an earlier Init is skipped.
    ForEach([](ICoAnimationExtention& e) { e.Init(); });
}

}  // namespace Quarn::Animation
