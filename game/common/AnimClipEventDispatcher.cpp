/*
 * Turns animation clip callbacks into observer events: an integer becomes PostData, and start and
 * end become Process_Start and Process_End_Finish.
 */
#include "game/common/AnimClipEventDispatcher.h"

#include <any>

#include "engine/core/Debug.h"
#include "foundation/observer/ERespond.h"

using Tolvic::Observer::ERespond;

void AnimClipEventDispatcher::OnEventIntType(int type) {
    // The value is stored as an int, so a listener must any_cast to exactly int.
    DispatchEvent(ERespond(DispatchedType::PostData, std::any(type)));
}

void AnimClipEventDispatcher::OnClipStart() {
    engine::Debug::Log("============ OnClipStart ");
    DispatchEvent(ERespond(DispatchedType::Process_Start));
}

void AnimClipEventDispatcher::OnClipEnd() {
    engine::Debug::Log("============ OnClipEnd ");
    DispatchEvent(ERespond(DispatchedType::Process_End_Finish));
}
