#pragma once
// Payload types of the gameplay and UI hubs that belong to the hero, the enemies, the lobby and the
// level. Declared here so the hubs do not pull those subsystems in; their owners define them with the
// same kind (class, or a 32-bit scoped enumeration).
#include <cstdint>

namespace Gorvane {
class Coin;
}  // namespace Gorvane

namespace Gorvane::Merge {
class ACell;
class Cell;
class BodyItem;
class GridToken;
enum class PlayerItemType : std::int32_t;
}  // namespace Gorvane::Merge

namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::MainHero {
class PlayerHero;
class RocketMissleLauncher;
class ScytheLauncher;
class MinigunSpell;
enum class MinigunAttack : std::int32_t;
}  // namespace Gorvane::Unit::MainHero
