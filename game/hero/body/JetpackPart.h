#pragma once
#include "game/hero/body/ASeparatePart.h"

namespace Gorvane::Unit::MainHero {

// The jetpack: tells the hero's hub when it goes on and off; off, the hero's turned model stands back
// on the ground.
class JetpackPart final : public ASeparatePart {
public:
    void OnSetPart(engine::Ptr<PlayerHero> hero) override;
    void OnResetPart(engine::Ptr<PlayerHero> hero) override;
};

// The rockets' body part: nothing of its own to do.
class RocketPart final : public ASeparatePart {};

}  // namespace Gorvane::Unit::MainHero
