/*
 * Registers the concrete traps and obstacles of this folder as components, each under its full
 * name. The bases ATrap and ADamageObstacle are not listed: their constructors are protected, so
 * they exist only as part of a derived type.
 */
#include "game/level/hazards/HazardsTypes.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/level/hazards/FirePipe.h"
#include "game/level/hazards/Laser.h"
#include "game/level/hazards/MovingCylinder.h"
#include "game/level/hazards/ObstacleAnimateController.h"
#include "game/level/hazards/RailTrap.h"
#include "game/level/hazards/Spike.h"
#include "game/level/hazards/SpikeModel.h"
#include "game/level/hazards/SpikeTrap.h"
#include "game/level/hazards/StartTrigger.h"

namespace Gorvane::Level {

void RegisterHazardsTypes() {
    using namespace Trap;
    // The name is a plain string, so renaming or moving a class does not change it; the two have
    // to be edited together.
    engine::RegisterComponent<SpikeTrap>("Gorvane::Level::Trap::SpikeTrap");
    engine::RegisterComponent<SpikeModel>("Gorvane::Level::Trap::SpikeModel");
    engine::RegisterComponent<MovingCylinder>("Gorvane::Level::Trap::MovingCylinder");
    engine::RegisterComponent<RailTrap>("Gorvane::Level::Trap::RailTrap");

    using namespace Obstacles;
    // Both namespaces are open from here on, so a short name declared in both would be ambiguous
    // and not compile.
    engine::RegisterComponent<FirePipe>("Gorvane::Level::Obstacles::FirePipe");
    engine::RegisterComponent<Laser>("Gorvane::Level::Obstacles::Laser");
    engine::RegisterComponent<Spike>("Gorvane::Level::Obstacles::Spike");
    engine::RegisterComponent<ObstacleAnimateController>(
        "Gorvane::Level::Obstacles::ObstacleAnimateController");
    engine::RegisterComponent<StartTrigger>("Gorvane::Level::Obstacles::StartTrigger");
}

}  // namespace Gorvane::Level
