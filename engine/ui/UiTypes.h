#pragma once

namespace engine {

// Registers the UI components under the names data files use. Idempotent.
void RegisterUiTypes();

}  // namespace engine
