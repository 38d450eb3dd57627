#include "app/autoplay/LevelPilot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "app/autoplay/Finger.h"
#include "app/autoplay/HeroHealth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderers.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/BreakingFloor.h"
#include "game/enemies/abilities/BreakingFloorAttackPoint.h"
#include "game/enemies/abilities/DamageArea.h"
#include "game/enemies/abilities/DamageOnTime.h"
#include "game/enemies/abilities/DamageTrigger.h"
#include "game/enemies/abilities/FireTrigger.h"
#include "game/enemies/abilities/IceStormSpell.h"
#include "game/enemies/abilities/ToxicSpell.h"
#include "game/enemies/behaviours/HidingEnemyCombat.h"
#include "game/enemies/behaviours/SpawnerCombat.h"
#include "game/enemies/people/Swat.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/PlayerHero.h"
#include "game/level/AttackWave.h"
#include "game/level/ExitCondition.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelZone.h"
#include "game/level/LevelZoneDoor.h"
#include "game/level/StartFightTrigger.h"
#include "game/level/HealthReciver.h"
#include "game/level/hazards/ADamageObstacle.h"
#include "game/level/hazards/MovingCylinder.h"
#include "game/level/hazards/SpikeTrap.h"

namespace gorvane::autoplay {

namespace {
using Gorvane::Level::LevelZone;

// Where a trigger reacts: the middle of its box when it has one, else its object's place.
engine::Vector3 TriggerPoint(const engine::Component& trigger) {
    const engine::Transform& t = trigger.transform();
    if (const auto box = trigger.GetComponent<engine::BoxCollider>(); box && box->isTrigger())
        return t.TransformPoint(box->center());
    return t.position();
}
using Gorvane::Unit::Characters::Enemy;

// Two seconds without getting anywhere while leaning means a wall or a corner.
constexpr int kStuckFrames = 120;
constexpr float kStuckDistance = 0.3f;
constexpr int kSidestepFrames = 45;
// A pickup walked to this long without the hero getting half a metre closer is out of reach.
constexpr int kPickupPatience = 300;
constexpr float kPickupProgress = 0.5f;

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(Flat(a - b));
}

// The point of the ground line from a to b nearest p.
engine::Vector3 NearestOnLane(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 ab = Flat(b - a);
    const float len2 = glm::dot(ab, ab);
    if (len2 < 1e-6f) return a;
    const float t = std::clamp(glm::dot(Flat(p - a), ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// What keeps a fight going: a spawner makes more enemies, a turret shoots from its cover.
bool IsSource(const Enemy& enemy) {
    namespace Characters = Gorvane::Unit::Characters;
    return enemy.GetComponent<Characters::SpawnerCombat>() || enemy.GetComponent<Characters::HidingEnemyCombat>();
}

// The ground an enemy's thrown missiles are about to hit, or have left poisoned, or an ice storm fills.
void MarkedGround(const Enemy& enemy, std::vector<engine::Vector3>& out) {
    namespace Spell = Gorvane::Unit::Characters::Spell;
    const Spell::ASpell* spell = enemy.Spell().get();
    const std::vector<engine::Ptr<Spell::DamageArea>>* areas = nullptr;
    if (const auto* toxic = dynamic_cast<const Spell::ToxicSpell*>(spell)) areas = &toxic->Areas();
    else if (const auto* timed = dynamic_cast<const Spell::DamageOnTime*>(spell)) areas = &timed->Areas();
    else if (const auto* ice = dynamic_cast<const Spell::IceStormSpell*>(spell)) areas = &ice->Areas();
    if (!areas) return;
    for (const auto& area : *areas)
        if (area && area->IsShow() && area->gameObject().activeInHierarchy()) out.push_back(area->transform().position());
}

// A soldier stands until it is eaten; it shoots from its first sight of the hero on.
bool Standing(const Gorvane::Unit::Characters::Swat* soldier) {
    return soldier && soldier->enabled() && soldier->gameObject().activeInHierarchy() && !soldier->IsDead();
}

bool Shooting(const Gorvane::Unit::Characters::Swat* soldier) {
    return Standing(soldier) && soldier->IsShooting();
}

// A floor breaker about to crack the floor, or cracking it: its warning line shows, or the crack waits
// for its swing, or runs.
bool Cracks(const Gorvane::Unit::Characters::Spell::BreakingFloor& breaker,
            const Gorvane::Unit::Characters::Spell::BreakingFloorAttackPoint& point) {
    if (breaker.IsReady() || breaker.IsCracking()) return true;
    const engine::LineRenderer* warning = point.Indicator().get();
    return warning && warning->positionCount() >= 2 &&
           FlatDistance(warning->GetPosition(0), warning->GetPosition(1)) > 0.05f;
}

bool Usable(const Gorvane::HealthReciver* pickup) {
    return pickup && pickup->enabled() && pickup->gameObject().activeInHierarchy() && !pickup->IsTaken();
}

// The ground a damaging obstacle burns: the long side of its box, as a line.
bool ObstacleLane(const Gorvane::Level::Obstacles::ADamageObstacle& obstacle, engine::Vector3& from,
                  engine::Vector3& to) {
    const auto* box = dynamic_cast<const engine::BoxCollider*>(obstacle.DamageCollider().get());
    if (!box) box = obstacle.GetComponent<engine::BoxCollider>().get();
    if (!box) return false;
    const engine::Vector3 size = box->size();
    const engine::Vector3 half = size.x >= size.z ? engine::Vector3{size.x / 2, 0, 0} : engine::Vector3{0, 0, size.z / 2};
    const engine::Transform& t = box->transform();
    from = t.TransformPoint(box->center() - half);
    to = t.TransformPoint(box->center() + half);
    return true;
}

// Sees every live component of a type without a fresh list each time.
template <class T, class Keep>
void Collect(std::vector<engine::Vector3>& out, Keep keep) {
    struct Context {
        std::vector<engine::Vector3>* out;
        Keep* keep;
    } context{&out, &keep};
    engine::detail::VisitSceneObjects(false, &context, [](void* c, engine::GameObject& go) {
        auto& ctx = *static_cast<Context*>(c);
        if (const auto found = go.GetComponent<T>(); found && found->enabled() && (*ctx.keep)(*found))
            ctx.out->push_back(go.transform().position());
        return true;
    });
}
}  // namespace

LevelPilot::LevelPilot(std::uint32_t seed) : _rng(seed) {
    _hazards.reserve(64);
    _lanes.reserve(16);
    _marks.reserve(32);
    _cracks.reserve(16);
    _path.corners.reserve(64);
    _probe.corners.reserve(64);
    _pickups.reserve(16);
    _unreached.reserve(16);
    _soldiers.reserve(8);
    _shunned.reserve(8);
}

void LevelPilot::Begin(const engine::Ptr<Gorvane::Level::LevelManager>& manager) {
    _manager = manager;
    _path.ClearCorners();
    _routeAge = kRouteFrames;
    _hazards.clear();
    _lanes.clear();
    _marks.clear();
    _cracks.clear();
    _hazardAge = kHazardFrames;
    _checkFrames = 0;
    _checkCornerDistance = -1;
    _sidestepFrames = 0;
    _lastHealth = -1;
    _hurtFrames = 0;
    _pickups.clear();
    _pickup = nullptr;
    _unreached.clear();
    _soldiers.clear();
    _shunned.clear();
    _soldier = nullptr;
    _soldierFrames = 0;
    _target = nullptr;
    _crowded = false;
    _strafeFrames = 0;
}

bool LevelPilot::Goal(engine::Vector3& goal, bool& fighting) const {
    fighting = false;
    for (const auto& zone : _manager->Zones()) {
        if (!zone || zone->Completed()) continue;
        if (zone->FightStarted()) {
            fighting = true;
            return false;
        }
        if (const auto& trigger = zone->FightTrigger()) {
            goal = TriggerPoint(*trigger);
            return true;
        }
        // Without a trigger the room starts at its doors: the nearest one leads in.
        const engine::Vector3 hero = _manager->PlayerHero()->transform().position();
        bool found = false;
        for (const auto& door : zone->Doors()) {
            if (!door) continue;
            const engine::Vector3 at = TriggerPoint(*door);
            if (!found || FlatDistance(at, hero) < FlatDistance(goal, hero)) goal = at;
            found = true;
        }
        if (!found) goal = zone->transform().position();
        return true;
    }
    if (const auto& exit = _manager->Exit()) {
        goal = TriggerPoint(*exit);
        return true;
    }
    return false;
}

engine::Vector3 LevelPilot::NextCorner(const engine::Vector3& from, const engine::Vector3& goal) {
    if (++_routeAge >= kRouteFrames || FlatDistance(goal, _routeGoal) > kReach) {
        _routeAge = 0;
        _routeGoal = goal;
        if (!engine::NavMesh::CalculatePath(from, goal, engine::NavMesh::kAllAreas, _path)) _path.ClearCorners();
    }
    // The first corner far enough ahead to lean toward; straight at the goal without a route. The
    // route's first corner is where the hero stood when it was worked out: behind it once it walks.
    for (std::size_t i = 1; i < _path.corners.size(); ++i)
        if (FlatDistance(_path.corners[i], from) > kReach * 0.5f) return _path.corners[i];
    return goal;
}

void LevelPilot::RefreshHazards() {
    if (++_hazardAge < kHazardFrames) return;
    _hazardAge = 0;
    _hazards.clear();
    namespace Spell = Gorvane::Unit::Characters::Spell;
    Collect<Spell::DamageTrigger>(_hazards, [](const Spell::DamageTrigger& t) { return !t.Ignore(); });
    Collect<Spell::FireTrigger>(_hazards, [](const Spell::FireTrigger& t) { return t.Burning(); });
    // Spikes come up under whoever stands there, whether or not they are up now.
    Collect<Gorvane::Level::Trap::SpikeTrap>(_hazards, [](const Gorvane::Level::Trap::SpikeTrap&) { return true; });
    // A rolling cylinder sweeps its whole lane between two glances: the lane is kept clear, not the
    // place it happened to be.
    _lanes.clear();
    engine::detail::VisitSceneObjects(false, &_lanes, [](void* c, engine::GameObject& go) {
        auto& lanes = *static_cast<std::vector<Lane>*>(c);
        const auto cylinder = go.GetComponent<Gorvane::Level::Trap::MovingCylinder>();
        if (cylinder && cylinder->enabled() && cylinder->StartPoint() && cylinder->EndPoint())
            lanes.push_back({cylinder->StartPoint()->position(), cylinder->EndPoint()->position()});
        // A fire pipe's flame or a laser's beam, whether it burns at this glance or not.
        const auto obstacle = go.GetComponent<Gorvane::Level::Obstacles::ADamageObstacle>();
        if (Lane lane; obstacle && obstacle->enabled() && ObstacleLane(*obstacle, lane.from, lane.to))
            lanes.push_back(lane);
        return true;
    });
    _soldiers.clear();
    engine::detail::VisitSceneObjects(false, &_soldiers, [](void* c, engine::GameObject& go) {
        auto& soldiers = *static_cast<std::vector<engine::Ptr<Gorvane::Unit::Characters::Swat>>*>(c);
        if (const auto soldier = go.GetComponent<Gorvane::Unit::Characters::Swat>(); Standing(soldier.get()))
            soldiers.push_back(soldier);
        return true;
    });
    _pickups.clear();
    engine::detail::VisitSceneObjects(false, &_pickups, [](void* c, engine::GameObject& go) {
        auto& pickups = *static_cast<std::vector<engine::Ptr<Gorvane::HealthReciver>>*>(c);
        if (const auto pickup = go.GetComponent<Gorvane::HealthReciver>(); Usable(pickup.get()))
            pickups.push_back(pickup);
        return true;
    });
}

bool LevelPilot::SoldierGoal(const engine::Vector3& hero, bool fighting, engine::Vector3& goal) {
    // Between fights any soldier about is eaten at a touch; in a fight the tentacles are busy and a
    // touch only hands it over for the next pause, worth it for one that shoots already.
    const auto wanted = [fighting](const Gorvane::Unit::Characters::Swat* soldier) {
        return fighting ? Shooting(soldier) : Standing(soldier);
    };
    if (!wanted(_soldier.get())) {
        _soldier = nullptr;
        _soldierFrames = 0;
    }
    // One that stays uneaten for long is out of the tentacles' reach: left alone for the level.
    if (_soldier && ++_soldierFrames > kSoldierFrames) {
        _shunned.push_back(_soldier);
        _soldier = nullptr;
        _soldierFrames = 0;
    }
    if (!_soldier) {
        // A fresh choice at the next glance over the level.
        if (_hazardAge != 0) return false;
        float best = 0;
        for (const auto& soldier : _soldiers) {
            if (!wanted(soldier.get()) || std::find(_shunned.begin(), _shunned.end(), soldier) != _shunned.end())
                continue;
            const engine::Vector3 at = soldier->transform().position();
            const float d = FlatDistance(at, hero);
            if (d > kSoldierReach || (_soldier && d >= best)) continue;
            if (!Reachable(hero, at)) continue;
            _soldier = soldier;
            best = d;
        }
        if (!_soldier) return false;
    }
    goal = _soldier->transform().position();
    return true;
}

bool LevelPilot::Reachable(const engine::Vector3& from, const engine::Vector3& to) {
    if (!engine::NavMesh::CalculatePath(from, to, engine::NavMesh::kAllAreas, _probe)) return false;
    return _probe.status == engine::NavMeshPathStatus::PathComplete && !_probe.corners.empty() &&
           FlatDistance(_probe.corners.back(), to) < 1.0f;
}

bool LevelPilot::PickupGoal(const engine::Vector3& hero, float healthShare, bool fighting, engine::Vector3& goal) {
    if (healthShare >= kHurtShare) {
        _pickup = nullptr;
        return false;
    }
    // Taken by now, gone, or never chosen: a fresh choice at the next glance over the level.
    if (!Usable(_pickup.get())) {
        _pickup = nullptr;
        if (_hazardAge != 0) return false;
        float best = 0;
        for (const auto& pickup : _pickups) {
            if (!Usable(pickup.get())) continue;
            if (std::find(_unreached.begin(), _unreached.end(), pickup) != _unreached.end()) continue;
            const engine::Vector3 at = pickup->transform().position();
            const float d = FlatDistance(at, hero);
            if (_pickup && d >= best) continue;
            if (!Reachable(hero, at)) continue;
            _pickup = pickup;
            best = d;
        }
        if (!_pickup) return false;
        _pickupNearest = best;
        _pickupStall = 0;
    }
    // In a fight only while no enemy is at the hero's throat.
    if (fighting && _crowded) return false;
    goal = _pickup->transform().position();
    if (const float d = FlatDistance(goal, hero); d < _pickupNearest - kPickupProgress) {
        _pickupNearest = d;
        _pickupStall = 0;
    } else if (++_pickupStall > kPickupPatience) {
        if (_unreached.size() < _unreached.capacity()) _unreached.push_back(_pickup);
        _pickup = nullptr;
        return false;
    }
    return true;
}

engine::Vector3 LevelPilot::Avoidance(const engine::Vector3& hero, bool fighting) const {
    engine::Vector3 away{0, 0, 0};
    for (const engine::Vector3& hazard : _hazards) {
        const float d = FlatDistance(hero, hazard);
        if (d < kHazardRadius && d > 1e-3f) away += Flat(hero - hazard) / d * (1 - d / kHazardRadius);
    }
    for (const engine::Vector3& mark : _marks) {
        const float d = FlatDistance(hero, mark);
        if (d >= kHazardRadius) continue;
        // Marked right where the hero stands: any way out will do, so always the same one.
        const engine::Vector3 out = d > 1e-3f ? Flat(hero - mark) / d : engine::Vector3{1, 0, 0};
        away += out * (1 - d / kHazardRadius);
    }
    // A lane is crossed on the way (it may span a doorway); only in a fight is it a place to stay off.
    if (!fighting) return away;
    // A quiet soldier opens fire once the hero comes within its sight, and in a fight it cannot be
    // eaten before the next pause: its sight is kept clear until then.
    for (const auto& soldier : _soldiers) {
        if (!Standing(soldier.get()) || soldier->IsShooting()) continue;
        const float d = FlatDistance(hero, soldier->transform().position());
        if (d < kSoldierSight && d > 1e-3f) away += Flat(hero - soldier->transform().position()) / d * (1 - d / kSoldierSight);
    }
    for (const Crack& crack : _cracks) away += OffLane(hero, crack.lane);
    for (const Lane& lane : _lanes) away += OffLane(hero, lane);
    return away;
}

// The push off a lane for a hero that stands on it or near.
engine::Vector3 LevelPilot::OffLane(const engine::Vector3& hero, const Lane& lane) {
    const engine::Vector3 near = NearestOnLane(hero, lane.from, lane.to);
    const float d = FlatDistance(hero, near);
    if (d >= kHazardRadius) return {0, 0, 0};
    // Right on the line: off to the side across it.
    engine::Vector3 out = Flat(hero - near);
    if (d < 1e-3f) {
        const engine::Vector3 along = Flat(lane.to - lane.from);
        out = {-along.z, 0, along.x};
        if (glm::length(out) < 1e-3f) return {0, 0, 0};
        out = engine::Normalized(out);
    } else {
        out /= d;
    }
    return out * (1 - d / kHazardRadius);
}

void LevelPilot::Survey(const engine::Vector3& hero) {
    // The nearest enemy of the room's fight, the nearest source, and a push away from all that crowd in.
    Enemy* nearest = nullptr;
    float nearestDistance = 0;
    Enemy* source = nullptr;
    float sourceDistance = 0;
    int others = 0;
    _away = {0, 0, 0};
    _marks.clear();
    for (const auto& zone : _manager->Zones()) {
        if (!zone || !zone->FightStarted() || zone->Completed()) continue;
        for (const auto& wave : zone->Waves()) {
            if (!wave) continue;
            for (const auto& enemy : wave->Enemies()) {
                if (!enemy || enemy->IsNeutralize() || !enemy->gameObject().activeInHierarchy()) continue;
                MarkedGround(*enemy, _marks);
                NoteCracks(*enemy);
                const engine::Vector3 at = enemy->transform().position();
                const float d = FlatDistance(hero, at);
                if (!nearest || d < nearestDistance) {
                    nearest = enemy.get();
                    nearestDistance = d;
                }
                if (!IsSource(*enemy)) {
                    ++others;
                } else if (!source || d < sourceDistance) {
                    source = enemy.get();
                    sourceDistance = d;
                }
                if (d < kKeepAway && d > 1e-3f) _away += Flat(hero - at) / d * (1 - d / kKeepAway);
            }
        }
    }
    // A crack line is kept clear a moment past its warning: the crack follows after a pause.
    std::erase_if(_cracks, [](Crack& c) { return --c.frames <= 0; });
    _crowded = glm::length(_away) > 1e-3f;
    // A source is worth the walk while its minions are few and the hero is fit; else the nearest first.
    _target = source && others <= kFewMinions && _healthShare >= kHurtShare ? source : nearest;
}

void LevelPilot::NoteCracks(const Enemy& enemy) {
    namespace Spell = Gorvane::Unit::Characters::Spell;
    const auto* breaker = dynamic_cast<const Spell::BreakingFloor*>(enemy.Spell().get());
    if (!breaker) return;
    for (const auto& point : breaker->AttackPoints()) {
        if (!point || !Cracks(*breaker, *point)) continue;
        const Lane lane{point->transform().position(), breaker->EndPoint(*point)};
        const auto known = std::find_if(_cracks.begin(), _cracks.end(),
                                        [&](const Crack& c) { return c.point == point.get(); });
        if (known != _cracks.end()) *known = {point.get(), lane, kCrackFrames};
        else _cracks.push_back({point.get(), lane, kCrackFrames});
    }
}

engine::Vector3 LevelPilot::FightMove(const engine::Vector3& hero) {
    const Enemy* target = _target.get();
    if (!target) return _away;
    // The weapons take whoever is nearest: a source is walked up to until it is the one.
    const engine::Vector3 at = target->transform().position();
    const float reach = IsSource(*target) ? kSourceReach : kEngage;
    engine::Vector3 approach{0, 0, 0};
    if (FlatDistance(hero, at) > reach) approach = Flat(NextCorner(hero, at) - hero);
    if (glm::length(approach) > 1e-3f) approach = engine::Normalized(approach);
    if (_crowded) return _away + approach * 0.5f;
    // Never straight down the line of fire: weave across it, back and forth, closing in or not, so
    // that shots fly past where the hero was.
    engine::Vector3 toward = Flat(at - hero);
    if (glm::length(toward) < 1e-3f) return approach;
    toward = engine::Normalized(toward);
    const float side = (++_strafeFrames / kStrafeFrames) % 2 == 0 ? 1.0f : -1.0f;
    return approach + engine::Vector3{-toward.z, 0, toward.x} * side * 0.8f;
}

void LevelPilot::Steer(Finger& finger) {
    const auto hero = _manager ? _manager->PlayerHero() : nullptr;
    const auto health = hero ? hero->PlayerHealth() : nullptr;
    if (!hero || _manager->Ended() || (health && health->HealthValue() <= 0)) {
        finger.ReleaseStick();
        return;
    }
    RefreshHazards();
    const engine::Vector3 at = hero->transform().position();

    // Hurt twice in a short while without seeing why: step aside, it is probably the ground.
    bool hit = false;
    float share = 1;
    if (health) {
        const float now = health->HealthValue();
        hit = _lastHealth >= 0 && now < _lastHealth;
        if (hit) _hurtFrames += 30;
        _lastHealth = now;
        if (_hurtFrames > 0) --_hurtFrames;
        share = HealthShare(health.get());
    }
    _healthShare = share;

    engine::Vector3 goal{0, 0, 0};
    bool fighting = false;
    engine::Vector3 lean{0, 0, 0};
    bool walking = Goal(goal, fighting);
    if (fighting) {
        Survey(at);
    } else {
        _target = nullptr;
        _crowded = false;
        _marks.clear();
    }
    if (engine::Vector3 pickup; PickupGoal(at, share, fighting, pickup)) {
        goal = pickup;
        walking = true;
    } else if (engine::Vector3 soldier; SoldierGoal(at, fighting, soldier)) {
        goal = soldier;
        walking = true;
    }
    bool cornered = false;
    engine::Vector3 corner{0, 0, 0};
    if (walking) {
        if (FlatDistance(goal, at) > kReach * 0.5f) {
            corner = NextCorner(at, goal);
            cornered = true;
            lean = Flat(corner - at);
        }
        if (glm::length(lean) > 1e-3f) lean = engine::Normalized(lean);
    } else if (fighting) {
        lean = Flat(FightMove(at));
        if (glm::length(lean) > 1) lean = engine::Normalized(lean);
        // Shot at while standing: step across the line of fire.
        if (hit && _sidestepFrames == 0 && glm::length(lean) < 0.5f) {
            engine::Vector3 toward = _target ? Flat(_target->transform().position() - at) : engine::Vector3{0, 0, 1};
            if (glm::length(toward) < 1e-3f) toward = {0, 0, 1};
            toward = engine::Normalized(toward);
            const bool left = std::bernoulli_distribution(0.5)(_rng);
            _sidestep = left ? engine::Vector3{-toward.z, 0, toward.x} : engine::Vector3{toward.z, 0, -toward.x};
            _sidestepFrames = kSidestepFrames;
        }
        if (_hurtFrames > 45 && _sidestepFrames == 0) {
            const float turn = std::uniform_real_distribution<float>(0, 6.2831853f)(_rng);
            _sidestep = {std::cos(turn), 0, std::sin(turn)};
            _sidestepFrames = kSidestepFrames;
            _hurtFrames = 0;
        }
    }
    // Harm underfoot comes first: closing in on an enemy waits while the ground is bad.
    const engine::Vector3 avoid = Avoidance(at, fighting);
    if (fighting && !walking && glm::length(avoid) > 0.2f) lean *= 0.2f;
    lean += avoid * 1.5f;

    // Leaning without getting anywhere: a wall, or a stick that was hidden under the thumb (an intro
    // takes the screen) and lets go of it. Lift the thumb, then lean off to one side for a moment.
    if (glm::length(lean) > 0.5f) {
        if (++_checkFrames >= kStuckFrames) {
            const engine::Vector3 drift = Flat(at - _checkPosition);
            const bool sameCorner =
                cornered && _checkCornerDistance >= 0 && FlatDistance(corner, _checkCorner) < kStuckDistance;
            const bool stuck = glm::length(drift) < kStuckDistance ||
                               (sameCorner && _checkCornerDistance - FlatDistance(corner, at) < kStuckDistance);
            _checkFrames = 0;
            _checkPosition = at;
            _checkCorner = corner;
            _checkCornerDistance = cornered ? FlatDistance(corner, at) : -1;
            if (stuck && _sidestepFrames == 0) {
                // Off the way the hero was already sliding, which is round the end of what holds it.
                const engine::Vector3 leftward{-lean.z, 0, lean.x};
                const float slide = glm::dot(drift, leftward);
                const bool left =
                    std::abs(slide) > kStuckDistance * 0.25f ? slide > 0 : std::bernoulli_distribution(0.5)(_rng);
                _sidestep = engine::Normalized(left ? leftward : -leftward);
                _sidestepFrames = kSidestepFrames;
                _routeAge = kRouteFrames;
                finger.ReleaseStick();
                return;
            }
        }
    } else {
        _checkFrames = 0;
        _checkPosition = at;
        _checkCornerDistance = -1;
    }
    if (_sidestepFrames > 0) {
        --_sidestepFrames;
        lean = engine::Normalized(lean * 0.3f + _sidestep);
    }

    if (glm::length(lean) < 0.05f) {
        finger.ReleaseStick();
        return;
    }
    if (glm::length(lean) > 1) lean = engine::Normalized(lean);
    finger.HoldStick({lean.x, lean.z});
}

}  // namespace gorvane::autoplay
