#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Level::Environment {

// The sliding leaves of a level's exit.
class ExitDoor : public engine::Behaviour {
public:
    static constexpr float kOpenX = 0.275f;
    static constexpr float kOpenTime = 0.5f;

    // Every leaf slides to its open place.
    void OpenDoors();

    template <class V>
    void Fields(V& v) {
        v("_doorsModels", _doorsModels);
    }

private:
    std::vector<engine::Ptr<engine::GameObject>> _doorsModels;
};

}  // namespace Gorvane::Level::Environment
