#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

// Kinds of sound the sound manager plays.
enum class SoundCollection : std::int32_t { GameOver = 0, Blow = 1, BlowM = 2 };
ENGINE_ENUM_NAMES(SoundCollection, GameOver, Blow, BlowM)
