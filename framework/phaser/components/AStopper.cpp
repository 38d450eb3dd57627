/*
 * Sends a stopper's end to its listeners; an override of OnEnd must call it or dispatch the event
 * itself.
 */
#include "framework/phaser/components/AStopper.h"

#include "foundation/DispatchedType.h"
#include "foundation/observer/ERespond.h"

namespace HyperFramework::Phaser::Components {

void AStopper::OnEnd() {
    DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish));
}

}  // namespace HyperFramework::Phaser::Components
