#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/services/ServicesForward.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

namespace Gorvane::UI::Compass {

class EnemyPointer;

// Points the player to the next room's door once a zone is cleared: the line from the hero to the
// door is cut with the camera's side planes, and while the door lies beyond them the pointer sits where
// the line leaves the view, turned towards that edge.
class EnemyCompass : public engine::Behaviour {
public:
    // Where the pointer goes and which edge it points through, for a hero and a door.
    struct Placement {
        engine::Vector3 screenPoint{0};
        int plane = 0;  // 0 left, 1 right, 2 bottom, 3 top
        bool outside = false;
    };

    void Launching(engine::Ptr<engine::Transform> target);
    void Hide();
    void Hide(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    void FindLevelManager();
    static engine::Quaternion GetIconRotation(int planeIndex);
    static Placement Place(const engine::Camera& camera, const engine::Vector3& hero, const engine::Vector3& door);

    bool IsLaunched() const { return _isLaunch; }
    const engine::Ptr<engine::Transform>& Target() const { return _target; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_camera", _camera);
        v("_playerTransform", _playerTransform);
        v("_pointerIcon", _pointerIcon);
    }

private:
    void Attach(bool attach);

    engine::Ptr<engine::Camera> _camera;
    engine::Ptr<engine::Transform> _playerTransform;
    engine::Ptr<EnemyPointer> _pointerIcon;
    engine::Ptr<Level::LevelManager> _levelManager;
    engine::Ptr<engine::Transform> _target;
    bool _isLaunch = false;
};

}  // namespace Gorvane::UI::Compass
