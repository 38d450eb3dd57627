/*
 * Applies the parameter values stored in an event's container to an animator. The first active
 * connection finds the animator and hashes the parameter names; from then on each received event
 * writes its values in list order using those hashes.
 */
#include "toolkit/reactions/LES_Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Quarn::Events::Components {

void LES_Animator::OnLocalServiceConnectChanged(bool isActive) {
    // Set up once only: later reconnects keep the animator and the hashes, so a parameter name
    // changed after that is not hashed again.
    if (!isActive || isInited) return;
    isInited = true;
    myAnimator = GetComponent<engine::Animator>();
    for (AnimatorEventContainer& c : events)
        for (SetData& data : c.setParamaters)
            data.Init();
}

void LES_Animator::OnLocalEventRecieved(AnimatorEventContainer& container) {
    engine::Animator* animator = myAnimator.get();
    // Also covers an event that comes before the first active connection, when the pointer is
    // still empty.
    if (!animator) return;
    using Kind = engine::AnimatorControllerParameterType;
    for (const SetData& data : container.setParamaters) {
        switch (data.parameterType) {
            case Kind::Float:
                animator->SetFloat(data.ParameterID(), data.floatValue);
                break;
            case Kind::Int:
                animator->SetInteger(data.ParameterID(), data.intValue);
                break;
            case Kind::Bool:
                animator->SetBool(data.ParameterID(), data.boolValue);
                break;
            case Kind::Trigger:
                // A trigger has no value to store, so the flag chooses between setting it and
                // clearing one that is still pending.
                if (data.setTrigger)
                    animator->SetTrigger(data.ParameterID());
                else
                    animator->ResetTrigger(data.ParameterID());
                break;
            default:
                engine::Debug::LogWarning("Not implemented received parameter: {0}",
                                          static_cast<int>(data.parameterType));
                break;
        }
    }
}

}  // namespace Quarn::Events::Components
