/*
 * Makes the audio types known to the engine under their qualified names, in a single call.
 */
#include "game/level/audio/LevelAudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/level/audio/AudioData.h"
#include "game/level/audio/AudioManager.h"
#include "game/level/audio/SettingsButton.h"
#include "game/level/audio/SettingsPanel.h"
#include "game/level/audio/SettingsSlider.h"

namespace Gorvane {

void RegisterLevelAudioTypes() {
    // The clip data is a plain engine::Object, not a Behaviour, so it is registered as an asset;
    // the types below go in as components. A new type of this group needs its own line here.
    engine::RegisterAsset<AudioData>("Gorvane::AudioData");
    engine::RegisterComponent<AudioManager>("Gorvane::AudioManager");
    engine::RegisterComponent<SettingsButton>("Gorvane::SettingsButton");
    engine::RegisterComponent<SettingsPanel>("Gorvane::SettingsPanel");
    engine::RegisterComponent<SettingsSlider>("Gorvane::SettingsSlider");
}

}  // namespace Gorvane
