#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace Quarn::Skins {

// Rebinding a skin to the character it is put on, shared by both skin components.
using BoneMap = std::unordered_map<std::string, engine::Ptr<engine::Transform>>;

// The bone-map key of a bone of the rig behind `slotDefault`. Several rigs on one character repeat
// bone names, so with `multiRig` the key is prefixed with the rig root's id.
std::string SkinBoneName(const engine::Transform& bone,
                         const engine::Ptr<engine::SkinnedMeshRenderer>& slotDefault, bool multiRig);

// Every bone of the slots' default meshes under its key; `map` is refilled.
void BuildBoneMap(const std::vector<engine::Ptr<engine::SkinnedMeshRenderer>>& slotDefaults, bool multiRig,
                  BoneMap& map);

// Points `skin`, made from `skinTemplate`, at the character's bones of the same key, and gives it the
// slot default's root bone and bounds. A bone with no match stays empty, with a warning.
void BindToRig(engine::SkinnedMeshRenderer& skin, const engine::SkinnedMeshRenderer& skinTemplate,
               const engine::Ptr<engine::SkinnedMeshRenderer>& slotDefault, const BoneMap& map,
               bool multiRig);

}  // namespace Quarn::Skins
