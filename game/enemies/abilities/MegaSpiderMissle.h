/*
 * Declares a reusable bomb together with its tuning and the state of its current throw. An owner
 * gives it a parent through Init and then calls SetTargte for every throw; OnScene tells when the
 * bomb is free again. The corner list lasts for one throw, while the blobs are kept from one throw
 * to the next.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class MissleIndicator;
class SpiderMissle;

// A boss's web bomb: it lands on the marked spot, hurts the hero it hits once and after a delay
// bursts into blobs thrown to distinct corners around it, turning with its heading.
class MegaSpiderMissle : public engine::Behaviour {
public:
    static constexpr int kCorners = 4;
    // Corners lie at (±4, 0, ±4) in the bomb's local space, so its heading and scale carry over to
    // where the blobs land.
    static constexpr float kCornerOffset = 4;
    static constexpr float kPuddleScale = 2;
    static constexpr float kPuddleTime = 0.15f;
    // The puddle starts to grow at 0.95 s and is full at 1.10 s, around the landing at kJumpTime.
    static constexpr float kPuddleDelay = 0.95f;
    static constexpr float kJumpPower = 3;
    static constexpr float kJumpTime = 1;
    static constexpr float kTurnTime = 0.5f;

    void Init(engine::Ptr<engine::Transform> parent) { _parent = parent; }
    void SetTargte(const engine::Ptr<engine::Transform>& target, float minorDamage, float majorDamage);
    void SetMissleIndicator(engine::Ptr<MissleIndicator> indicator) { _indicator = indicator; }
    void SetOriginIndicator(engine::Ptr<MissleIndicator> indicator) { _originIndicator = indicator; }
    void SetLifeTime(float lifeTime) { _lifeTime = lifeTime; }

    bool OnScene() const { return _onScene; }
    bool Ignore() const { return _ignore; }
    // Blobs of the burst; the bomb's own, reused at every burst.
    int BurstCount() const;
    const std::vector<engine::Ptr<SpiderMissle>>& Blobs() const { return _blobs; }
    const std::vector<engine::Vector3>& Corners() const { return _positions; }

    void Awake() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_originSpiderMissle", _originSpiderMissle);
        v("_delay", _delay);
        v("_misslesCount", _misslesCount);
        v("_meshRenderer", _meshRenderer);
        v("_puddle", _puddle);
        v("_lifeTime", _lifeTime);
        v("_fx", _fx);
    }

private:
    engine::Routine Life();
    engine::Routine Burst();
    engine::Vector3 DrawCorner();
    engine::Ptr<SpiderMissle> TakeBlob();

    engine::Ptr<SpiderMissle> _originSpiderMissle;
    // Seconds from the throw, not from the landing. With the defaults the burst comes at 2 s and
    // the bomb is put away at 3 + 0.15 = 3.15 s.
    float _delay = 2;
    int _misslesCount = kCorners;
    engine::Ptr<engine::MeshRenderer> _meshRenderer;
    engine::Ptr<engine::GameObject> _puddle;
    engine::Ptr<MissleIndicator> _indicator;
    float _lifeTime = 3;
    engine::Ptr<engine::ParticleSystem> _fx;
    engine::Ptr<engine::Transform> _parent;
    bool _onScene = false;
    // True once the hero was hit or the burst is over; contacts are then skipped until the next
    // throw.
    bool _ignore = false;
    float _minorDamage = 0;
    float _majorDamage = 0;
    engine::Ptr<MissleIndicator> _originIndicator;
    // Corners drawn since the last SetTargte, which empties the list.
    std::vector<engine::Vector3> _positions;
    std::vector<engine::Ptr<SpiderMissle>> _blobs;
    engine::Vector3 _scale{1, 1, 1};
    bool _warned = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
