#pragma once
// Empty markers that level templates carry; code finds them by type and reads only their transform.
#include "engine/core/Behaviour.h"

namespace Gorvane::Level {

// The hero's start point in a level.
class SpawnPoint : public engine::Behaviour {};
class Ground : public engine::Behaviour {};
class AttackSubWave : public engine::Behaviour {};

}  // namespace Gorvane::Level

class EnemyArea : public engine::Behaviour {};
class BodyTrashCollector : public engine::Behaviour {};
// A point of an enemy's patrol path.
class PathPoint : public engine::Behaviour {};
