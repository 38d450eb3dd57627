/*
 * Divides current health by start health without clamping: 30 of 120 gives 0.25, 150 gives 1.25.
 */
#include "app/autoplay/HeroHealth.h"

#include "game/hero/PlayerHealth.h"

namespace gorvane::autoplay {

float HealthShare(const Gorvane::Unit::MainHero::PlayerHealth* health) {
    if (!health || health->GetStartHealth() <= 0) return 1;
    return health->HealthValue() / health->GetStartHealth();
}

}  // namespace gorvane::autoplay
