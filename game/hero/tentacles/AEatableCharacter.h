#pragma once
#include "engine/core/Ptr.h"
#include "foundation/EComponent.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle {

class Tentacle;

// What a tentacle needs of a person it can seize and eat: the link to the tentacle that reaches for or
// holds it, the model a tentacle carries to the hero and swallows, and its death when eaten. The
// eatable people of a level (doctors, soldiers) derive from it.
class AEatableCharacter : public EComponent {
public:
    const engine::Ptr<Tentacle>& TentacleLink() const { return _tentacle; }
    void SetTentacleLink(engine::Ptr<Tentacle> tentacle) { _tentacle = tentacle; }

    // The model a tentacle docks in its core and swallows.
    virtual engine::Ptr<engine::Transform> EatenModel() const = 0;
    // Eaten: the tentacle whose tip took the person calls it once.
    virtual void Death() = 0;

protected:
    AEatableCharacter() = default;

    engine::Ptr<Tentacle> _tentacle;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
