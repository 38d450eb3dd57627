#pragma once
#include "engine/scene/Reflect.h"

namespace Quarn::Animation {

// Which phase steps an animation, and with which clock.
ENGINE_ENUM(UpdateMethod, int, Frame = 0, LateFrame = 1, FixedStep = 2, RealtimeFrame = 3)

ENGINE_ENUM(AnimateSpaceType, int, Local = 0, World = 1)

ENGINE_ENUM(AnimateType, int, Override = 0, Relative = 1)

ENGINE_ENUM(ScaleOpMode, int, Plus = 0, Multiply = 1)

// Kept for editor data; the animation pauses on disable whatever it says.
ENGINE_ENUM(OnDisableStates, int, Stop = 0, Pause = 1)

}  // namespace Quarn::Animation
