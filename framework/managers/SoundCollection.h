#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

// Kinds of sound the sound manager plays.
ENGINE_ENUM(SoundCollection, std::int32_t, GameOver = 0, Blow = 1, BlowM = 2)
