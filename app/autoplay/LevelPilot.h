#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/nav/NavMeshPath.h"

namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

namespace gorvane::autoplay {

class Finger;

// Steers the hero with the stick: toward the fight trigger of the next room not yet cleared, then to
// the lift once every room is; during a fight it stands where the tentacles reach, stepping away from
// enemies that come too close, from burning or damaging ground and the lanes of rolling traps, and from wherever it keeps getting hurt.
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
    // Frames between route and hazard refreshes: a player's glance, not a pathfinder's every frame.
    static constexpr int kRouteFrames = 15;
    static constexpr int kHazardFrames = 30;

    explicit LevelPilot(std::uint32_t seed);

    // A new level: nothing of the last one is kept.
    void Begin(const engine::Ptr<Gorvane::Level::LevelManager>& manager);
    // Leans the stick (or lets it go) for the coming frame.
    void Steer(Finger& finger);

private:
    // Where the hero should head now; false when it should hold its ground (a fight in progress).
    bool Goal(engine::Vector3& goal, bool& fighting) const;
    engine::Vector3 NextCorner(const engine::Vector3& from, const engine::Vector3& goal);
    engine::Vector3 FightMove(const engine::Vector3& hero);
    engine::Vector3 Avoidance(const engine::Vector3& hero, bool fighting) const;
    void RefreshHazards();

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
    int _hazardAge = kHazardFrames;
    // Getting unstuck and out of harm's way: a sideways lean held for a while.
    engine::Vector3 _checkPosition{0, 0, 0};
    int _checkFrames = 0;
    engine::Vector3 _sidestep{0, 0, 0};
    int _sidestepFrames = 0;
    float _lastHealth = -1;
    int _hurtFrames = 0;
};

}  // namespace gorvane::autoplay
