/*
 * Dresses the hero: equipped items become parts on the body, and removed items give way to the
 * default parts. GetSaves turns saved family and level pairs into items, SetItem records an item
 * and hands its parts to SetBodyPart, and SaveBodyItems writes the recorded items back.
 * SetBodyPart either places an instance on an anchor or swaps a skin mesh, sometimes with a sub
 * part on a bone. Init must run before items are set, because it fills the default parts that
 * equipping hides and removing restores.
 */
#include "game/hero/body/BodyConstructor.h"

#include <algorithm>
#include <any>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "framework/playerdata/ProfManager.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/body/ASeparatePart.h"
#include "game/hero/body/OvveridePartAnchor.h"
#include "game/hero/body/SubUnitPart.h"
#include "game/hero/body/UnitPart.h"
#include "game/hero/spells/AAdditionalSpell.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/BodyItemsData.h"
#include "game/lobby/SavedItems.h"
#include "toolkit/events/LESAggregator.h"

namespace Gorvane::Unit::MainHero {

namespace {

// Returns the stored list itself, so clearing or filling the result changes the progress data.
engine::AnyList& SavedBodyParts() {
    return HyperFramework::PlayerData::ProfManager::Instance().DataGameProgress.SavedData[UserDataSaved::PlayerBodyParts];
}

// Searches depth first and starts with the root itself; if several transforms share the name, the
// first one met wins.
engine::Ptr<engine::Transform> FindByName(engine::Transform& root, std::string_view name) {
    if (root.name() == name) return engine::Ptr<engine::Transform>(&root);
    for (engine::Transform* child : root.children())
        if (auto found = FindByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

// --- set-up ---------------------------------------------------------------------------------------

void BodyConstructor::Init(engine::Ptr<PlayerHero> hero, bool test, bool reborn) {
    _isReborn = reborn;
    // Copied before GetSaves runs, since equipping an override part looks here for the defaults to
    // switch off.
    _defaultParts = _usingBodyParts;
    // A test run leaves the hero and animator as they were.
    if (!test) {
        _playerHero = hero;
        _animator = hero ? hero->Animator() : nullptr;
    }
    if (!_lobby && !reborn) GetSaves();
}

void BodyConstructor::GetSaves() {
    // A copy, so the loop is unaffected if the stored list changes while items are being equipped.
    const engine::AnyList saved = SavedBodyParts();
    if (saved.empty()) return;
    if (!_bodyItemsData) {
        engine::Debug::LogWarning("BodyConstructor '{}': no item table, the equipped items can not come back", name());
        return;
    }
    if (_spellManager) _spellManager->Clear();
    for (const std::any& record : saved) {
        const auto* entry = std::any_cast<Merge::SavedBodyPart>(&record);
        // The pointer form of any_cast gives null for another type instead of throwing, so one odd
        // record does not stop the rest.
        if (!entry) {
            engine::Debug::LogWarning("BodyConstructor '{}': an equipped-item record of another kind is skipped", name());
            continue;
        }
        for (const auto& [family, level] : *entry) {
            for (const Merge::BodyItemsData::BodyItems& row : _bodyItemsData->Data) {
                if (row.ItemsType != family) continue;
                // The level is an index into the row: with 5 entries, 0 to 4 are accepted, and a
                // saved level beyond the table is skipped.
                if (level < 0 || level >= static_cast<int>(row.ItemsData.size())) continue;
                const Merge::BodyItemsData::ItemData& data = row.ItemsData[static_cast<std::size_t>(level)];
                engine::Ptr<AAdditionalSpell> spell;
                // Spells are made only for a first life in a level; the lobby and a reborn body
                // get the parts without them.
                if (!_lobby && !_isReborn && data.Spell && _spellManager) {
                    spell = engine::Instantiate(data.Spell, transform().position(), engine::Quaternion{1, 0, 0, 0},
                                                engine::Ptr<engine::Transform>(&transform()));
                    if (spell) _spellManager->AddSpell(spell, family, level);
                }
                // The local hubs of an item's parts go to that item's own spell, never to an earlier one.
                _handPartHubs = spell != nullptr;
                SetItem(data.Item);
                _handPartHubs = false;
            }
        }
    }
    // Sent once, after the loop, when the spells of all saved items have been added.
    if (_spellManager) _spellManager->SendExtraData();
}

// --- items ----------------------------------------------------------------------------------------

std::vector<engine::Ptr<UnitPart>> BodyConstructor::PartsOf(const Merge::BodyItem& item) {
    return item.UnitParts();
}

// At most one item of a type is replaced per call, the one added last. This updates the record of
// what is worn; the visible change is made by SetBodyPart.
void BodyConstructor::SetItem(engine::Ptr<Merge::BodyItem> item) {
    const Merge::BodyItem* equipped = item.get();
    if (!equipped) return;
    for (auto it = _bodyItems.rbegin(); it != _bodyItems.rend(); ++it) {
        if (*it && (*it)->Type() == equipped->Type()) {
            // A reverse iterator's base points one element further on, so the step with next is
            // needed to erase the match itself. The break follows because the erase invalidates
            // the iterator.
            _bodyItems.erase(std::next(it).base());
            break;
        }
    }
    if (std::find(_bodyItems.begin(), _bodyItems.end(), item) == _bodyItems.end()) _bodyItems.push_back(item);
    SetBodyPart(PartsOf(*equipped));
}

// Takes the item off the record, then its sub parts and separate parts off the body, and finally
// puts back the defaults of the same item type. Separate parts have their own later loop, so their
// reset hooks run when the sub parts are already off.
void BodyConstructor::UnattachedBodyPart(engine::Ptr<Merge::BodyItem> item) {
    const Merge::BodyItem* removed = item.get();
    if (!removed) return;
    std::erase(_bodyItems, item);
    const std::vector<engine::Ptr<UnitPart>> parts = PartsOf(*removed);
    for (const engine::Ptr<UnitPart>& part : parts)
        if (part) TryResetCompositeBodyParts(part->SkinType());
    for (const engine::Ptr<UnitPart>& part : parts)
        if (part) TryResetSeparateBodyPart(part->SkinType());

    std::vector<engine::Ptr<UnitPart>> defaults;
    for (const engine::Ptr<UnitPart>& part : _defaultParts) {
        if (!part || part->PlayerItemType() != removed->GetPlayerItemType()) continue;
        // Equipping an override part switched the default off, so it has to be switched on again.
        part->gameObject().SetActive(true);
        defaults.push_back(part);
    }
    // When there are defaults, the mesh branch of SetBodyPart hides the override parts in their
    // slots. With none to equip that call returns early, so the slot is cleared here, going by the
    // item's first part.
    if (defaults.empty() && !parts.empty() && parts.front()) HideOverrideParts(parts.front()->SkinType());
    SetBodyPart(defaults);
}

// The first part's set-up type decides the branch for the whole list, so the parts of one item
// have to share it.
void BodyConstructor::SetBodyPart(const std::vector<engine::Ptr<UnitPart>>& parts) {
    if (parts.empty() || !parts.front()) return;
    using Quarn::Events::Components::CharacterSkinComponent;
    CharacterSkinComponent* skins = _characterSkinComponent.get();
    if (parts.front()->SetupType() == SetupBodyPartType::Override) {
        for (const engine::Ptr<UnitPart>& part : parts) {
            if (!part) continue;
            if (skins) skins->UnequipSkin(part->SkinType());
            for (const engine::Ptr<UnitPart>& def : _defaultParts)
                if (def && def->SkinType() == part->SkinType()) def->gameObject().SetActive(false);
            const engine::Ptr<OvveridePartAnchor> anchor = GetAnchor(part->SkinType());
            if (!anchor) {
                engine::Debug::LogWarning("BodyConstructor '{0}': no anchor for the part '{1}'", name(),
                                          part->gameObject().name());
                continue;
            }
            // The listed part is a template. The anchor, the separate parts and _overrideParts
            // hold the new instance, which is what later gets hidden or reset.
            const engine::Ptr<UnitPart> instance =
                engine::Instantiate(part, engine::Ptr<engine::Transform>(&anchor->transform()));
            if (!instance) continue;
            // _handPartHubs is on only while GetSaves equips an item whose spell was just created,
            // so parts equipped at other times hand over no aggregator.
            if (!_lobby && !_isReborn && _handPartHubs && instance->Aggregator() && _spellManager)
                _spellManager->SetAggregator(instance->Aggregator());
            if (instance->UseCustomTransform()) {
                instance->transform().SetLocalPosition(instance->CustomTransform().LocalPosition);
                instance->transform().SetLocalEulerAngles(instance->CustomTransform().LocalRotation);
            }
            // The anchor gets the instance before OnSetPart runs, so a part's hook already finds
            // itself in place.
            anchor->SetUnitPart(instance);
            if (instance->IsSeparatePart() && instance->SeparatePart()) {
                _separateBodyParts.emplace_back(instance, instance->SeparatePart());
                instance->SeparatePart()->OnSetPart(_playerHero);
            }
            _overrideParts.push_back(instance);
        }
        return;
    }
    for (const engine::Ptr<UnitPart>& part : parts) {
        if (!part) continue;
        // Whatever occupies the slot goes first: override instances, sub parts and separate parts.
        // Otherwise they would stay visible together with the new mesh.
        HideOverrideParts(part->SkinType());
        TryResetCompositeBodyParts(part->SkinType());
        TryResetSeparateBodyPart(part->SkinType());
        if (skins) {
            skins->UnequipSkin(part->SkinType());
            skins->EquipSkin(part->SkinType(), part->BodyPartMesh(), false);
        }
        if (!part->UseSubPart() || !part->SubPart()) continue;
        // The template's parent serves only for its name; the sub part is attached to the bone of
        // that name under this body.
        const engine::Ptr<engine::Transform> bone =
            part->SubPartParent() ? GetSubPartAnchor(part->SubPartParent()->name()) : nullptr;
        if (!bone) {
            engine::Debug::LogWarning("BodyConstructor '{0}': no bone for the sub part of '{1}'", name(),
                                      part->gameObject().name());
            continue;
        }
        const engine::Ptr<SubUnitPart> sub = engine::Instantiate(part->SubPart(), bone);
        if (!sub) continue;
        // One sub part per part template: equipping it again replaces the record.
        const auto same = std::find_if(_compositeBodyParts.begin(), _compositeBodyParts.end(),
                                       [&](const auto& entry) { return entry.first == part; });
        if (same != _compositeBodyParts.end())
            same->second = sub;
        else
            _compositeBodyParts.emplace_back(part, sub);
    }
}

// Parts are switched off rather than destroyed, and their entries stay in _overrideParts.
void BodyConstructor::HideOverrideParts(SkinSlot slot) {
    for (const engine::Ptr<UnitPart>& part : _overrideParts) {
        if (!part || part->SkinType() != slot) continue;
        part->gameObject().SetActive(false);
        // A part that is off no longer counts as held: its animation overrides stop too.
        for (const engine::Ptr<OvveridePartAnchor>& anchor : _partAnchors)
            if (anchor && anchor->Part() == part) anchor->SetUnitPart(nullptr);
    }
}

void BodyConstructor::TryResetCompositeBodyParts(SkinSlot slot) {
    std::erase_if(_compositeBodyParts, [&](const auto& entry) {
        const UnitPart* key = entry.first.get();
        // An entry whose part no longer exists matches any slot, so it is cleaned up by the next
        // reset, whichever slot that is for.
        if (key && key->SkinType() != slot) return false;
        if (entry.second) entry.second->gameObject().SetActive(false);
        return true;
    });
}

void BodyConstructor::TryResetSeparateBodyPart(SkinSlot slot) {
    // Taken out first: a reset may equip again.
    std::vector<engine::Ptr<ASeparatePart>> reset;
    std::erase_if(_separateBodyParts, [&](const auto& entry) {
        const UnitPart* key = entry.first.get();
        if (key && key->SkinType() != slot) return false;
        reset.push_back(entry.second);
        return true;
    });
    for (const engine::Ptr<ASeparatePart>& part : reset)
        if (part) part->OnResetPart(_playerHero);
}

// The first anchor of the slot wins. Null means the body has none, and SetBodyPart then skips the
// part with a warning.
engine::Ptr<OvveridePartAnchor> BodyConstructor::GetAnchor(SkinSlot slot) const {
    for (const engine::Ptr<OvveridePartAnchor>& anchor : _partAnchors)
        if (anchor && anchor->SkinType() == slot) return anchor;
    return nullptr;
}

engine::Ptr<engine::Transform> BodyConstructor::GetSubPartAnchor(std::string_view boneName) const {
    return FindByName(transform(), boneName);
}

// --- saves and looks ------------------------------------------------------------------------------

void BodyConstructor::SaveBodyItems() {
    // The list is rebuilt from scratch, so items taken off disappear from it. Each item becomes a
    // record with a single family and level pair, the shape GetSaves reads back, in the order of
    // _bodyItems.
    engine::AnyList& bucket = SavedBodyParts();
    bucket.clear();
    for (const engine::Ptr<Merge::BodyItem>& item : _bodyItems)
        if (const Merge::BodyItem* equipped = item.get())
            bucket.emplace_back(Merge::SavedBodyPart{{equipped->Type(), equipped->Level()}});
    HyperFramework::PlayerData::ProfManager::Instance().Save();
}

// Reaches the default parts only; instances on anchors keep their materials. The same material
// goes into both slots of the mesh.
void BodyConstructor::ChangeMaterial(engine::Ptr<engine::Material> material) {
    for (const engine::Ptr<UnitPart>& part : _defaultParts) {
        engine::SkinnedMeshRenderer* mesh = part ? part->BodyPartMesh().get() : nullptr;
        if (mesh) mesh->SetSharedMaterials({material, material});
    }
}

}  // namespace Gorvane::Unit::MainHero
