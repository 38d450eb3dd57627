#pragma once
#include <any>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"

namespace Quarn::ItemsSpread {

// A flying reward item. The item source calls the three pool hooks.
class SpreadItem : public engine::Behaviour {
public:
    // An effect made at one end of the path.
    struct ParticleContainer {
        engine::Ptr<engine::GameObject> template_;
        engine::Vector3 scale{1, 1, 1};

        // The effect's own object ends itself when it stops playing.
        engine::Ptr<engine::GameObject> Spawn(const engine::Vector3& position, float scaleMult) const;

        template <class V>
        void Fields(V& v) {
            v("template", template_);
            v("scale", scale);
        }
    };

    void OnCreatedByPool();
    void OnTakenFromPool();
    void OnReturnedToPool();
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
    engine::ObjectHandle poolTemplate{};  // the template it was made from, for the item source

    template <class V>
    void Fields(V& v) {
        v("startPathFX", startPathFX);
        v("endPathFX", endPathFX);
    }
};

// Where spread items come from and go back to. The default keeps returned items per template and
// hands them out again before making new ones.
class SpreadItemSource {
public:
    virtual ~SpreadItemSource() = default;
    virtual engine::Ptr<SpreadItem> Take(const engine::Ptr<SpreadItem>& template_);
    virtual void Return(const engine::Ptr<SpreadItem>& item);

private:
    struct Free {
        engine::ObjectHandle template_;
        engine::Ptr<SpreadItem> item;
    };
    std::vector<Free> _free;
};

}  // namespace Quarn::ItemsSpread
