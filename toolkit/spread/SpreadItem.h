#pragma once
#include <any>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/core/Objects.h"
#include "engine/render/ParticleSystem.h"
#include "toolkit/pools/PoolableComponent.h"

namespace Quarn::ItemsSpread {

// A flying reward item, handed out and taken back by the toolkit's items pool.
class SpreadItem : public Pool::PoolableComponent<SpreadItem> {
public:
    // An effect made at one end of the path.
    struct ParticleContainer {
        engine::Ptr<engine::ParticleSystem> template_;
        engine::Vector3 scale{1, 1, 1};

        // Through the shared effect pool, which takes the effect back once it stops playing.
        engine::Ptr<engine::Transform> Spawn(const engine::Vector3& position, float scaleMult) const;

        template <class V>
        void Fields(V& v) {
            v("template", template_);
            v("scale", scale);
        }
    };

    // The pool hooks, public so that another item source can call them.
    void OnCreatedByPool();
    void OnTakenFromPool();
    void OnBackInPool();
    void RestoreScale();

    ParticleContainer startPathFX;
    ParticleContainer endPathFX;
    std::uint64_t spreadID = 0;
    float t = 0;
    bool forceDoneInNextUpdate = false;  // for callers: ends the flight at the next step
    std::any context;
    engine::Ptr<engine::Transform> endTransform;
    engine::Vector3 startDir{0, 0, 0};
    engine::Vector3 startPoint{0, 0, 0};
    engine::Vector3 rotateDir{0, 0, 0};
    float rotateSpeed = 0;
    int currencyType = 0;
    float currencyAmount = 0;
    engine::Vector3 initTemplateScale{1, 1, 1};
    engine::Ptr<engine::Transform> MyTransform;

    template <class V>
    void Fields(V& v) {
        v("startPathFX", startPathFX);
        v("endPathFX", endPathFX);
    }

protected:
    void OnCreated() override { OnCreatedByPool(); }
    void OnActivated() override { OnTakenFromPool(); }
    void OnDeactivated() override { OnBackInPool(); }
};

// Where spread items come from and go back to: by default the items pool of SpreadItem.
class SpreadItemSource {
public:
    virtual ~SpreadItemSource() = default;
    virtual engine::Ptr<SpreadItem> Take(const engine::Ptr<SpreadItem>& template_);
    virtual void Return(const engine::Ptr<SpreadItem>& item);
};

}  // namespace Quarn::ItemsSpread
