#pragma once
#include "engine/core/Behaviour.h"

namespace Gorvane::Merge {

// Marks the selection marker object of a cell or slot; the cell shows and hides that object.
class CellIndicator : public engine::Behaviour {};

}  // namespace Gorvane::Merge
