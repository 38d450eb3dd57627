/*
 * Dresses one tentacle in the meshes of a chosen skin set: the index is checked, what is worn
 * comes off, then the set's meshes go on under the tentacle's own skin type.
 */
#include "game/hero/tentacles/tools/TentacleTool.h"

#include "engine/core/Debug.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/level/settings/UpgradeData.h"

namespace Gorvane::Unit::MainHero::Tentacle {

void TentacleTool::ChsngeTentacles(int index) {
    auto* skins = characterSkinComponent.get();
    const Upgrade::UpgradeData* sets = upgradeData.get();
    const Tentacle* target = tentacle.get();
    if (!skins || !sets || !target) {
        engine::Debug::LogWarning("TentacleTool '{}': needs a skin component, skin sets and a tentacle", name());
        return;
    }
    if (index < 0 || index >= static_cast<int>(sets->DataSkins().size())) {
        engine::Debug::LogWarning("TentacleTool '{}': no skin set {}", name(), index);
        return;
    }
    // Stripping waits for both checks, so a bad index leaves the present skins on: with 3 sets, 2
    // passes and 3 only warns.
    skins->UnequipAll();
    for (const Upgrade::UpgradeData::TentaclesData& mesh :
         sets->DataSkins()[static_cast<std::size_t>(index)].TentaclesDatas)
        skins->EquipSkin(target->SkinType(), mesh.TentaclesSkin, mesh.IsSub);
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
