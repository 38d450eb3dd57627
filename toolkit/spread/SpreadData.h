/*
 * Defines the values passed between a spread, its settings and its hooks. Each hook receives one
 * of the Item structs by value and returns it, and the spread goes on with the returned copy. A
 * spread's state only moves forward, from Running to Complete, either directly or through
 * WaitForItemsDone.
 */
#pragma once
#include <any>
#include <cstdint>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Reflect.h"

namespace engine {
class Transform;
}

namespace Quarn::ItemsSpread {

class SpreadItem;

namespace Data {

ENGINE_ENUM(SpawnMode, int, RandomRange = 0, ItemsPerSecod = 1)

ENGINE_ENUM(SpreadState, int, Running = 0, WaitForItemsDone = 1, Complete = 2)

struct AnimationCurveScaled {
    engine::AnimationCurve animationCurve;
    float mult = 1;

    float Evaluate(float t) const { return animationCurve.Evaluate(t) * mult; }

    template <class V>
    void Fields(V& v) {
        v("animationCurve", animationCurve);
        v("mult", mult);
    }
};

// Each value counts only while its own flag is set. spawnDelay is a range from x to y, drawn anew
// for each item.
struct OverrideSettings {
    bool overrideSpawnDelay = false;
    engine::Vector2 spawnDelay{0, 0};
    bool overrideSpreadLifetime = false;
    float spreadLifetime = 0;
    bool overrideItemFlyDuration = false;
    float itemFlyDuration = 0;
    bool overrideSpawnPoint = false;
    engine::Ptr<engine::Transform> spawnPoint;
};

// What the pre-create hook may change before an item is made.
struct ItemPreCreateData {
    engine::Ptr<SpreadItem> template_;
    bool cancelSpawn = false;
    std::uint64_t spreadID = 0;
    int currencyType = 0;
    float currencyAmount = 0;
    std::any context;
};

struct ItemOnPathStartData {
    engine::Ptr<SpreadItem> item;
    bool isSpawnParticle = false;
    float particleScaleMult = 1;
};

// Replacing item moves the effect to another item; it does not change which one is returned.
struct ItemOnPathEndData {
    engine::Ptr<SpreadItem> item;
    bool isSpawnParticle = false;
    float particleScaleMult = 1;
};

}  // namespace Data
}  // namespace Quarn::ItemsSpread
