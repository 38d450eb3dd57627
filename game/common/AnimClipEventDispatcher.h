#pragma once
#include "foundation/EComponent.h"

// Passes a clip's start, end and integer events to the observers of the animated object.
class AnimClipEventDispatcher : public EComponent {
public:
    void OnEventIntType(int type);
    void OnClipStart();
    void OnClipEnd();
};
