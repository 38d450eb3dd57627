/*
 * Keeps what a character wears: equipedSkins holds main skins at the position of their slot
 * number, and _subSkins holds extra ones in the order they were added. Each SkinData points back
 * to its component, so an entry can ask for its own removal. Fields passes a visitor the flag, the
 * default meshes and the main skins; the sub skins and the bone map are left out and get filled at
 * run time.
 */
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "toolkit/skins/SkinPreset.h"

namespace Quarn::Events::Components {

// The hero's body slots: skins are instantiated beside a slot's default mesh and re-bound, by bone
// name, to the character's own skeleton.
class CharacterSkinComponent : public engine::Behaviour {
public:
    // The values are used directly as positions in defaultSkinRenderers and equipedSkins, so they
    // must run from 0 without gaps. The highest is 14, which makes kSlotCount 14 + 1 = 15.
    ENGINE_NESTED_ENUM(SkinType, int, TentacleTopLeft = 0, TentacleTopRight = 1, TentacleBottomLeft = 2,
                       TentacleBottomRight = 3, TentacleTopLeft_1 = 4, TentacleTopRight_1 = 5,
                       TentacleTopLeft_2 = 6, TentacleTopRight_2 = 7, TentacleTopLeft_3 = 8,
                       TentacleTopRight_3 = 9, hand_left = 10, hand_right = 11, head = 12, legs = 13,
                       torso = 14)
    static constexpr int kSlotCount = 15;
    // Every equipped skin goes on this layer.
    static constexpr int kSkinLayer = 13;

    using SkinPreset = ModelSkinComponent::SkinPreset<SkinType>;

    // One worn skin, main or sub. A blank entry also reads as slot 0, so only a non-null mesh
    // shows that it is filled.
    struct SkinData {
        engine::Ptr<engine::SkinnedMeshRenderer> mesh;
        engine::Ptr<CharacterSkinComponent> rootSkinCtrl;
        bool isSub = false;
        SkinType skinType = SkinType::TentacleTopLeft;

        static constexpr engine::Color modifiedMeshColor{0.2f, 0.6470588f, 0.8862746f, 1};

        // The instance ID serves as the search key for sub skins; -1 stands for a mesh that is
        // gone.
        int MeshHashCode() const { return mesh ? mesh->GetInstanceID() : -1; }
        void Unequip() const;

        template <class V>
        void Fields(V& v) {
            v("mesh", mesh);
            v("rootSkinCtrl", rootSkinCtrl);
            v("isSub", isSub);
            v("skinType", skinType);
        }

    private:
        engine::Color MeshColor() const { return mesh ? modifiedMeshColor : engine::Color::White(); }
    };

    void Awake() override { Init(); }
    // May be called before Awake; EquipSkin does so when a skin is put on early.
    void Init();

    engine::Ptr<engine::SkinnedMeshRenderer> EquipSkin(
        SkinType slot, const engine::Ptr<engine::SkinnedMeshRenderer>& skinTemplate, bool isSub);
    void UnequipSkin(SkinType slot);
    void UnequipSubSkinByMesh(const engine::Ptr<engine::SkinnedMeshRenderer>& mesh);
    void UnequipSubSkinByMeshHashcode(int hashcode);
    void UnequipSubSkinByIndex(int index);
    void UnequipAll();
    void EquipMultiplySkins(const std::vector<SkinPreset>& presets);

    bool HasSkin(SkinType slot) const;
    bool HasSubSkin(const engine::Ptr<engine::SkinnedMeshRenderer>& mesh) const;
    bool TryGetDefaultRenderer(SkinType slot, engine::Ptr<engine::SkinnedMeshRenderer>& renderer) const;
    bool TryGetEquipedRenderer(SkinType slot, engine::Ptr<engine::SkinnedMeshRenderer>& renderer) const;
    bool GetSubRenderers(SkinType slot, std::vector<engine::Ptr<engine::SkinnedMeshRenderer>>& renderers,
                         bool clearList) const;

    // Refers to the live list, so equipping or removing a sub skin while iterating over it breaks
    // the iteration.
    const std::vector<SkinData>& subSkins() const { return _subSkins; }
    // Keys come from Skins::SkinBoneName and carry a rig prefix when useMultiplyRigSystem is set.
    const std::unordered_map<std::string, engine::Ptr<engine::Transform>>& boneMap() const {
        return _boneMap;
    }

    // Must be set before Init: it shapes the map's keys, and EquipSkin reads it again to look
    // bones up. Changing it in between makes the two disagree.
    bool useMultiplyRigSystem = false;
    // Indexed by slot number. A slot whose place is empty or beyond the end refuses skins.
    std::vector<engine::Ptr<engine::SkinnedMeshRenderer>> defaultSkinRenderers;
    // Init lengthens this to kSlotCount but does not shorten a longer list.
    std::vector<SkinData> equipedSkins;

    template <class V>
    void Fields(V& v) {
        v("useMultiplyRigSystem", useMultiplyRigSystem);
        v("defaultSkinRenderers", defaultSkinRenderers);
        v("equipedSkins", equipedSkins);
    }

private:
    engine::Ptr<engine::SkinnedMeshRenderer> DefaultRenderer(int slot) const;
    static void DestroyMesh(const engine::Ptr<engine::SkinnedMeshRenderer>& mesh);
    bool TryGetSubSkinArrIndex(int hashcode, int& index) const;
    void CheckSubSkinsForNulls();

    std::vector<SkinData> _subSkins;
    bool _isInited = false;
    std::unordered_map<std::string, engine::Ptr<engine::Transform>> _boneMap;
};

}  // namespace Quarn::Events::Components
