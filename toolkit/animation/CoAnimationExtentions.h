#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Ptr.h"
#include "toolkit/animation/ICoroutineAnimation.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Quarn::Animation {

// The extensions on the animated object; ones destroyed since they were collected are skipped.
class CoAnimationExtentions {
public:
    // Gathers the extensions on `owner` and initialises them.
    void CollectAndInit(const engine::GameObject& owner);
    template <class F>
    void ForEach(F&& f) const {
        for (const Entry& e : entries)
            if (engine::detail::Resolve(e.handle)) f(*e.raw);
    }

private:
    struct Entry {
        engine::ObjectHandle handle;
        ICoAnimationExtention* raw = nullptr;
    };
    std::vector<Entry> entries;
};

}  // namespace Quarn::Animation
