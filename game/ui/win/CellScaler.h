#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::UI {

// One multiplier cell under the reward panel's sweeping arrow; its collider meets the arrow's trigger.
class CellScaler : public engine::Behaviour {
public:
    // Pulses the cell's caption and gives its multiplier.
    int GetValue();

    template <class V>
    void Fields(V& v) {
        v("_value", _value);
        v("_text", _text);
    }

private:
    int _value = 1;
    engine::Ptr<engine::GameObject> _text;
};

}  // namespace Gorvane::UI
