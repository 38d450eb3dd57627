#pragma once
#include <cstdint>

#include "engine/scene/Reflect.h"

// The lobby's local hub events, raised on the hubs of items and cells; reactions set up in the scene
// (animations, sounds, particles) answer them.
ENGINE_ENUM(MergeEnumEvents, std::int32_t, OnItemEnable = 0, OnTakeItem = 1, OnCellSelect = 2,
            OnCellUnselect = 3, OnStandItem = 4, OnMerge = 5)
