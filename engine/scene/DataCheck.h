#pragma once
// For data checks: read editor data without running any game code.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"

namespace engine {

// Reads a scene of the build list into inactive trees outside every scene (nothing wakes).
// Problems are logged as a load would log them.
std::vector<Ptr<GameObject>> ReadSceneUnwoken(int buildIndex);

// Value problems (enumeration values without a name, numbers that are not finite) of every
// registered component in a tree, or of an asset, one line each with the object path.
std::vector<std::string> ValidateTree(const GameObject& root);
std::vector<std::string> ValidateAsset(Object& asset);

}  // namespace engine
