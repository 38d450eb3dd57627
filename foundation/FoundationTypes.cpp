/*
 * Registers the command components under their namespace-qualified names; moving a class to
 * another namespace must leave its string as data files spell it.
 */
#include "foundation/FoundationTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/command/Commandor.h"
#include "foundation/command/util/HelperExecutionRunner.h"

namespace Tolvic {

void RegisterFoundationTypes() {
    engine::RegisterComponent<Command::Commandor>("Tolvic::Command::Commandor");
    engine::RegisterComponent<Command::Util::HelperExecutionRunner>(
        "Tolvic::Command::Util::HelperExecutionRunner");
}

}  // namespace Tolvic
