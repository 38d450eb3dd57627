/*
 * Carries tail settings between one tail animator and the tuning asset, in either direction,
 * matched by tentacle state. Picking a state by hand also turns the tentacle's Auto flag off, and
 * enabling the component turns it on again.
 */
#include "game/hero/tentacles/tools/Test.h"

#include "engine/anim/TailAnimator.h"
#include "engine/core/Debug.h"
#include "game/hero/tentacles/TailPreset.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/level/settings/TentaclesData.h"

namespace Gorvane::Unit::MainHero::Tentacle {

void Test::OnEnable() {
    EnableAutoSwitchState();
}

void Test::EnableAutoSwitchState() {
    _auto = true;
    if (Tentacle* t = _tentacle.get()) t->Auto = true;
}

void Test::SetCurrentState(Settings::TentacleState currentState) {
    _auto = false;
    if (Tentacle* t = _tentacle.get()) t->Auto = false;
    // Stored before the save, which picks its records by this field; the tail's present settings
    // overwrite that state's records at once.
    state = currentState;
    SaveParametrsForSO();
}

void Test::SaveParametrsForSO() {
    const engine::TailAnimator* tail = tailAnimator.get();
    Settings::TentaclesData* asset = data.get();
    if (!tail || !asset) {
        engine::Debug::LogWarning("Test '{}': needs a tail animator and the tentacle tuning asset", name());
        return;
    }
    for (Settings::TentaclesData::TentaclesStateData& entry : asset->MutableTentacleData())
        if (entry.State == state) ReadTailPreset(*tail, entry.TailSetting);
}

void Test::SetParametrsForTail(Settings::TentacleState tentacleState) {
    engine::TailAnimator* tail = tailAnimator.get();
    const Settings::TentaclesData* asset = data.get();
    if (!tail || !asset) {
        engine::Debug::LogWarning("Test '{}': needs a tail animator and the tentacle tuning asset", name());
        return;
    }
    // Goes by the argument and leaves the stored state alone, so a later save still writes to the
    // state picked before.
    for (const Settings::TentaclesData::TentaclesStateData& entry : asset->TentacleData())
        if (entry.State == tentacleState) ApplyTailPreset(entry.TailSetting, *tail);
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
