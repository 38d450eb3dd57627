/*
 * Dresses a character by instantiating skin meshes beside the slots' default meshes and tying them
 * to the character's own bones. A main skin takes its slot's entry in equipedSkins and hides the
 * default mesh until it is removed, while sub skins gather in _subSkins and leave the default mesh
 * as it is. Equipping runs Init first, because binding needs the bone map. Removal destroys the
 * instance's game object; a sub skin is found by instance ID and then erased by position.
 */
#include "toolkit/skins/CharacterSkinComponent.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/Instantiate.h"
#include "toolkit/skins/SkinBones.h"

namespace Quarn::Events::Components {

using engine::Ptr;
using engine::SkinnedMeshRenderer;

namespace {
// Falls back to the plain number when the value has no member name, so a slot cast from an
// out-of-range int can still be logged.
std::string SlotName(CharacterSkinComponent::SkinType slot) {
    const auto* info = engine::EnumInfoOf<CharacterSkinComponent::SkinType>();
    const std::string* name = info ? info->NameOf(static_cast<std::int64_t>(slot)) : nullptr;
    return name ? *name : std::to_string(static_cast<int>(slot));
}
}  // namespace

// The owner may erase or change this very entry when it is called on an element of the owner's
// lists, so no member is read after the owner's call returns. A main skin is removed by slot, not
// by mesh.
void CharacterSkinComponent::SkinData::Unequip() const {
    CharacterSkinComponent* owner = rootSkinCtrl.get();
    if (!owner) return;
    if (isSub) {
        // A sub entry whose mesh is gone has no instance ID to search for, so the owner drops
        // every entry with a null mesh instead.
        if (!mesh)
            owner->CheckSubSkinsForNulls();
        else
            owner->UnequipSubSkinByMeshHashcode(MeshHashCode());
    } else if (mesh) {
        owner->UnequipSkin(skinType);
    }
}

// Runs its body once. Later changes to defaultSkinRenderers or useMultiplyRigSystem do not reach
// the bone map.
void CharacterSkinComponent::Init() {
    if (_isInited) return;
    _isInited = true;
    // One main-skin entry per slot, whatever the data gave.
    if (equipedSkins.size() < static_cast<std::size_t>(kSlotCount)) equipedSkins.resize(kSlotCount);
    Skins::BuildBoneMap(defaultSkinRenderers, useMultiplyRigSystem, _boneMap);
}

// Gives an empty pointer for a slot past the end of the list as well as for an unset one, so
// callers need a single null test.
Ptr<SkinnedMeshRenderer> CharacterSkinComponent::DefaultRenderer(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(defaultSkinRenderers.size())) return {};
    return defaultSkinRenderers[static_cast<std::size_t>(slot)];
}

// Returns the new instance, or an empty pointer when the skin is refused. The template and slot
// checks come before the old skin is removed, so a call they refuse leaves the worn skin in place.
Ptr<SkinnedMeshRenderer> CharacterSkinComponent::EquipSkin(SkinType slot,
                                                           const Ptr<SkinnedMeshRenderer>& skinTemplate,
                                                           bool isSub) {
    Init();
    if (!skinTemplate) {
        engine::Debug::LogWarning("Trying to set null prefab on {0}. Model name {1}", SlotName(slot),
                                  gameObject().name());
        return {};
    }
    const int index = static_cast<int>(slot);
    const Ptr<SkinnedMeshRenderer> def = DefaultRenderer(index);
    if (index < 0 || index >= kSlotCount || !def) {
        // The skin takes its parent, root bone and bounds from the default mesh; without one it has no place.
        engine::Debug::LogWarning("Can't equip {0} on {1}: the slot has no default mesh. Model name {2}",
                                  skinTemplate->gameObject().name(), SlotName(slot), gameObject().name());
        return {};
    }
    // Removing the old main skin switches the default mesh back on; it is switched off again below
    // once the new skin is recorded. A sub skin replaces nothing.
    if (!isSub) UnequipSkin(slot);

    const Ptr<SkinnedMeshRenderer> skin = engine::Instantiate(skinTemplate, def->transform().parent());
    if (!skin) return {};

    Skins::BindToRig(*skin, *skinTemplate, def, _boneMap, useMultiplyRigSystem);

    // The entry keeps a pointer to this component so that SkinData::Unequip can find its way back.
    const SkinData data{skin, Ptr<CharacterSkinComponent>(this), isSub, slot};
    if (isSub) {
        _subSkins.push_back(data);
    } else {
        // The index is in range here: it was checked against kSlotCount, and Init made the list at
        // least that long.
        equipedSkins[static_cast<std::size_t>(index)] = data;
        def->gameObject().SetActive(false);
    }
    skin->gameObject().SetLayer(kSkinLayer);
    return skin;
}

// Does nothing for a slot without a main skin, so the default mesh is switched on only when a skin
// was really taken off. The entry keeps its place in the list, since positions are slot numbers;
// only its mesh is cleared.
void CharacterSkinComponent::UnequipSkin(SkinType slot) {
    const int index = static_cast<int>(slot);
    if (index < 0 || index >= static_cast<int>(equipedSkins.size())) return;
    SkinData& entry = equipedSkins[static_cast<std::size_t>(index)];
    if (!entry.mesh) return;
    DestroyMesh(entry.mesh);
    if (const Ptr<SkinnedMeshRenderer> def = DefaultRenderer(index)) def->gameObject().SetActive(true);
    entry.mesh = nullptr;
}

void CharacterSkinComponent::DestroyMesh(const Ptr<SkinnedMeshRenderer>& mesh) {
    if (!mesh) return;
    // The whole game object goes, not just the renderer on it.
    engine::Destroy(Ptr<engine::GameObject>(mesh->gameObject()));
}

void CharacterSkinComponent::UnequipSubSkinByMesh(const Ptr<SkinnedMeshRenderer>& mesh) {
    // A null mesh searches for -1, the same code MeshHashCode gives an entry whose mesh is gone,
    // so it removes the first such entry if there is one.
    UnequipSubSkinByMeshHashcode(mesh ? mesh->GetInstanceID() : -1);
}

void CharacterSkinComponent::UnequipSubSkinByMeshHashcode(int hashcode) {
    int index = -1;
    if (TryGetSubSkinArrIndex(hashcode, index)) UnequipSubSkinByIndex(index);
}

// Erasing moves later entries down by one, so positions a caller kept from before the call may
// name other skins.
void CharacterSkinComponent::UnequipSubSkinByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_subSkins.size())) return;
    DestroyMesh(_subSkins[static_cast<std::size_t>(index)].mesh);
    _subSkins.erase(_subSkins.begin() + index);
}

void CharacterSkinComponent::UnequipAll() {
    for (int i = 0; i < static_cast<int>(equipedSkins.size()); ++i)
        UnequipSkin(static_cast<SkinType>(i));
    // The count is taken before the loop because each pass shortens the list. With three sub
    // skins, position 0 is removed three times.
    const std::size_t subs = _subSkins.size();
    for (std::size_t i = 0; i < subs; ++i)
        UnequipSubSkinByIndex(0);
}

// Presets are applied in list order, so of two accepted main skins for one slot the later one
// stays on.
void CharacterSkinComponent::EquipMultiplySkins(const std::vector<SkinPreset>& presets) {
    for (const SkinPreset& p : presets)
        EquipSkin(p.type, p.skinTemplate, p.isSub);
}

// The range test also covers a list still shorter than kSlotCount, as it can be before Init.
bool CharacterSkinComponent::HasSkin(SkinType slot) const {
    const int index = static_cast<int>(slot);
    return index >= 0 && index < static_cast<int>(equipedSkins.size()) &&
           equipedSkins[static_cast<std::size_t>(index)].mesh != nullptr;
}

bool CharacterSkinComponent::HasSubSkin(const Ptr<SkinnedMeshRenderer>& mesh) const {
    // Without this test a null argument would match an entry whose mesh is gone.
    if (!mesh) return false;
    return std::any_of(_subSkins.begin(), _subSkins.end(), [&](const SkinData& s) { return s.mesh == mesh; });
}

bool CharacterSkinComponent::TryGetDefaultRenderer(SkinType slot, Ptr<SkinnedMeshRenderer>& renderer) const {
    renderer = DefaultRenderer(static_cast<int>(slot));
    return renderer != nullptr;
}

// The output is overwritten on failure too, with an empty pointer.
bool CharacterSkinComponent::TryGetEquipedRenderer(SkinType slot, Ptr<SkinnedMeshRenderer>& renderer) const {
    renderer = HasSkin(slot) ? equipedSkins[static_cast<std::size_t>(slot)].mesh : Ptr<SkinnedMeshRenderer>{};
    return renderer != nullptr;
}

// With clearList false the matches are appended, which lets a caller gather several slots in one
// list. The result tells whether this call added something, not whether the list holds anything.
bool CharacterSkinComponent::GetSubRenderers(SkinType slot, std::vector<Ptr<SkinnedMeshRenderer>>& renderers,
                                             bool clearList) const {
    if (clearList) renderers.clear();
    bool any = false;
    for (const SkinData& s : _subSkins) {
        if (s.skinType == slot && s.mesh) {
            renderers.push_back(s.mesh);
            any = true;
        }
    }
    return any;
}

// Stops at the first match and sets index to -1 when there is none.
bool CharacterSkinComponent::TryGetSubSkinArrIndex(int hashcode, int& index) const {
    for (std::size_t i = 0; i < _subSkins.size(); ++i) {
        if (_subSkins[i].MeshHashCode() == hashcode) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    return false;
}

void CharacterSkinComponent::CheckSubSkinsForNulls() {
    std::erase_if(_subSkins, [](const SkinData& s) { return s.mesh == nullptr; });
}

}  // namespace Quarn::Events::Components
