#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::MainHero {

class PlayerHero;

// A body part with behaviour of its own when it is put on the hero and when it comes off.
class ASeparatePart : public engine::Behaviour {
public:
    virtual void OnSetPart(engine::Ptr<PlayerHero> /*hero*/) {}
    virtual void OnResetPart(engine::Ptr<PlayerHero> /*hero*/) {}

protected:
    ASeparatePart() = default;
};

}  // namespace Gorvane::Unit::MainHero
