#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/singletons/SingletonComponent.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Gorvane {

// A camera holder that follows the player and applies one of its stored camera presets; the preset
// chosen is kept across runs.
class GameCamera : public SingletonComponent<GameCamera> {
public:
    // One camera preset: local placement and vertical field of view.
    struct CameraTransformData {
        engine::Vector3 Position{0, 0, 0};
        engine::Vector3 Rotation{0, 0, 0};  // local Euler angles, degrees
        float FOV = 60;

        template <class V>
        void Fields(V& v) {
            v("Position", Position);
            v("Rotation", Rotation);
            v("FOV", FOV);
        }
    };

    const std::vector<CameraTransformData>& CameraData() const { return _data; }
    int CurrentIndex() const { return _currentIndex; }

    // The stored preset index, stored as 0 when missing.
    int GetCurrentIndex();
    // Applies preset `index`; an index outside the presets changes nothing.
    void SetCameraTransform(int index);
    engine::Vector3 GetRotate() const;

    void OnEnable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_playerTransform", _playerTransform);
        v("_camera", _camera);
        v("_data", _data);
    }

private:
    engine::Ptr<engine::Transform> _playerTransform;
    engine::Ptr<engine::Camera> _camera;
    std::vector<CameraTransformData> _data;
    int _currentIndex = 0;
};

}  // namespace Gorvane
