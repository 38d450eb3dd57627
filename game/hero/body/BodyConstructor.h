#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace engine {
class Animator;
class Material;
class Transform;
}  // namespace engine
namespace Gorvane::Merge {
class BodyItem;
class BodyItemsData;
}  // namespace Gorvane::Merge
namespace Gorvane::Unit {
class OvveridePartAnchor;
class SubUnitPart;
class UnitPart;
}  // namespace Gorvane::Unit

namespace Gorvane::Unit::MainHero {

class AdditionalSpellManager;
class ASeparatePart;
class PlayerHero;

// Dresses the hero's model in the body items the player equipped: each item's parts re-skin a slot of
// the model or hang at the slot's anchor, and in a level each item brings its spell. It restores the
// equipped items from the profile at level start, saves them from the lobby and takes items off
// again, giving the slot its default parts back.
class BodyConstructor final : public engine::Behaviour {
public:
    using SkinSlot = Quarn::Events::Components::CharacterSkinComponent::SkinType;

    // `reborn`: a revive's set-up, which restores nothing. A lobby constructor restores nothing either.
    void Init(engine::Ptr<PlayerHero> hero, bool test, bool reborn);
    // Equips the item, replacing the one of its family.
    void SetItem(engine::Ptr<Merge::BodyItem> item);
    // Takes the item off; the default parts of its body slot come back.
    void UnattachedBodyPart(engine::Ptr<Merge::BodyItem> item);
    // Attaches the parts, all in the setup mode of the first one.
    void SetBodyPart(const std::vector<engine::Ptr<UnitPart>>& parts);
    // Writes the equipped items to the profile, in the order they were equipped.
    void SaveBodyItems();
    void ChangeMaterial(engine::Ptr<engine::Material> material);

    engine::Ptr<OvveridePartAnchor> GetAnchor(SkinSlot slot) const;
    // The first transform of the constructor's tree of that name: where a sub part hangs.
    engine::Ptr<engine::Transform> GetSubPartAnchor(std::string_view boneName) const;
    void TryResetCompositeBodyParts(SkinSlot slot);
    void TryResetSeparateBodyPart(SkinSlot slot);
    void GetSaves();

    const std::vector<engine::Ptr<OvveridePartAnchor>>& PartAnchors() const { return _partAnchors; }
    const std::vector<engine::Ptr<Merge::BodyItem>>& BodyItems() const { return _bodyItems; }
    const std::vector<engine::Ptr<UnitPart>>& OverrideParts() const { return _overrideParts; }
    const engine::Ptr<Merge::BodyItemsData>& BodyItemsData() const { return _bodyItemsData; }
    const engine::Ptr<Quarn::Events::Components::CharacterSkinComponent>& SkinComponent() const {
        return _characterSkinComponent;
    }
    bool IsLobby() const { return _lobby; }

    template <class V>
    void Fields(V& v) {
        v("_characterSkinComponent", _characterSkinComponent);
        v("_bodyItemsData", _bodyItemsData);
        v("_lobby", _lobby);
        v("_spellManager", _spellManager);
        v("_usingBodyParts", _usingBodyParts);
        v("_partAnchors", _partAnchors);
    }

private:
    // Every anchored part of the slot goes, and no anchor holds one any more.
    void HideOverrideParts(SkinSlot slot);
    static std::vector<engine::Ptr<UnitPart>> PartsOf(const Merge::BodyItem& item);

    engine::Ptr<Quarn::Events::Components::CharacterSkinComponent> _characterSkinComponent;
    std::vector<engine::Ptr<Merge::BodyItem>> _bodyItems;
    engine::Ptr<Merge::BodyItemsData> _bodyItemsData;
    bool _lobby = false;
    engine::Ptr<AdditionalSpellManager> _spellManager;
    std::vector<engine::Ptr<UnitPart>> _usingBodyParts;
    std::vector<engine::Ptr<OvveridePartAnchor>> _partAnchors;
    // Sub parts made for re-skinning parts, by part template; separate parts, by part instance.
    std::vector<std::pair<engine::Ptr<UnitPart>, engine::Ptr<SubUnitPart>>> _compositeBodyParts;
    std::vector<std::pair<engine::Ptr<UnitPart>, engine::Ptr<ASeparatePart>>> _separateBodyParts;
    std::vector<engine::Ptr<UnitPart>> _defaultParts;
    std::vector<engine::Ptr<UnitPart>> _overrideParts;
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<PlayerHero> _playerHero;
    bool _isReborn = false;
    bool _handPartHubs = false;  // the item being restored brought a spell
};

}  // namespace Gorvane::Unit::MainHero
