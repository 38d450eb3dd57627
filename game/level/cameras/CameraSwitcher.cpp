/*
 * Compares each preset's position with the chosen index in one pass, skipping empty entries.
 */
#include "game/level/cameras/CameraSwitcher.h"

#include "engine/core/GameObject.h"

void CameraSwitcher::SetActiveCamera(int index) {
    for (std::size_t i = 0; i < _cameraPresets.size(); ++i)
        if (_cameraPresets[i]) _cameraPresets[i]->SetActive(static_cast<int>(i) == index);
}
