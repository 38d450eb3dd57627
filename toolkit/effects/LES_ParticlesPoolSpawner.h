#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "toolkit/events/LESContainerBase.h"
#include "toolkit/events/LESListenerBase.h"

namespace Quarn::Events::Components {

// Where to spawn and which effects: what the containers of both spawners hold.
template <class Fx>
struct FxSpawnContainer : LESContainerBase {
    using FxData = Fx;

    engine::Ptr<engine::Transform> spawnTransform;  // none: the spawner's own object
    std::vector<Fx> particles;

    const engine::Ptr<engine::Transform>& SpawnTransform() const { return spawnTransform; }
    const std::vector<Fx>& ParticlesArr() const { return particles; }

    template <class V>
    void Fields(V& v) {
        LESEventSelector::Fields(v);
        v("spawnTransform", spawnTransform);
        v("particles", particles);
    }
};

struct ModelFxData {
    engine::Ptr<engine::ParticleSystem> particle;
    bool spawnAsChild = false;
    bool useLocalScale = false;  // when attached, keep the scale it has after attaching
    bool moveToWorld = false;    // when attached, detach again at once keeping the world pose
    template <class V>
    void Fields(V& v) {
        v("particle", particle);
        v("spawnAsChild", spawnAsChild);
        v("useLocalScale", useLocalScale);
        v("moveToWorld", moveToWorld);
    }
};

struct ModelFXEventContainer : FxSpawnContainer<ModelFxData> {};

// Spawns pooled particle effects at a spawn point when its value is raised.
class LES_ParticlesPoolSpawner : public LESListenerBase<ModelFXEventContainer> {
public:
    void OnLocalEventRecieved(ModelFXEventContainer& container) override;
};

namespace V2 {

ENGINE_ENUM(FxScaleMode, int, Template = 0, Container = 1)

struct ModelFxData {
    engine::Ptr<engine::ParticleSystem> particle;
    FxScaleMode scaleMode = FxScaleMode::Template;
    bool spawnAsChild = false;
    bool overrideScale = false;
    engine::Vector3 fxScale{1, 1, 1};
    template <class V>
    void Fields(V& v) {
        v("particle", particle);
        v("scaleMode", scaleMode);
        v("spawnAsChild", spawnAsChild);
        v("overrideScale", overrideScale);
        v("fxScale", fxScale);
    }
};

struct ModelFXEventContainer : FxSpawnContainer<ModelFxData> {
    using ScaleMode = FxScaleMode;
};

// The second spawner: the effect's scale follows its template, an override, or the spawn point.
class LES_ParticlesPoolSpawner : public LESListenerBase<ModelFXEventContainer> {
public:
    void OnLocalEventRecieved(ModelFXEventContainer& container) override;
};

}  // namespace V2
}  // namespace Quarn::Events::Components
