#pragma once
#include "engine/core/Behaviour.h"

// A marker the scenes place on renderers; it has no behaviour of its own.
class RendererLayer : public engine::Behaviour {};
