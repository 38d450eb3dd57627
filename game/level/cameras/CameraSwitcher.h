#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
}  // namespace engine

// Keeps one of several preset camera objects active; the debug panel picks which.
class CameraSwitcher : public engine::Behaviour {
public:
    const std::vector<engine::Ptr<engine::GameObject>>& CameraPresets() const { return _cameraPresets; }
    // Activates the preset at `index` and deactivates the others; an index outside deactivates all.
    void SetActiveCamera(int index);

    template <class V>
    void Fields(V& v) {
        v("_cameraPresets", _cameraPresets);
    }

private:
    std::vector<engine::Ptr<engine::GameObject>> _cameraPresets;
};
