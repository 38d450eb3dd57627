#pragma once
#include "engine/core/Component.h"

namespace Quarn::Editor {

// An editor marker with no run-time behaviour; kept so data files that carry it load.
class TransformLockerComponent : public engine::Component {};

}  // namespace Quarn::Editor
