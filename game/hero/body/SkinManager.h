#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Quarn::Events::Components {
class CharacterSkinComponent;
}  // namespace Quarn::Events::Components

namespace Gorvane::Unit::MainHero {

class PlayerSkinData;

// Dresses the whole model in one skin set of the skin data when a skin is selected.
class SkinManager final : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SetSkinIndex(int index) { ReSkin(index); }
    // Every skin off, then every skin of set `index` on; a set past the data changes nothing.
    void ReSkin(int index);

    template <class V>
    void Fields(V& v) {
        v("_characterSkinComponent", _characterSkinComponent);
        v("_playerSkinData", _playerSkinData);
    }

private:
    engine::Ptr<Quarn::Events::Components::CharacterSkinComponent> _characterSkinComponent;
    engine::Ptr<PlayerSkinData> _playerSkinData;
};

}  // namespace Gorvane::Unit::MainHero
