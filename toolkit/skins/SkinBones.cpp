/*
 * Matches a skin's bones to the character's skeleton by name. BuildBoneMap indexes the bones of
 * the default meshes, and BindToRig looks up the template's bones with keys made by the same
 * SkinBoneName, so both need the same multiRig value.
 */
#include "toolkit/skins/SkinBones.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Quarn::Skins {

using engine::Ptr;
using engine::SkinnedMeshRenderer;
using engine::Transform;

// With multiRig the key starts with the root bone's instance ID, which keeps equal names in
// different rigs apart: root 42 and bone "Arm" give "42Arm", no root gives "DefaultArm". Otherwise
// the key is "Arm".
std::string SkinBoneName(const Transform& bone, const Ptr<SkinnedMeshRenderer>& slotDefault, bool multiRig) {
    if (!multiRig) return bone.name();
    const Ptr<Transform> root = slotDefault ? slotDefault->rootBone() : Ptr<Transform>{};
    return (root ? std::to_string(root->GetInstanceID()) : std::string("Default")) + bone.name();
}

void BuildBoneMap(const std::vector<Ptr<SkinnedMeshRenderer>>& slotDefaults, bool multiRig, BoneMap& map) {
    map.clear();
    for (const Ptr<SkinnedMeshRenderer>& def : slotDefaults) {
        if (!def) continue;
        // When two bones share a key, the later one wins.
        for (const Ptr<Transform>& bone : def->bones())
            if (bone) map[SkinBoneName(*bone, def, multiRig)] = bone;
    }
}

// slotDefault must not be null, as it is dereferenced at the end.
void BindToRig(SkinnedMeshRenderer& skin, const SkinnedMeshRenderer& skinTemplate,
               const Ptr<SkinnedMeshRenderer>& slotDefault, const BoneMap& map, bool multiRig) {
    std::vector<Ptr<Transform>> bones = skinTemplate.bones();
    const std::size_t count = std::min(bones.size(), skin.bones().size());
    // The list must fit the instance. With 20 template bones and 24 in the instance, the last four
    // stay empty.
    bones.resize(skin.bones().size());
    for (std::size_t i = 0; i < count; ++i) {
        const Ptr<Transform> templateBone = skinTemplate.bones()[i];
        Ptr<Transform> found;
        if (templateBone) {
            const auto it = map.find(SkinBoneName(*templateBone, slotDefault, multiRig));
            if (it != map.end()) found = it->second;
        }
        if (!found)
            engine::Debug::LogWarning("Unable to set {0} bone to {1} SkinnedMeshRenderer",
                                      templateBone ? templateBone->name() : std::string("null"),
                                      skinTemplate.gameObject().name());
        // Written even when nothing was found, so that no bone of the template itself stays in the
        // list.
        bones[i] = found;
    }
    skin.SetBones(std::move(bones));
    skin.SetRootBone(slotDefault->rootBone());
    skin.SetLocalBounds(slotDefault->localBounds());
}

}  // namespace Quarn::Skins
