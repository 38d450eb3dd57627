#pragma once

namespace Tolvic {

// Registers the foundation's components under the names data files use. Idempotent.
void RegisterFoundationTypes();

}  // namespace Tolvic
