#pragma once
#include "foundation/command/util/HelperExecutionRunner.h"

namespace HyperUtils::Command {

// A runner the framework can place; it adds nothing to the foundation's.
class CommandHelper : public Tolvic::Command::Util::HelperExecutionRunner {};

}  // namespace HyperUtils::Command
