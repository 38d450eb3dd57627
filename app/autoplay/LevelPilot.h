#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "app/autoplay/HeroHealth.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/nav/NavMeshPath.h"

namespace Gorvane {
class HealthReciver;
}  // namespace Gorvane
namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level
namespace Gorvane::Unit::Characters {
class Enemy;
class Swat;
}  // namespace Gorvane::Unit::Characters

namespace gorvane::autoplay {

class Finger;

// Steers the hero with the stick: toward the fight trigger of the next room not yet cleared, then to
// the lift once every room is; worn down, to a health pickup first. In a fight the hero's weapons go
// for whoever is nearest, so it closes in on a spawner or a turret before the rest, backs away from
// enemies that come too close, keeps off burning or damaging ground, flame and laser lanes and the
// lanes of rolling traps, and does not stand still while it is shot at.
// The ground a thrower has marked for its missile, or an ice storm fills, is stepped off before it
// strikes, and so is the line a floor breaker warns it will crack. Soldiers are eaten between fights;
// in a fight one that shoots is walked up to, so that it is eaten at the next pause, and a quiet one's
// sight is kept clear.
// The way to a goal follows the navigation mesh, so walls and doorways are walked around.
class LevelPilot {
public:
    // Closer than this to a goal counts as there.
    static constexpr float kReach = 0.6f;
    // Enemies nearer than this are backed away from; farther than kEngage are walked toward.
    static constexpr float kKeepAway = 3.0f;
    static constexpr float kEngage = 7.0f;
    // Damaging ground is kept at least this far away.
    static constexpr float kHazardRadius = 2.5f;
    // A source (spawner, turret) is closed in on to this distance.
    static constexpr float kSourceReach = 4.0f;
    // A shooting soldier no farther than this is walked up to and eaten: its bullets home in from
    // anywhere it sees the hero, so only a wall or its end stops them.
    static constexpr float kSoldierReach = 25.0f;
    // A quiet soldier sees the hero this near; frames spent on one soldier before it is left alone.
    static constexpr float kSoldierSight = 7.0f;
    static constexpr int kSoldierFrames = 900;
    // A source is gone for only while the other enemies of the fight are no more than this.
    static constexpr int kFewMinions = 1;
    // Below this share of its health the hero goes for a health pickup.
    static constexpr float kHurtShare = kWornShare;
    // Frames between route and hazard refreshes: a player's glance, not a pathfinder's every frame.
    static constexpr int kRouteFrames = 15;
    static constexpr int kHazardFrames = 30;
    // Frames of one sweep across the line of fire before turning back.
    static constexpr int kStrafeFrames = 60;
    // Frames a floor breaker's line is kept clear after it was last seen warning or cracking.
    static constexpr int kCrackFrames = 45;

    explicit LevelPilot(std::uint32_t seed);

    // A new level: nothing of the last one is kept.
    void Begin(const engine::Ptr<Gorvane::Level::LevelManager>& manager);
    // Leans the stick (or lets it go) for the coming frame.
    void Steer(Finger& finger);

    // The pickup the hero is walking to, and the enemy it means to fight; empty when none.
    const engine::Ptr<Gorvane::HealthReciver>& Pickup() const { return _pickup; }
    const engine::Ptr<Gorvane::Unit::Characters::Enemy>& Target() const { return _target; }
    // The shooting soldier the hero is walking up to; empty when none.
    const engine::Ptr<Gorvane::Unit::Characters::Swat>& Soldier() const { return _soldier; }

private:
    // Where the hero should head now; false when it should hold its ground (a fight in progress).
    bool Goal(engine::Vector3& goal, bool& fighting) const;
    // A soldier that has opened fire and can be walked up to: touched, it is eaten and its fire stops.
    bool SoldierGoal(const engine::Vector3& hero, bool fighting, engine::Vector3& goal);
    // A health pickup worth the walk now, when the hero is worn down.
    bool PickupGoal(const engine::Vector3& hero, float healthShare, bool fighting, engine::Vector3& goal);
    bool Reachable(const engine::Vector3& from, const engine::Vector3& to);
    engine::Vector3 NextCorner(const engine::Vector3& from, const engine::Vector3& goal);
    // Looks over the fight: whom to go for, and the push away from enemies too close.
    void Survey(const engine::Vector3& hero);
    engine::Vector3 FightMove(const engine::Vector3& hero);
    engine::Vector3 Avoidance(const engine::Vector3& hero, bool fighting) const;
    void RefreshHazards();
    // A floor breaker's lines about to crack, noted as lanes to keep off.
    void NoteCracks(const Gorvane::Unit::Characters::Enemy& enemy);

    engine::Ptr<Gorvane::Level::LevelManager> _manager;
    std::mt19937 _rng;
    engine::NavMeshPath _path;
    engine::Vector3 _routeGoal{0, 0, 0};
    int _routeAge = kRouteFrames;
    std::vector<engine::Vector3> _hazards;
    // Ground a moving trap sweeps, as the line between its ends.
    struct Lane {
        engine::Vector3 from;
        engine::Vector3 to;
    };
    std::vector<Lane> _lanes;
    static engine::Vector3 OffLane(const engine::Vector3& hero, const Lane& lane);
    // A floor breaker's line seen warning or cracking, kept a while: the crack comes after a pause.
    struct Crack {
        const void* point;
        Lane lane;
        int frames;
    };
    std::vector<Crack> _cracks;
    int _hazardAge = kHazardFrames;
    // Ground marked by the fight's throwers at the last look; refreshed every frame, the marks are short.
    std::vector<engine::Vector3> _marks;
    std::vector<engine::Ptr<Gorvane::HealthReciver>> _pickups;
    engine::Ptr<Gorvane::HealthReciver> _pickup;
    // Walking to the chosen pickup: the nearest it has been, and the frames since the hero got closer.
    float _pickupNearest = 0;
    int _pickupStall = 0;
    // Pickups the hero could not get closer to (a shut door the paths do not know of): left for the level.
    std::vector<engine::Ptr<Gorvane::HealthReciver>> _unreached;
    std::vector<engine::Ptr<Gorvane::Unit::Characters::Swat>> _soldiers;
    engine::Ptr<Gorvane::Unit::Characters::Swat> _soldier;
    int _soldierFrames = 0;
    std::vector<engine::Ptr<Gorvane::Unit::Characters::Swat>> _shunned;
    engine::NavMeshPath _probe;
    engine::Ptr<Gorvane::Unit::Characters::Enemy> _target;
    // The push away from enemies at the last fight look, and whether any came too close.
    engine::Vector3 _away{0, 0, 0};
    bool _crowded = false;
    int _strafeFrames = 0;
    float _healthShare = 1;
    // Getting unstuck and out of harm's way: a sideways lean held for a while.
    engine::Vector3 _checkPosition{0, 0, 0};
    int _checkFrames = 0;
    // The corner walked at when the check began and how far off it was: sliding along a wall the
    // paths do not know of moves the hero without bringing it any closer.
    engine::Vector3 _checkCorner{0, 0, 0};
    float _checkCornerDistance = -1;
    engine::Vector3 _sidestep{0, 0, 0};
    int _sidestepFrames = 0;
    float _lastHealth = -1;
    int _hurtFrames = 0;
};

}  // namespace gorvane::autoplay
