#pragma once
#include "engine/scene/Reflect.h"

namespace Quarn::Animation {

// Which phase steps an animation, and with which clock.
enum class UpdateMethod { Frame = 0, LateFrame = 1, FixedStep = 2, RealtimeFrame = 3 };
ENGINE_ENUM_NAMES(UpdateMethod, Frame, LateFrame, FixedStep, RealtimeFrame)

enum class AnimateSpaceType { Local = 0, World = 1 };
ENGINE_ENUM_NAMES(AnimateSpaceType, Local, World)

enum class AnimateType { Override = 0, Relative = 1 };
ENGINE_ENUM_NAMES(AnimateType, Override, Relative)

enum class ScaleOpMode { Plus = 0, Multiply = 1 };
ENGINE_ENUM_NAMES(ScaleOpMode, Plus, Multiply)

// Kept for editor data; the animation pauses on disable whatever it says.
enum class OnDisableStates { Stop = 0, Pause = 1 };
ENGINE_ENUM_NAMES(OnDisableStates, Stop, Pause)

}  // namespace Quarn::Animation
