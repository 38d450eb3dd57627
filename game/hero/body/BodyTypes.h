#pragma once

namespace Gorvane {

// The body constructor's and the body parts' components and assets, for data files; idempotent.
void RegisterBodyTypes();

}  // namespace Gorvane
