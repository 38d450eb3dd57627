#pragma once
// Procedural tail: a chain of bones that trails behind its root with springy lag, keeps each bone
// within an angle of its rest direction, stretches by a length multiplier, and can pull its end
// toward a target transform by inverse kinematics with per-bone angle limits. Runs in LateUpdate,
// after animation, and depends only on the frame time, so a fixed clock gives the same pose bit for bit.
//
// The parameter set is the one editor data and tuning records copy by name; the ones this headless
// engine has no use for (wind, waving, slithery and curling shapes, ...) are kept and copied but do
// not change the pose. Used: TailAnimatorAmount, ReactionSpeed, MaxStretching, AngleLimit,
// LengthMultiplier (+ UseLengthMulCurve / LengthMulCurve), Gravity (+ UseGravityCurve / GravityCurve),
// and for IK: UseIK, IKTarget, IKBlend, IKAnimatorBlend (how much of the IK's chain the pose takes),
// IKBaseReactionWeight (how fast the IK's chain follows its solution), IKReactionQuality,
// IKContinousSolve (go on from the last solution or start from the pose each frame), IKMaxStretching
// (how far a target out of reach may stretch the chain) and IKLimitSettings.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Reflect.h"

namespace engine {

class Transform;

ENGINE_ENUM(TailAnimationStyle, int, Quick = 0, Accelerating = 1, Linear = 2)

// One bone's IK limits, from the chain's root.
struct IKBoneSettings {
    float AngleLimit = 45;       // degrees away from the bone's rest direction
    float TwistAngleLimit = 20;  // degrees
    bool UseInChain = true;      // false: the bone keeps its rest direction while solving

    template <class V>
    void Fields(V& v) {
        v("AngleLimit", AngleLimit);
        v("TwistAngleLimit", TwistAngleLimit);
        v("UseInChain", UseInChain);
    }
};

class TailAnimator : public Behaviour {
public:
    // --- parameters (names as data stores them) ---
    float TailAnimatorAmount = 1;
    float Slithery = 1, Curling = 0.5f, Springiness = 0, MaxStretching = 0.1f;
    float AngleLimit = 181;  // 180 and above: no limit
    Vector3 AngleLimitAxis{0, 0, 0};
    Vector2 LimitAxisRange{0, 0};
    float LimitSmoothing = 0.5f, MotionInfluence = 1, MotionInfluenceInY = 1;
    bool IncludeParent = true;
    float UnifyBendiness = 0, ReactionSpeed = 0.5f, Sustain = 0, RotationRelevancy = 1;
    TailAnimationStyle SmoothingStyle = TailAnimationStyle::Accelerating;
    float Tangle = 0;
    bool AnimateRoll = false;
    float OverrideKeyframeAnimation = 0;
    bool IKAutoWeights = true;
    float IKBaseReactionWeight = 0.65f;
    AnimationCurve IKReactionWeightCurve = AnimationCurve::Linear(0, 1, 1, 1);
    bool IKAutoAngleLimits = true;
    float IKAutoAngleLimit = 40;
    bool IKContinousSolve = true;
    float IKBlend = 1, IKAnimatorBlend = 1;
    int IKReactionQuality = 2;
    float IKSmoothing = 0, IKMaxStretching = 0;
    AnimationCurve IKStretchCurve = AnimationCurve::Linear(0, 1, 1, 1);
    bool IKSelectiveChain = false;
    Quaternion RotationOffset{1, 0, 0, 0}, Curving{1, 0, 0, 0};
    bool UseCurvingCurve = false;
    AnimationCurve CurvCurve;
    float LengthMultiplier = 1;
    bool UseLengthMulCurve = false;
    AnimationCurve LengthMulCurve = AnimationCurve::Linear(0, 1, 1, 1);
    bool UseGravityCurve = false;
    AnimationCurve GravityCurve = AnimationCurve::Linear(0, 1, 1, 1);
    Vector3 Gravity{0, 0, 0};
    bool UseWaving = false, CosinusAdd = false;
    float FixedCycle = 0, WavingSpeed = 3, WavingRange = 0.8f;
    Vector3 WavingAxis{1, 1, 1};
    float AlternateWave = 1;
    bool UseWind = false;
    float WindEffectPower = 1, WindTurbulencePower = 1, WindWorldNoisePower = 0.5f;
    bool UseSlitheryCurve = false;
    AnimationCurve SlitheryCurve;
    bool UseCurlingCurve = false;
    AnimationCurve CurlingCurve;
    bool UseSpringCurve = false;
    AnimationCurve SpringCurve;
    bool UseSlipperyCurve = false;
    AnimationCurve SlipperyCurve;
    bool UsePosSpeedCurve = false;
    AnimationCurve PosCurve;
    bool UseRotSpeedCurve = false;
    AnimationCurve RotCurve;
    bool UsePartialBlend = false;
    AnimationCurve BlendCurve;

    // --- inverse kinematics ---
    bool UseIK = false;
    Ptr<Transform> IKTarget;
    std::vector<IKBoneSettings> IKLimitSettings;  // from the root; missing entries: IKAutoAngleLimit

    // The chain: the first bone and its first-child descendants, unless set explicitly.
    Ptr<Transform> StartBone;
    void SetBones(std::vector<Ptr<Transform>> bones);
    const std::vector<Ptr<Transform>>& bones() const { return _bones; }

    // Takes IKLimitSettings (and the automatic limits) into the solver; call after changing them.
    void ApplyIKLimits();
    // Forgets the motion so far: the next frame starts from the animated pose.
    void ResetPose();

    void Start() override;
    void LateUpdate() override;
    // One simulation step of `dt` seconds (LateUpdate calls it with the frame time).
    void Simulate(float dt);

    template <class V>
    void Fields(V& v);

private:
    void Capture();
    float LengthAt(int bone) const;
    float IKLimitAt(std::size_t bone) const;
    // `blend`: how much of the IK's chain the pose takes; `reaction`: this frame's share of the way the
    // IK's chain moves toward the solution.
    void SolveIK(const Vector3& target, float blend, float reaction);
    static void KeepLengths(std::vector<Vector3>& chain, const std::vector<float>& len);

    std::vector<Ptr<Transform>> _bones;
    std::vector<Vector3> _restLocal;        // each bone's rest local position
    std::vector<Quaternion> _restRotation;  // each bone's rest local rotation
    std::vector<Vector3> _pos;              // simulated world positions
    std::vector<Vector3> _scratch;          // the animated pose of this frame
    std::vector<Transform*> _live;          // the bones, looked up once a frame
    std::vector<Vector3> _ikPos;
    // The IK's own chain, easing toward each frame's solution at the reaction weight; the pose is blended
    // toward it, so the tail's spring slows a reach but never holds the end off its target.
    std::vector<Vector3> _ikPose;
    bool _ikFresh = true;
    std::vector<float> _ikLength;
    std::vector<float> _limits;  // applied IK limits per bone, degrees
    bool _captured = false;
    bool _fresh = true;
    bool _ikStretched = false;  // this frame's solution is longer than the chain
};

template <class V>
void TailAnimator::Fields(V& v) {
    v("TailAnimatorAmount", TailAnimatorAmount);
    v("Slithery", Slithery);
    v("Curling", Curling);
    v("Springiness", Springiness);
    v("MaxStretching", MaxStretching);
    v("AngleLimit", AngleLimit);
    v("AngleLimitAxis", AngleLimitAxis);
    v("LimitAxisRange", LimitAxisRange);
    v("LimitSmoothing", LimitSmoothing);
    v("MotionInfluence", MotionInfluence);
    v("MotionInfluenceInY", MotionInfluenceInY);
    v("IncludeParent", IncludeParent);
    v("UnifyBendiness", UnifyBendiness);
    v("ReactionSpeed", ReactionSpeed);
    v("Sustain", Sustain);
    v("RotationRelevancy", RotationRelevancy);
    v("SmoothingStyle", SmoothingStyle);
    v("Tangle", Tangle);
    v("AnimateRoll", AnimateRoll);
    v("OverrideKeyframeAnimation", OverrideKeyframeAnimation);
    v("IKAutoWeights", IKAutoWeights);
    v("IKBaseReactionWeight", IKBaseReactionWeight);
    v("IKReactionWeightCurve", IKReactionWeightCurve);
    v("IKAutoAngleLimits", IKAutoAngleLimits);
    v("IKAutoAngleLimit", IKAutoAngleLimit);
    v("IKContinousSolve", IKContinousSolve);
    v("IKBlend", IKBlend);
    v("IKAnimatorBlend", IKAnimatorBlend);
    v("IKReactionQuality", IKReactionQuality);
    v("IKSmoothing", IKSmoothing);
    v("IKMaxStretching", IKMaxStretching);
    v("IKStretchCurve", IKStretchCurve);
    v("IKSelectiveChain", IKSelectiveChain);
    v("RotationOffset", RotationOffset);
    v("Curving", Curving);
    v("UseCurvingCurve", UseCurvingCurve);
    v("CurvCurve", CurvCurve);
    v("LengthMultiplier", LengthMultiplier);
    v("UseLengthMulCurve", UseLengthMulCurve);
    v("LengthMulCurve", LengthMulCurve);
    v("UseGravityCurve", UseGravityCurve);
    v("GravityCurve", GravityCurve);
    v("Gravity", Gravity);
    v("UseWaving", UseWaving);
    v("CosinusAdd", CosinusAdd);
    v("FixedCycle", FixedCycle);
    v("WavingSpeed", WavingSpeed);
    v("WavingRange", WavingRange);
    v("WavingAxis", WavingAxis);
    v("AlternateWave", AlternateWave);
    v("UseWind", UseWind);
    v("WindEffectPower", WindEffectPower);
    v("WindTurbulencePower", WindTurbulencePower);
    v("WindWorldNoisePower", WindWorldNoisePower);
    v("UseSlitheryCurve", UseSlitheryCurve);
    v("SlitheryCurve", SlitheryCurve);
    v("UseCurlingCurve", UseCurlingCurve);
    v("CurlingCurve", CurlingCurve);
    v("UseSpringCurve", UseSpringCurve);
    v("SpringCurve", SpringCurve);
    v("UseSlipperyCurve", UseSlipperyCurve);
    v("SlipperyCurve", SlipperyCurve);
    v("UsePosSpeedCurve", UsePosSpeedCurve);
    v("PosCurve", PosCurve);
    v("UseRotSpeedCurve", UseRotSpeedCurve);
    v("RotCurve", RotCurve);
    v("UsePartialBlend", UsePartialBlend);
    v("BlendCurve", BlendCurve);
    v("UseIK", UseIK);
    v("IKTarget", IKTarget);
    v("IKLimitSettings", IKLimitSettings);
    v("StartBone", StartBone);
}

}  // namespace engine
