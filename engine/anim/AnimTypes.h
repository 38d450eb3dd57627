#pragma once

namespace engine {

// Registers the animation components and assets under the names data files use. Idempotent.
void RegisterAnimTypes();

}  // namespace engine
