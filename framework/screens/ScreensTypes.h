#pragma once

namespace HyperFramework::UIScreens {

// Registers the framework screens, the effect and sound managers, the transfer overlay and the
// reward panel under the names data files use. Idempotent.
void RegisterScreensTypes();

}  // namespace HyperFramework::UIScreens
