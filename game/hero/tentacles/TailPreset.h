#pragma once
#include "game/level/settings/TentaclesData.h"

namespace engine {
class TailAnimator;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle {

// Copies a state's tail preset onto a tentacle's tail: every parameter of the same name except
// IKMaxStretching, IKStretchCurve, IKSelectiveChain and LengthMultiplier, which the states set.
void ApplyTailPreset(const Settings::TentaclesData::TailSettingData& preset, engine::TailAnimator& tail);
// The other way: the same parameters from a tail into a preset; the four above stay as they are.
void ReadTailPreset(const engine::TailAnimator& tail, Settings::TentaclesData::TailSettingData& preset);

}  // namespace Gorvane::Unit::MainHero::Tentacle
