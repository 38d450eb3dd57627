#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace Gorvane::Upgrade {
class UpgradeData;
}  // namespace Gorvane::Upgrade

namespace Gorvane::Unit::MainHero::Tentacle {

class Tentacle;

// A tuning switch that dresses a tentacle with the meshes of one tentacle skin set.
class TentacleTool final : public engine::Behaviour {
public:
    void ChsngeTentacles(int index);

    template <class V>
    void Fields(V& v) {
        v("characterSkinComponent", characterSkinComponent);
        v("upgradeData", upgradeData);
        v("tentacle", tentacle);
    }

private:
    engine::Ptr<Quarn::Events::Components::CharacterSkinComponent> characterSkinComponent;
    engine::Ptr<Upgrade::UpgradeData> upgradeData;
    engine::Ptr<Tentacle> tentacle;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
