/*
 * Decides each frame whether the door to the next room is out of view and places the pointer icon
 * accordingly. Launching stores the target and arms Update, which finds the camera and hero,
 * passes their positions to Place and hands the result to the pointer. Hide disarms it when the
 * hero enters a room, when the level is won or on request. The level manager is picked up at the
 * level start, and the hero is looked up through it.
 */
#include "game/ui/hud/EnemyCompass.h"

#include <cmath>
#include <limits>

#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/hero/PlayerHero.h"
#include "game/level/LevelManager.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/hud/EnemyPointer.h"

namespace Gorvane::UI::Compass {

namespace {
using HideOnWin = void (EnemyCompass::*)(engine::Ptr<Unit::MainHero::PlayerHero>);
using HideNow = void (EnemyCompass::*)();
constexpr int kSidePlanes = 4;  // left, right, bottom, top: the near and far planes are not edges

bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void EnemyCompass::OnEnable() {
    Attach(true);
}

void EnemyCompass::OnDisable() {
    Attach(false);
}

void EnemyCompass::Attach(bool attach) {
    Link(attach, UIEventServices::OnAvailableRoom, this, &EnemyCompass::Launching);
    Link(attach, UIEventServices::OnPlayerInRoom, this, static_cast<HideNow>(&EnemyCompass::Hide));
    Link(attach, UIEventServices::OnHideCompas, this, static_cast<HideNow>(&EnemyCompass::Hide));
    Link(attach, UIEventServices::OnLevelWin, this, static_cast<HideOnWin>(&EnemyCompass::Hide));
    Link(attach, UIEventServices::OnStartLevel, this, &EnemyCompass::FindLevelManager);
}

void EnemyCompass::Launching(engine::Ptr<engine::Transform> target) {
    // Nothing appears yet: the next Update decides whether the pointer is needed. A second launch
    // simply replaces the target.
    _target = target;
    _isLaunch = true;
}

void EnemyCompass::Hide() {
    if (_pointerIcon) _pointerIcon->Hide();
    // The target is kept, but Update does nothing until the next launch.
    _isLaunch = false;
}

void EnemyCompass::Hide(engine::Ptr<Unit::MainHero::PlayerHero> /*hero*/) {
    Hide();
}

void EnemyCompass::FindLevelManager() {
    _levelManager = Level::LevelManager::Instance();
}

engine::Quaternion EnemyCompass::GetIconRotation(int planeIndex) {
    // The top edge gets no turn, so the icon's picture is expected to point up. An index outside 0
    // to 3 gets the identity rotation.
    switch (planeIndex) {
        case 0: return engine::Euler(0, 0, 90);
        case 1: return engine::Euler(0, 0, -90);
        case 2: return engine::Euler(0, 0, 180);
        case 3: return engine::Euler(0, 0, 0);
        default: return engine::Quaternion(1, 0, 0, 0);
    }
}

EnemyCompass::Placement EnemyCompass::Place(const engine::Camera& camera, const engine::Vector3& hero,
                                            const engine::Vector3& door) {
    const std::array<engine::Plane, 6> planes = camera.FrustumPlanes();
    const engine::Ray ray{hero, door - hero};
    const float distance = glm::length(door - hero);
    Placement placement;
    // Infinity stands for no edge met; the clamp below then falls back to the door itself, which
    // counts as inside.
    float hit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < kSidePlanes; ++i) {
        float enter = 0;
        // The line may cross several side planes, and the nearest crossing is where it leaves the
        // view. On a tie the lower index stays.
        if (planes[static_cast<std::size_t>(i)].Raycast(ray, enter) && enter < hit) {
            hit = enter;
            placement.plane = i;
        }
    }
    // If the nearest edge is met at 6 and the door is 10 away, the point lies at 6 and the door is
    // outside. With the door 4 away, the point is the door itself and it is inside.
    const float clamped = std::min(std::max(hit, 0.0f), distance);
    placement.screenPoint = camera.WorldToScreenPoint(ray.GetPoint(clamped));
    placement.outside = distance > clamped;
    return placement;
}

void EnemyCompass::Update() {
    if (!_isLaunch) return;
    if (!_camera) _camera = engine::Camera::main();
    // Looked up only while empty, so a hero that appears after the launch is still found.
    if (!_playerTransform && _levelManager && _levelManager->PlayerHero())
        _playerTransform = engine::Ptr<engine::Transform>(&_levelManager->PlayerHero()->transform());
    if (!_target || !_camera || !_playerTransform || !_pointerIcon) {
        // The door went with its level: nothing left to point to.
        if (!_target) Hide();
        return;
    }
    const engine::Vector3 hero = _playerTransform->position();
    const engine::Vector3 door = _target->position();
    // A broken position skips the frame and leaves the pointer as it was.
    if (!Finite(hero) || !Finite(door)) return;
    const Placement placement = Place(*_camera, hero, door);
    // Called every frame; the pointer ignores a repeated Show or Hide, so its animation is not
    // restarted.
    if (placement.outside)
        _pointerIcon->Show();
    else
        _pointerIcon->Hide();
    // Also set while inside, so an icon that is shrinking away keeps following the door.
    _pointerIcon->SetIconPosition(placement.screenPoint, GetIconRotation(placement.plane));
}

}  // namespace Gorvane::UI::Compass
