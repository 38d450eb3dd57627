#pragma once

namespace HyperFramework::UIScreens {

// Registers the framework screens and the effect and sound managers under the names data files use.
// Idempotent.
void RegisterScreensTypes();

}  // namespace HyperFramework::UIScreens
