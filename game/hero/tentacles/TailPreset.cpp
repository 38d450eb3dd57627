/*
 * Moves a preset record into a tail animator by plain field assignments, with no blending: the new
 * values stand as soon as the call returns.
 */
#include "game/hero/tentacles/TailPreset.h"

#include "engine/anim/TailAnimator.h"

namespace Gorvane::Unit::MainHero::Tentacle {

// Overwrites without reading the tail, so nothing of the former preset survives in the listed
// parameters. A parameter added to the record has to be added here too, or the tail keeps the
// value of the state before. LengthMultiplier stays out, so applying a preset does not disturb the
// show and hide ramp in Tentacle, which drives that value.
void ApplyTailPreset(const Settings::TentaclesData::TailSettingData& s, engine::TailAnimator& tail) {
    // Every field of the record but the stretch of the IK and the length, which the states set.
    tail.TailAnimatorAmount = s.TailAnimatorAmount;
    tail.Slithery = s.Slithery;
    tail.Curling = s.Curling;
    tail.Springiness = s.Springiness;
    // This is the stretch of the tail itself, not IKMaxStretching, which is left to the states.
    tail.MaxStretching = s.MaxStretching;
    tail.AngleLimit = s.AngleLimit;
    tail.AngleLimitAxis = s.AngleLimitAxis;
    tail.LimitAxisRange = s.LimitAxisRange;
    tail.LimitSmoothing = s.LimitSmoothing;
    tail.MotionInfluence = s.MotionInfluence;
    tail.MotionInfluenceInY = s.MotionInfluenceInY;
    tail.IncludeParent = s.IncludeParent;
    tail.UnifyBendiness = s.UnifyBendiness;
    tail.ReactionSpeed = s.ReactionSpeed;
    tail.Sustain = s.Sustain;
    tail.RotationRelevancy = s.RotationRelevancy;
    tail.SmoothingStyle = s.SmoothingStyle;
    tail.Tangle = s.Tangle;
    tail.AnimateRoll = s.AnimateRoll;
    tail.OverrideKeyframeAnimation = s.OverrideKeyframeAnimation;
    tail.IKAutoWeights = s.IKAutoWeights;
    tail.IKBaseReactionWeight = s.IKBaseReactionWeight;
    tail.IKReactionWeightCurve = s.IKReactionWeightCurve;
    // These are the automatic limits; the per-bone IKLimitSettings that Tentacle::Init fills are
    // not touched.
    tail.IKAutoAngleLimits = s.IKAutoAngleLimits;
    tail.IKAutoAngleLimit = s.IKAutoAngleLimit;
    tail.IKContinousSolve = s.IKContinousSolve;
    tail.IKBlend = s.IKBlend;
    tail.IKAnimatorBlend = s.IKAnimatorBlend;
    tail.IKReactionQuality = s.IKReactionQuality;
    tail.IKSmoothing = s.IKSmoothing;
    tail.RotationOffset = s.RotationOffset;
    tail.Curving = s.Curving;
    // Each curve travels together with its switch, even when the switch is off, so that turning it
    // on later does not bring back a curve from an earlier preset.
    tail.UseCurvingCurve = s.UseCurvingCurve;
    tail.CurvCurve = s.CurvCurve;
    tail.UseLengthMulCurve = s.UseLengthMulCurve;
    tail.LengthMulCurve = s.LengthMulCurve;
    tail.UseGravityCurve = s.UseGravityCurve;
    tail.GravityCurve = s.GravityCurve;
    tail.Gravity = s.Gravity;
    // The waving values are copied whether or not waving is on, and the wind values below
    // likewise.
    tail.UseWaving = s.UseWaving;
    tail.CosinusAdd = s.CosinusAdd;
    tail.FixedCycle = s.FixedCycle;
    tail.WavingSpeed = s.WavingSpeed;
    tail.WavingRange = s.WavingRange;
    tail.WavingAxis = s.WavingAxis;
    tail.AlternateWave = s.AlternateWave;
    tail.UseWind = s.UseWind;
    tail.WindEffectPower = s.WindEffectPower;
    tail.WindTurbulencePower = s.WindTurbulencePower;
    tail.WindWorldNoisePower = s.WindWorldNoisePower;
    tail.UseSlitheryCurve = s.UseSlitheryCurve;
    tail.SlitheryCurve = s.SlitheryCurve;
    tail.UseCurlingCurve = s.UseCurlingCurve;
    tail.CurlingCurve = s.CurlingCurve;
    tail.UseSpringCurve = s.UseSpringCurve;
    tail.SpringCurve = s.SpringCurve;
    tail.UseSlipperyCurve = s.UseSlipperyCurve;
    tail.SlipperyCurve = s.SlipperyCurve;
    tail.UsePosSpeedCurve = s.UsePosSpeedCurve;
    tail.PosCurve = s.PosCurve;
    tail.UseRotSpeedCurve = s.UseRotSpeedCurve;
    tail.RotCurve = s.RotCurve;
    tail.UsePartialBlend = s.UsePartialBlend;
    tail.BlendCurve = s.BlendCurve;
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
