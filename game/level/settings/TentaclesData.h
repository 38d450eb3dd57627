/*
 * Stores the tail-animator presets of the tentacles as a list of rows, each joining a state, a
 * custom flag and a full set of tail parameters. Three Fields templates describe the asset level
 * by level: the list, the row, then the single parameters. Reading code takes the const list,
 * while tuning tools change the same vector in place, so their edits are visible to the next
 * reader without a copy step.
 */
#pragma once
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/TailAnimator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/level/settings/TentacleState.h"

namespace Gorvane::Settings {

// Tuning asset: one tail-animator preset per tentacle state, read in order by the tentacle states.
class TentaclesData : public engine::Object {
public:
    // The tail animator's parameters, by the names the animator's own data uses; the defaults are the
    // animator's.
    struct TailSettingData {
        float TailAnimatorAmount = 1;
        float Slithery = 1;
        float Curling = 0.5f;
        float Springiness = 0;
        float MaxStretching = 0.1f;
        float AngleLimit = 181;
        engine::Vector3 AngleLimitAxis{0, 0, 0};
        engine::Vector2 LimitAxisRange{0, 0};
        float LimitSmoothing = 0.5f;
        float MotionInfluence = 1;
        float MotionInfluenceInY = 1;
        bool IncludeParent = true;
        float UnifyBendiness = 0;
        float ReactionSpeed = 0.5f;
        float Sustain = 0;
        float RotationRelevancy = 1;
        engine::TailAnimationStyle SmoothingStyle = engine::TailAnimationStyle::Accelerating;
        float Tangle = 0;
        bool AnimateRoll = false;
        float OverrideKeyframeAnimation = 0;
        bool IKAutoWeights = true;
        float IKBaseReactionWeight = 0.65f;
        // A straight line from value 1 at time 0 to value 1 at time 1, so the default curve is
        // flat: at time 0.5 it still gives 1. The stretch, length and gravity curves start the
        // same way.
        engine::AnimationCurve IKReactionWeightCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
        // The plural is the on/off flag and the singular below it is the angle; the two names
        // differ by one letter, so take care when editing either.
        bool IKAutoAngleLimits = true;
        float IKAutoAngleLimit = 40;
        // The spelling is also the stored key in Fields, so keep it as it stands.
        bool IKContinousSolve = true;
        float IKBlend = 1;
        float IKAnimatorBlend = 1;
        int IKReactionQuality = 2;
        float IKSmoothing = 0;
        float IKMaxStretching = 0;
        engine::AnimationCurve IKStretchCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
        bool IKSelectiveChain = false;
        // With w written first, 1, 0, 0, 0 is the identity rotation, so neither this offset nor
        // Curving turns anything by default.
        engine::Quaternion RotationOffset{1, 0, 0, 0};
        engine::Quaternion Curving{1, 0, 0, 0};
        // From here on, many settings come as a Use flag followed by its curve. The flags start
        // false, so a curve applies only once its flag is set too.
        bool UseCurvingCurve = false;
        // Default-constructed, unlike LengthMulCurve and GravityCurve, which start flat at 1; give
        // it keys before turning its flag on.
        engine::AnimationCurve CurvCurve;
        float LengthMultiplier = 1;
        bool UseLengthMulCurve = false;
        engine::AnimationCurve LengthMulCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
        bool UseGravityCurve = false;
        engine::AnimationCurve GravityCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
        engine::Vector3 Gravity{0, 0, 0};
        bool UseWaving = false;
        bool CosinusAdd = false;
        float FixedCycle = 0;
        float WavingSpeed = 3;
        float WavingRange = 0.8f;
        engine::Vector3 WavingAxis{1, 1, 1};
        float AlternateWave = 1;
        bool UseWind = false;
        float WindEffectPower = 1;
        float WindTurbulencePower = 1;
        float WindWorldNoisePower = 0.5f;
        bool UseSlitheryCurve = false;
        engine::AnimationCurve SlitheryCurve;
        bool UseCurlingCurve = false;
        engine::AnimationCurve CurlingCurve;
        bool UseSpringCurve = false;
        engine::AnimationCurve SpringCurve;
        bool UseSlipperyCurve = false;
        engine::AnimationCurve SlipperyCurve;
        bool UsePosSpeedCurve = false;
        // Belongs to UsePosSpeedCurve, as RotCurve belongs to UseRotSpeedCurve, though the curve
        // names leave out the word Speed.
        engine::AnimationCurve PosCurve;
        bool UseRotSpeedCurve = false;
        engine::AnimationCurve RotCurve;
        bool UsePartialBlend = false;
        engine::AnimationCurve BlendCurve;

        // Defined below the class to keep the long list apart; as a template it has to stay in the
        // header.
        template <class V>
        void Fields(V& v);
    };

    struct TentaclesStateData {
        // A new row claims Idle until this is set. The list is a plain vector, so nothing here
        // stops two rows from naming the same state or a state from having no row.
        TentacleState State = TentacleState::Idle;
        bool IsCustom = false;
        TailSettingData TailSetting;

        template <class V>
        void Fields(V& v) {
            v("State", State);
            v("IsCustom", IsCustom);
            v("TailSetting", TailSetting);
        }
    };

    // This is the live list, not a copy. Adding rows through MutableTentacleData can reallocate
    // it, so do not hold a reference to a row across such an edit.
    const std::vector<TentaclesStateData>& TentacleData() const { return _tentaclesData; }
    // For tuning tools that write a tail's settings back into the asset.
    std::vector<TentaclesStateData>& MutableTentacleData() { return _tentaclesData; }

    template <class V>
    void Fields(V& v) {
        v("_tentaclesData", _tentaclesData);
    }

private:
    std::vector<TentaclesStateData> _tentaclesData;
};

// Makes one call per member, in declaration order. A new parameter needs a line here as well as
// its member, or visitors never see it.
template <class V>
void TentaclesData::TailSettingData::Fields(V& v) {
    // A visitor must accept every type used below: floats, bools, an int, an enum, vectors,
    // quaternions and curves.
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
    // Flag and curve are both visited whatever the flag says, so a curve that is switched off
    // still reaches the visitor.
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
}

}  // namespace Gorvane::Settings
