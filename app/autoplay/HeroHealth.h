#pragma once
// How worn down the hero is, judged the same way by the level bot and the offer answers.
namespace Gorvane::Unit::MainHero {
class PlayerHealth;
}  // namespace Gorvane::Unit::MainHero

namespace gorvane::autoplay {

// Below this share of a full life a player plays as worn down: heals first, takes the easy door.
inline constexpr float kWornShare = 0.6f;

// The hero's health as a share of a full life; 1 when there is nothing to judge by.
float HealthShare(const Gorvane::Unit::MainHero::PlayerHealth* health);

}  // namespace gorvane::autoplay
