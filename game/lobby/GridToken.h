#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/lobby/CollectFlight.h"
#include "game/lobby/GridType.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

// A grid token dropped in a level: it pays one token of its grid and flies to the collect target as a
// dropped item does.
class GridToken : public engine::Behaviour {
public:
    void Update() override { _flight.Update(transform()); }

    void SetTarget(const engine::Ptr<engine::Transform>& target) { _flight.Start(*this, target); }

    GridType Type() const { return _type; }
    engine::Ptr<engine::Sprite> Icon() const { return _icon; }
    // What the reward panels show of it.
    engine::Ptr<engine::GameObject> Model() const { return _model; }
    const CollectFlight& Flight() const { return _flight; }

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_icon", _icon);
        v("_model", _model);
    }

private:
    GridType _type = GridType::Monster;
    engine::Ptr<engine::Sprite> _icon;
    engine::Ptr<engine::GameObject> _model;
    CollectFlight _flight;
};

}  // namespace Gorvane::Merge
