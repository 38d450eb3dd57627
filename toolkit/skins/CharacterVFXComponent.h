#pragma once
#include <array>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "toolkit/events/LESCodeEventsListenerBase.h"

namespace Quarn::Events::Components {

// Lets animation clips place effects on the character's body: the `_spawnVFX` event names a bone,
// an effect and whether the effect follows the bone.
class CharacterVFXComponent : public LESCodeEventsListenerBase {
public:
    ENGINE_NESTED_ENUM(Bones, int, LHand = 0, RHand = 1, LLeg = 2, RLeg = 3, CharRoot = 4)

    struct SpawnVFXData {
        int boneID = -1;  // -1: the bone text named no bone
        int effectID = 0;
        bool setParent = false;
        SpawnVFXData() = default;
        SpawnVFXData(int bone, int effect, bool parent) : boneID(bone), effectID(effect), setParent(parent) {}
    };

    void Awake() override;
    void OnLocalServiceConnectChanged(bool /*isActive*/) override {}

    // Called by name from the clips' animation events.
    void _spawnVFX(const engine::AnimationEvent& e);
    void OnRunHitVFX();
    void SetHitVFX(const SpawnVFXData& data);

    engine::Ptr<engine::Transform> LastHitFXBone() const { return _lastHitFXBone; }
    engine::Ptr<engine::Transform> LastSpawnFXBone() const { return _lastSpawnFXBone; }

    static SpawnVFXData ParseVFXData(const engine::AnimationEvent& e);

    template <class V>
    void Fields(V& v) {
        v("lHand", lHand);
        v("rHand", rHand);
        v("lLeg", lLeg);
        v("rLeg", rLeg);
        v("charRoot", charRoot);
        v("particles", particles);
    }

    engine::Ptr<engine::Transform> lHand, rHand, lLeg, rLeg, charRoot;
    std::vector<engine::Ptr<engine::ParticleSystem>> particles;

protected:
    // Where effects come from: the shared effect pool, which takes each back once it stops playing.
    virtual engine::Ptr<engine::Transform> SpawnParticle(const engine::Ptr<engine::ParticleSystem>& effect,
                                                         const engine::Vector3& position,
                                                         const engine::Quaternion& rotation);

private:
    void RunEffect(const SpawnVFXData& data);
    engine::Ptr<engine::Transform> GetBoneById(int id) const;

    std::array<engine::Ptr<engine::Transform>, 5> _bones;
    SpawnVFXData _hitFX;
    bool _hitFxReady = false;
    engine::Ptr<engine::Transform> _lastHitFXBone;
    engine::Ptr<engine::Transform> _lastSpawnFXBone;
};

}  // namespace Quarn::Events::Components
