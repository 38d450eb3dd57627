#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/routine/Routine.h"

namespace engine {
class RawImage;
}  // namespace engine

namespace Gorvane::UI {

// Sweeps a shine strip across a button by scrolling a raw image's texture rectangle, again and again.
class ButtonShine : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kStep = 0.025f;

    void Show();
    void SetFillAmount(float value, bool instant);
    // Steps of the running sweep so far.
    int SweepSteps() const { return _steps; }

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("fillMask", fillMask);
        v("scrollSpeed", scrollSpeed);
        v("fillCurve", fillCurve);
        v("delay", delay);
        v("startRectX", startRectX);
        v("stopRectX", stopRectX);
        v("_activate", _activate);
    }

private:
    // The texture rectangle back at the start of a sweep.
    void Rewind();
    engine::Routine Sweep();

    engine::Ptr<engine::RawImage> fillMask;
    float scrollSpeed = 1;
    engine::AnimationCurve fillCurve;
    float delay = 0.5f;
    float startRectX = -0.46f;
    float stopRectX = -1.48f;
    float currFillPercent = 0;
    float targetFillPercent = 0;
    bool _activate = false;
    int _steps = 0;
    engine::RoutineHandle _sweep{};
};

}  // namespace Gorvane::UI
