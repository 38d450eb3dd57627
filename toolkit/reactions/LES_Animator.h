/*
 * Describes which animator parameters an event sets and declares the listener that sets them.
 * SetData keeps a value field for each kind of parameter, and parameterType decides which one is
 * read; the others are ignored.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "toolkit/events/LESContainerBase.h"
#include "toolkit/events/LESListenerBase.h"

namespace Quarn::Events::Components {

// One animator parameter to set.
struct SetData {
    std::string parameterName;
    engine::AnimatorControllerParameterType parameterType = engine::AnimatorControllerParameterType::Float;
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    // Read for triggers only: true sets the trigger, false resets it.
    bool setTrigger = false;

    // Has to run before ParameterID is of use, and again if parameterName changes, because the id
    // is not derived on demand.
    void Init() { parameterID = engine::Animator::StringToHash(parameterName); }
    int ParameterID() const { return parameterID; }

    template <class V>
    void Fields(V& v) {
        v("parameterName", parameterName);
        v("parameterType", parameterType);
        v("intValue", intValue);
        v("floatValue", floatValue);
        v("boolValue", boolValue);
        v("setTrigger", setTrigger);
    }

private:
    // Stays 0 until Init runs; it is not among the Fields, being derived from the name.
    int parameterID = 0;
};

struct AnimatorEventContainer : LESContainerBase {
    // Applied in order, so if a parameter is listed twice the later value stands.
    std::vector<SetData> setParamaters;

    template <class V>
    void Fields(V& v) {
        LESEventSelector::Fields(v);
        v("setParamaters", setParamaters);
    }
};

// Sets parameters of the animator on its object when a value is raised.
class LES_Animator : public LESListenerBase<AnimatorEventContainer> {
public:
    void OnLocalServiceConnectChanged(bool isActive) override;
    void OnLocalEventRecieved(AnimatorEventContainer& container) override;

    bool IsInited() const { return isInited; }

private:
    // Set on the first active connection, even if no animator was found there.
    bool isInited = false;
    engine::Ptr<engine::Animator> myAnimator;
};

}  // namespace Quarn::Events::Components
