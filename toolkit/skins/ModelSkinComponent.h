/*
 * Provides skin slots for whichever enumeration it is instantiated with, behind an interface that
 * speaks in plain slot numbers. The enumeration overloads cast to int and forward, so the work is
 * done once in the int versions. Init builds the bone map and must run before EquipSkin, which
 * looks the skin's bones up in it. Main skins sit in equipedSkins at their slot number and hide
 * the default mesh; sub skins are appended to subSkins. The slot range comes from the length of
 * defaultSkinRenderers, not from the enumeration.
 */
#pragma once
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Reflect.h"
#include "toolkit/skins/SkinBones.h"
#include "toolkit/skins/SkinPreset.h"
#include "toolkit/utils/SingleLayer.h"

namespace Quarn::ModelSkinComponent {

// Lets code work with a skinned model without knowing its slot enumeration; index is the
// enumeration value cast to int.
class IModelSkin {
public:
    // Virtual so that deleting through an interface pointer runs the component's own destructor.
    virtual ~IModelSkin() = default;
    virtual engine::Ptr<engine::SkinnedMeshRenderer> EquipSkin(
        int index, const engine::Ptr<engine::SkinnedMeshRenderer>& tmpl, bool isSub) = 0;
    virtual bool HasSkin(int index) const = 0;
    virtual bool HasSubSkin(const engine::Ptr<engine::SkinnedMeshRenderer>& mesh) const = 0;
    virtual bool TryGetDefaultRenderer(int index,
                                       engine::Ptr<engine::SkinnedMeshRenderer>& renderer) const = 0;
    virtual bool TryGetEquipedRenderer(int index,
                                       engine::Ptr<engine::SkinnedMeshRenderer>& renderer) const = 0;
    virtual bool GetSubRenderers(int index, std::vector<engine::Ptr<engine::SkinnedMeshRenderer>>& renderers,
                                 bool clearList) const = 0;
    virtual void UnequipSubSkinByMesh(const engine::Ptr<engine::SkinnedMeshRenderer>& mesh) = 0;
    // The hash code is the mesh's instance ID, as MeshHashCode returns it.
    virtual void UnequipSubSkinByMeshHashcode(int hashcode) = 0;
    // Here index is a position in the list of sub skins, not a slot number.
    virtual void UnequipSubSkinByIndex(int index) = 0;
    virtual void UnequipSkin(int index) = 0;
    virtual void UnequipAllMainSkins() = 0;
    virtual void UnequipAllSubSkins() = 0;
    virtual void UnequipAll() = 0;
    virtual void Init() = 0;
};

// Declared ahead because SkinData points to the component while the component stores SkinData by
// value.
template <class TSkinType>
class ModelSkinComponent;

// One worn skin. A default-made entry has no mesh, and that is what marks a slot as bare, since
// skinType holds a value either way.
template <class TSkinType>
struct SkinData {
    engine::Ptr<engine::SkinnedMeshRenderer> mesh;
    engine::Ptr<ModelSkinComponent<TSkinType>> rootSkinCtrl;
    bool isSub = false;
    TSkinType skinType{};

    // Gives -1 when the mesh is gone, so such an entry can be searched for without touching the
    // renderer.
    int MeshHashCode() const { return mesh ? mesh->GetInstanceID() : -1; }

    template <class V>
    void Fields(V& v) {
        v("mesh", mesh);
        v("rootSkinCtrl", rootSkinCtrl);
        v("isSub", isSub);
        v("skinType", skinType);
    }
};

// Skin slots for any slot enumeration: a main skin replaces a slot's default mesh, a sub skin adds
// to it; both are re-bound by bone name to the character's skeleton.
template <class TSkinType>
class ModelSkinComponent : public engine::Behaviour, public IModelSkin {
public:
    using Ptr = engine::Ptr<engine::SkinnedMeshRenderer>;

    // With initOnAwake off, Init has to be called by hand before a skin is equipped; otherwise the
    // bone map is empty and no bone is found.
    void Awake() override {
        if (initOnAwake) Init();
    }

    // Can be called again, for instance after defaultSkinRenderers changed, as the bone map is
    // rebuilt from scratch. Skins already worn keep the bones they were bound to.
    void Init() override {
        // The value list is shared by all components of this enumeration; without the test a
        // second component would append every value again.
        if (EnumSkinTypes().empty()) {
            if (const engine::EnumInfo* info = engine::EnumInfoOf<TSkinType>())
                for (const auto& [name, value] : info->members)
                    EnumSkinTypes().push_back(static_cast<TSkinType>(value));
        }
        Skins::BuildBoneMap(defaultSkinRenderers, useMultiplyRigSystem, boneMap);
        isInited = true;
    }

    Ptr EquipSkin(TSkinType type, const Ptr& tmpl, bool isSub) {
        return EquipSkin(static_cast<int>(type), tmpl, isSub);
    }
    // Returns the new instance, or an empty pointer when the skin is refused. The checks run
    // before the old skin is removed, so a call they refuse changes nothing.
    Ptr EquipSkin(int index, const Ptr& tmpl, bool isSub) override {
        // This may run before the index is checked because DefaultRenderer tests the range itself.
        const Ptr def = DefaultRenderer(index);
        // A slot without a default mesh has no parent, root bone or bounds to give the skin.
        if (!tmpl || index < 0 || index >= static_cast<int>(defaultSkinRenderers.size()) || !def) {
            engine::Debug::LogWarning("Trying to set null prefab on {0}. Model name {1}", index,
                                      gameObject().name());
            return {};
        }
        // Only a main skin pushes out the one before it. This turns the default mesh on, and the
        // main branch below turns it off again.
        if (!isSub) UnequipSkin(index);
        // The skin becomes a sibling of the default mesh.
        const Ptr skin = engine::Instantiate(tmpl, def->transform().parent());
        if (!skin) return {};
        if (overrideLayer) skin->gameObject().SetLayer(skinsLayer.LayerIndex());

        // The template is passed along with the instance because the bone names are read from the
        // template.
        Skins::BindToRig(*skin, *tmpl, def, boneMap, useMultiplyRigSystem);

        const SkinData<TSkinType> data{skin, engine::Ptr<ModelSkinComponent>(this), isSub,
                                       static_cast<TSkinType>(index)};
        if (isSub) {
            subSkins.push_back(data);
        } else {
            // The list grows on demand: a main skin for slot 4 on an empty list resizes it to 5,
            // and slots 0 to 3 get blank entries that HasSkin reports as bare.
            if (equipedSkins.size() <= static_cast<std::size_t>(index))
                equipedSkins.resize(static_cast<std::size_t>(index) + 1);
            equipedSkins[static_cast<std::size_t>(index)] = data;
            // Hidden rather than destroyed, since it still supplies the parent, root bone and
            // bounds for later skins and returns when this one is removed.
            def->gameObject().SetActive(false);
        }
        return skin;
    }

    bool HasSkin(TSkinType type) const { return HasSkin(static_cast<int>(type)); }
    bool HasSkin(int index) const override {
        return InEquiped(index) && equipedSkins[static_cast<std::size_t>(index)].mesh;
    }
    bool HasSubSkin(const Ptr& mesh) const override {
        // The null test comes first because a null argument would equal an entry whose mesh is
        // gone.
        return mesh &&
               std::any_of(subSkins.begin(), subSkins.end(), [&](const auto& s) { return s.mesh == mesh; });
    }
    bool TryGetDefaultRenderer(int index, Ptr& renderer) const override {
        renderer = InEquiped(index) ? DefaultRenderer(index) : Ptr{};
        return renderer != nullptr;
    }
    bool TryGetEquipedRenderer(int index, Ptr& renderer) const override {
        // On failure the caller's pointer is cleared, not left at its old value.
        renderer = HasSkin(index) ? equipedSkins[static_cast<std::size_t>(index)].mesh : Ptr{};
        return renderer != nullptr;
    }
    bool GetSubRenderers(int index, std::vector<Ptr>& renderers, bool clearList) const override {
        if (!InEquiped(index)) return false;
        if (clearList) renderers.clear();
        bool any = false;
        for (const auto& s : subSkins) {
            // Entries whose mesh is gone are passed over but stay in the list.
            if (static_cast<int>(s.skinType) == index && s.mesh) {
                renderers.push_back(s.mesh);
                any = true;
            }
        }
        return any;
    }
    void UnequipSubSkinByMesh(const Ptr& mesh) override {
        UnequipSubSkinByMeshHashcode(mesh ? mesh->GetInstanceID() : -1);
    }
    void UnequipSubSkinByMeshHashcode(int hashcode) override {
        for (std::size_t i = 0; i < subSkins.size(); ++i) {
            if (subSkins[i].MeshHashCode() == hashcode) {
                // Erasing shifts the entries behind this one, so the search ends here. At most one
                // sub skin is removed per call.
                UnequipSubSkinByIndex(static_cast<int>(i));
                return;
            }
        }
    }
    // An out-of-range position is ignored. Later entries move down by one, so positions kept from
    // earlier may no longer fit.
    void UnequipSubSkinByIndex(int index) override {
        if (index < 0 || index >= static_cast<int>(subSkins.size())) return;
        DestroyMesh(subSkins[static_cast<std::size_t>(index)].mesh);
        subSkins.erase(subSkins.begin() + index);
    }
    void UnequipSkin(TSkinType type) { UnequipSkin(static_cast<int>(type)); }
    // A bare slot returns early, leaving its default mesh untouched. The entry itself stays,
    // because erasing it would shift every higher slot.
    void UnequipSkin(int index) override {
        if (!InEquiped(index)) return;
        auto& entry = equipedSkins[static_cast<std::size_t>(index)];
        if (!entry.mesh) return;
        DestroyMesh(entry.mesh);
        if (const Ptr def = DefaultRenderer(index)) def->gameObject().SetActive(true);
        entry.mesh = nullptr;
    }
    // Walks the values Init recorded. A slot beyond the end of equipedSkins is skipped, as the
    // list would have grown if a main skin had been put there.
    void UnequipAllMainSkins() override {
        for (const TSkinType t : EnumSkinTypes())
            if (static_cast<int>(t) < static_cast<int>(equipedSkins.size())) UnequipSkin(static_cast<int>(t));
    }
    void UnequipAllSubSkins() override {
        // The size is read once because it drops with each removal. For n = 3, the front entry is
        // removed three times.
        const std::size_t n = subSkins.size();
        for (std::size_t i = 0; i < n; ++i)
            UnequipSubSkinByIndex(0);
    }
    void UnequipAll() override {
        UnequipAllMainSkins();
        UnequipAllSubSkins();
    }
    // Works in list order: a later main skin for the same slot replaces the earlier one, while sub
    // skins add up.
    void EquipMultiplySkins(const std::vector<SkinPreset<TSkinType>>& presets) {
        for (const auto& p : presets)
            EquipSkin(static_cast<int>(p.type), p.skinTemplate, p.isSub);
    }

    // One default mesh per slot, at the position of the slot number. Their bones are also the
    // source of the bone map.
    std::vector<Ptr> defaultSkinRenderers;
    std::vector<SkinData<TSkinType>> equipedSkins;
    // In the order they were added; several entries may share a slot.
    std::vector<SkinData<TSkinType>> subSkins;
    bool initOnAwake = true;
    // Used both when the map is built and when a skin is bound, so after changing it Init must run
    // again.
    bool useMultiplyRigSystem = false;
    // When off, skinsLayer is ignored and the new instance's layer is not set.
    bool overrideLayer = false;
    SingleLayer skinsLayer;
    bool isInited = false;
    Skins::BoneMap boneMap;

    // subSkins, isInited and boneMap are not passed to the visitor, as they are filled at run
    // time.
    template <class V>
    void Fields(V& v) {
        v("defaultSkinRenderers", defaultSkinRenderers);
        v("equipedSkins", equipedSkins);
        v("initOnAwake", initOnAwake);
        v("useMultiplyRigSystem", useMultiplyRigSystem);
        v("overrideLayer", overrideLayer);
        v("skinsLayer", skinsLayer);
    }

    // The values of the slot enumeration, recorded once for all its components.
    static std::vector<TSkinType>& EnumSkinTypes() {
        // Each TSkinType has its own list, because a static inside a template member exists once
        // per instantiation.
        static std::vector<TSkinType> values;
        return values;
    }

private:
    // Tells whether the list reaches this slot, not whether a skin is worn there.
    bool InEquiped(int index) const { return index >= 0 && index < static_cast<int>(equipedSkins.size()); }
    Ptr DefaultRenderer(int index) const {
        if (index < 0 || index >= static_cast<int>(defaultSkinRenderers.size())) return {};
        return defaultSkinRenderers[static_cast<std::size_t>(index)];
    }
    static void DestroyMesh(const Ptr& mesh) {
        if (mesh) engine::Destroy(engine::Ptr<engine::GameObject>(mesh->gameObject()));
    }
};

}  // namespace Quarn::ModelSkinComponent
