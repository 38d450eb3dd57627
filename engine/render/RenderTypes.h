#pragma once

namespace engine {

// Registers the render components and assets under the names data files use. Idempotent.
void RegisterRenderTypes();

}  // namespace engine
