#pragma once
#include "engine/core/Delegate.h"

namespace Tolvic::EventSystem {

class BaseEvent;

// A listener of the dispatcher; equal to another made from the same object and method.
using EventCallback = engine::Delegate<void(const BaseEvent&)>;

}  // namespace Tolvic::EventSystem
