#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::Characters {

class OtherCharacter;

// The trigger around a person that notices the hero, unless a wall (a navigation obstacle) stands
// inside it.
class PlayerDetector : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;

    void Init(const engine::Ptr<OtherCharacter>& character) { _character = character; }

    // Walls inside the trigger; each leaves on its own, so two never clear each other.
    int WallCount() const { return _walls; }
    bool IsWall() const { return _walls > 0; }
    bool Detects() const { return _detect; }

    template <class V>
    void Fields(V& v) {
        v("_character", _character);
        v("_detect", _detect);
    }

private:
    void SetDetect(bool detect) { _detect = detect; }

    int _walls = 0;
    engine::Ptr<OtherCharacter> _character;
    bool _detect = true;
};

}  // namespace Gorvane::Unit::Characters
