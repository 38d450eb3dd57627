#pragma once
#include "engine/core/Math.h"
#include "toolkit/animation/AnimateCurves.h"
#include "toolkit/animation/AnimationEnums.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quarn::Animation {

// The position/rotation/scale curves both curve animations drive, and how they land on a transform.
// The animations differ in how they are stepped and what they report.
struct TransformCurveTracks {
    AnimateSpaceType spaceType = AnimateSpaceType::Local;
    AnimateType animateType = AnimateType::Override;
    ScaleOpMode relativeScaleOpMode = ScaleOpMode::Plus;
    bool animatePosition = false;
    AnimateCurves positionCurves;
    bool animateRotation = false;
    AnimateCurves rotationCurves;
    bool animateScale = false;
    AnimateCurves scaleCurves;

protected:
    // The tracks' editor fields, listed after each animation's own.
    template <class V>
    void TrackFields(V& v) {
        v("spaceType", spaceType);
        v("animateType", animateType);
        v("relativeScaleOpMode", relativeScaleOpMode);
        v("animatePosition", animatePosition);
        v("positionCurves", positionCurves);
        v("animateRotation", animateRotation);
        v("rotationCurves", rotationCurves);
        v("animateScale", animateScale);
        v("scaleCurves", scaleCurves);
    }

    void CaptureOrigin(const engine::Transform& tr);
    // Puts the enabled channels back to the captured origin.
    void RestoreOrigin(engine::Transform& tr) const;
    // Relative runs add onto the pose they start from.
    void CaptureRelativeStart(const engine::Transform& tr);
    void ApplyAt(engine::Transform& tr, float t) const;

private:
    engine::Vector3 ReadPosition(const engine::Transform& tr) const;
    engine::Vector3 ReadRotation(const engine::Transform& tr) const;
    void WritePosition(engine::Transform& tr, const engine::Vector3& p) const;
    void WriteRotation(engine::Transform& tr, const engine::Vector3& e) const;

    engine::Vector3 originPos{}, originRot{}, originScale{1, 1, 1};
    engine::Vector3 startRelativePos{}, startRelativeRot{}, startRelativeScale{1, 1, 1};
};

// How far this step moves a normalised time that runs 0..1 in `duration` at `playbackSpeed`, by the
// clock of `method` (0 when speed or duration is 0). The realtime clock measures from
// `lastRealtimeUpdate` and moves it on.
float CurveTimeStep(UpdateMethod method, float duration, float playbackSpeed, double& lastRealtimeUpdate);

}  // namespace Quarn::Animation
