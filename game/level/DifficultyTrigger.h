#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/level/DifficultyType.h"

namespace Gorvane {

class DifficultySelectionManager;

// A level's trigger volume that opens the difficulty screen in manual mode with its own offer, the
// first time the hero walks in after a completed room.
class DifficultyTrigger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    bool Fired() const { return _playerCatch; }

    template <class V>
    void Fields(V& v) {
        v("_difficultyTypes", _difficultyTypes);
    }

private:
    std::vector<DifficultyType> _difficultyTypes;
    engine::Ptr<DifficultySelectionManager> _difficultyManager;
    bool _playerCatch = false;
};

}  // namespace Gorvane
