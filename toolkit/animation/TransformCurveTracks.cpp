/*
 * Reads and writes a transform's pose for the curve animations and turns clock time into
 * normalised time. Poses are captured first, as an origin to go back to and as the start of a
 * relative run, and ApplyAt then writes the enabled channels for a given t. Position and rotation
 * follow spaceType, while scale is local in either space. CurveTimeStep stands apart from the
 * tracks and keeps its clock state in the caller.
 */
#include "toolkit/animation/TransformCurveTracks.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quarn::Animation {

engine::Vector3 TransformCurveTracks::ReadPosition(const engine::Transform& tr) const {
    return spaceType == AnimateSpaceType::World ? tr.position() : tr.localPosition();
}
engine::Vector3 TransformCurveTracks::ReadRotation(const engine::Transform& tr) const {
    return spaceType == AnimateSpaceType::World ? tr.eulerAngles() : tr.localEulerAngles();
}
void TransformCurveTracks::WritePosition(engine::Transform& tr, const engine::Vector3& p) const {
    if (spaceType == AnimateSpaceType::World)
        tr.SetPosition(p);
    else
        tr.SetLocalPosition(p);
}
void TransformCurveTracks::WriteRotation(engine::Transform& tr, const engine::Vector3& e) const {
    if (spaceType == AnimateSpaceType::World)
        tr.SetEulerAngles(e);
    else
        tr.SetLocalEulerAngles(e);
}

// The stored numbers mean something only in the space they were read in, so spaceType must not
// change between this capture and RestoreOrigin. The same holds for CaptureRelativeStart and
// ApplyAt.
void TransformCurveTracks::CaptureOrigin(const engine::Transform& tr) {
    originPos = ReadPosition(tr);
    originRot = ReadRotation(tr);
    originScale = tr.localScale();
}

void TransformCurveTracks::RestoreOrigin(engine::Transform& tr) const {
    if (animatePosition) WritePosition(tr, originPos);
    if (animateRotation) WriteRotation(tr, originRot);
    if (animateScale) tr.SetLocalScale(originScale);
}

void TransformCurveTracks::CaptureRelativeStart(const engine::Transform& tr) {
    startRelativePos = ReadPosition(tr);
    startRelativeRot = ReadRotation(tr);
    startRelativeScale = tr.localScale();
}

void TransformCurveTracks::ApplyAt(engine::Transform& tr, float t) const {
    if (animateType == AnimateType::Override) {
        // Override hands the pose of this moment to the curves along with t, so it needs no
        // captured start.
        if (animatePosition) WritePosition(tr, positionCurves.Evaluate(ReadPosition(tr), t));
        if (animateRotation) WriteRotation(tr, rotationCurves.Evaluate(ReadRotation(tr), t));
        if (animateScale) tr.SetLocalScale(scaleCurves.Evaluate(tr.localScale(), t));
    } else if (animateType == AnimateType::Relative) {
        // Adds to the captured start and not to the current pose, so the result depends on t alone
        // and steps of uneven length do not pile up.
        if (animatePosition) WritePosition(tr, startRelativePos + positionCurves.Evaluate(t));
        if (animateRotation) WriteRotation(tr, startRelativeRot + rotationCurves.Evaluate(t));
        if (animateScale) {
            tr.SetLocalScale(relativeScaleOpMode == ScaleOpMode::Multiply
                                 ? startRelativeScale * scaleCurves.EvaluateForMultiply(t)
                                 : startRelativeScale + scaleCurves.Evaluate(t));
        }
    }
}

namespace {
float StepSeconds(UpdateMethod method, double& lastRealtimeUpdate) {
    switch (method) {
        case UpdateMethod::Frame:
        case UpdateMethod::LateFrame:
            return engine::Time::deltaTime();
        case UpdateMethod::FixedStep:
            return engine::Time::fixedDeltaTime();
        case UpdateMethod::RealtimeFrame: {
            const double now = engine::Time::realtimeSinceStartup();
            // Subtracted as doubles and narrowed afterwards: at 86400 seconds neighbouring floats
            // are about 0.008 apart, too coarse for a frame's delta.
            const auto delta = static_cast<float>(now - lastRealtimeUpdate);
            lastRealtimeUpdate = now;
            return delta;
        }
    }
    return 0;
}
}  // namespace

float CurveTimeStep(UpdateMethod method, float duration, float playbackSpeed, double& lastRealtimeUpdate) {
    // A 0.02 s step with duration 2 and speed 1 gives 0.01; at speed 2 it gives 0.02.
    const float step = StepSeconds(method, lastRealtimeUpdate) / (duration * playbackSpeed);
    // A zero duration or speed divides by zero, giving infinity or NaN. Returning 0 holds the time
    // still instead of spoiling it for good, and the realtime clock has already moved on by then.
    return std::isfinite(step) ? step : 0;
}

}  // namespace Quarn::Animation
