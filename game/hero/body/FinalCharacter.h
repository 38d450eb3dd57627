#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
class TailAnimator;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

// A still copy of the hero's body and tails, for a closing picture.
class FinalCharacter final : public engine::Behaviour {
public:
    // Copies the body and every tail here, the tails' IK let go; returns this object.
    engine::Ptr<engine::GameObject> GetFinalModel();

    template <class V>
    void Fields(V& v) {
        v("_body", _body);
        v("_tails", _tails);
    }

private:
    engine::Ptr<engine::GameObject> _body;
    std::vector<engine::Ptr<engine::TailAnimator>> _tails;
};

}  // namespace Gorvane::Unit::MainHero
