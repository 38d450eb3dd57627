#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace Gorvane::UI {

// A monster's icon that swaps to its dead look, with a burst, when the monster dies.
class MonsterIcon : public engine::Behaviour {
public:
    void SwitchIcon();

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("_activeIcon", _activeIcon);
        v("_deadIcon", _deadIcon);
        v("_deathFx", _deathFx);
        v("_deathIcon", _deathIcon);
    }

private:
    engine::Routine ShowDeathIconAfter(float seconds);

    engine::Ptr<engine::Image> _activeIcon;
    engine::Ptr<engine::Image> _deadIcon;
    engine::Ptr<engine::ParticleSystem> _deathFx;
    engine::Ptr<engine::Image> _deathIcon;
};

}  // namespace Gorvane::UI
