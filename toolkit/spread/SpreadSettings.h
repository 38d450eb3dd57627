/*
 * Holds the tuning a spread reads while it runs, and works out the delay between two items. Most
 * curves and the custom item set sit behind a use flag and are ignored while it is off. Spreads
 * read these values live, so an edit reaches all that share the object.
 */
#pragma once
#include "engine/core/Random.h"
#include "toolkit/spread/SpreadData.h"

namespace Quarn::ItemsSpread::Data {

// How one spread flies its items. Shared by reference between the spreads that use it.
template <class TSpreadItemsSO>
struct SpreadSettings {
    // Time from start to target; t grows by the step divided by this, so it must be above zero.
    float itemFlyDuration = 1;
    // Path progress by normalised flight time; without keys the progress is the time itself.
    engine::AnimationCurve speedCurve;
    bool useFixedSpreadDuration = false;
    // Read when the spread starts, and counted down only with useFixedSpreadDuration.
    float spreadDuration = 0;
    SpawnMode spawnMode = SpawnMode::RandomRange;
    // Equal ends give a constant delay, here 0.2.
    engine::Vector2 spawnDelayRange{0.2f, 0.2f};
    float itemsSpawnRate = 5;
    // The two switches and their scales are starting values that the path hooks may change for a
    // single item.
    bool onStartSpawnFX = true;
    bool onEndSpawnFX = true;
    float onStartFXScaleMult = 1;
    float onEndFXScaleMult = 1;
    bool useCustomItemsList = false;
    engine::Ptr<TSpreadItemsSO> spreadItemsSO;
    bool useYOffsetOverTime = false;
    AnimationCurveScaled yOffsetOverTime;
    bool useDirSpread = false;
    AnimationCurveScaled DirSpreadPowerOverTime;
    engine::Vector2 horizontalSpreadRange{-20, 20};
    engine::Vector2 verticalSpreadRange{-20, 20};
    bool useRotateOverTime = false;
    AnimationCurveScaled rotationPowerOverTime;
    engine::Vector2 rotateSpeedRange{5, 10};
    bool useScaleOverTime = false;
    AnimationCurveScaled scaleOverTime;

    // A rate of 5 gives a delay of 0.2, the same as the default range. Only the field of the
    // chosen mode is read.
    float GetNextSpawnTime() const {
        if (spawnMode == SpawnMode::ItemsPerSecod) return 1.0f / itemsSpawnRate;
        return engine::Random::Range(spawnDelayRange.x, spawnDelayRange.y);
    }

    template <class V>
    void Fields(V& v) {
        v("itemFlyDuration", itemFlyDuration);
        v("speedCurve", speedCurve);
        v("useFixedSpreadDuration", useFixedSpreadDuration);
        v("spreadDuration", spreadDuration);
        v("spawnMode", spawnMode);
        v("spawnDelayRange", spawnDelayRange);
        v("itemsSpawnRate", itemsSpawnRate);
        v("onStartSpawnFX", onStartSpawnFX);
        v("onEndSpawnFX", onEndSpawnFX);
        v("onStartFXScaleMult", onStartFXScaleMult);
        v("onEndFXScaleMult", onEndFXScaleMult);
        v("useCustomItemsList", useCustomItemsList);
        v("spreadItemsSO", spreadItemsSO);
        v("useYOffsetOverTime", useYOffsetOverTime);
        v("yOffsetOverTime", yOffsetOverTime);
        v("useDirSpread", useDirSpread);
        v("DirSpreadPowerOverTime", DirSpreadPowerOverTime);
        v("horizontalSpreadRange", horizontalSpreadRange);
        v("verticalSpreadRange", verticalSpreadRange);
        v("useRotateOverTime", useRotateOverTime);
        v("rotationPowerOverTime", rotationPowerOverTime);
        v("rotateSpeedRange", rotateSpeedRange);
        v("useScaleOverTime", useScaleOverTime);
        v("scaleOverTime", scaleOverTime);
    }
};

}  // namespace Quarn::ItemsSpread::Data
