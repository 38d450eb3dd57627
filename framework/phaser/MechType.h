/*
 * Names the kind of scene a level step asks for; PhaserObj uses it as the key to the scene's
 * display name.
 */
#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

ENGINE_ENUM(MechType, std::int32_t, MainGame = 0)
