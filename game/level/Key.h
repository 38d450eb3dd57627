#pragma once
#include "engine/core/Behaviour.h"

namespace Gorvane {

// A key lying in a level: the hero's touch adds it to the economy's count, stored when the win screen
// is left.
class Key : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
};

}  // namespace Gorvane
