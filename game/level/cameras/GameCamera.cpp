/*
 * Moves the holder to the player's position every frame, while a preset sets the camera's local
 * place, angles and field of view. On enable the stored index is read and applied. Applying a
 * preset also stores its index and announces its rotation, so storage and listeners follow the
 * same change.
 */
#include "game/level/cameras/GameCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/Services.h"

namespace Gorvane {

namespace {
constexpr const char* kPresetKey = "CameraPreset";
}  // namespace

void GameCamera::OnEnable() {
    SetCameraTransform(GetCurrentIndex());
}

void GameCamera::Update() {
    if (_playerTransform) transform().SetPosition(_playerTransform->position());
}

int GameCamera::GetCurrentIndex() {
    if (!engine::PlayerPrefs::HasKey(kPresetKey)) engine::PlayerPrefs::SetInt(kPresetKey, 0);
    _currentIndex = engine::PlayerPrefs::GetInt(kPresetKey, 0);
    return _currentIndex;
}

void GameCamera::SetCameraTransform(int index) {
    // GetCurrentIndex has already put the stored value in _currentIndex by now. With 3 presets and
    // a stored 5, this returns with the camera untouched, and GetRotate's own range check then
    // yields zero angles.
    if (index < 0 || index >= static_cast<int>(_data.size())) return;
    const CameraTransformData& preset = _data[static_cast<std::size_t>(index)];
    _currentIndex = index;
    if (_camera) {
        engine::Transform& t = _camera->transform();
        t.SetLocalPosition(preset.Position);
        t.SetLocalEulerAngles(preset.Rotation);
        _camera->SetFieldOfView(preset.FOV);
    }
    engine::PlayerPrefs::SetInt(kPresetKey, index);
    Services::CallOnChangeCameraAngle(preset.Rotation);
}

engine::Vector3 GameCamera::GetRotate() const {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_data.size())) return {0, 0, 0};
    return _data[static_cast<std::size_t>(_currentIndex)].Rotation;
}

}  // namespace Gorvane
