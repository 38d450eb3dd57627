/*
 * Listens for skin selection while enabled and swaps the model's whole outfit to the chosen set.
 */
#include "game/hero/body/SkinManager.h"

#include "engine/core/Debug.h"
#include "game/hero/body/PlayerSkinData.h"
#include "game/services/Services.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace Gorvane::Unit::MainHero {

void SkinManager::OnEnable() {
    Services::OnSelectSkin += engine::Delegate<void(int)>(this, &SkinManager::SetSkinIndex);
}

void SkinManager::OnDisable() {
    // Built from the same object and method as in OnEnable, so it matches that subscription.
    Services::OnSelectSkin -= engine::Delegate<void(int)>(this, &SkinManager::SetSkinIndex);
}

void SkinManager::ReSkin(int index) {
    const PlayerSkinData* data = _playerSkinData.get();
    if (!_characterSkinComponent || !data) return;
    // Checked before anything is unequipped, so a bad index keeps the current outfit. With 3 sets,
    // 2 passes while 3 and -1 are logged and refused.
    if (index < 0 || index >= static_cast<int>(data->DataSkins().size())) {
        engine::Debug::LogWarning("SkinManager '{0}': there is no skin set {1}", name(), index);
        return;
    }
    _characterSkinComponent->UnequipAll();
    for (const PlayerSkinData::SkinData& skin : data->DataSkins()[static_cast<std::size_t>(index)].SkinDatas)
        _characterSkinComponent->EquipSkin(skin.SkinType, skin.SkinMesh, skin.IsSub);
}

}  // namespace Gorvane::Unit::MainHero
