#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A value handle on a loaded (or once loaded) scene. Its queries ask the scene manager, so a copy
// kept after an unload reports isLoaded() false.
class Scene {
public:
    Scene() = default;
    explicit Scene(SceneHandle handle) : _handle(handle) {}

    SceneHandle handle() const { return _handle; }
    bool IsValid() const;
    bool isLoaded() const;
    // Position in data/build.json; -1 for a scene that is not in the build list.
    int buildIndex() const;
    const std::string& name() const;
    const std::string& path() const;
    int rootCount() const;
    std::vector<Ptr<GameObject>> GetRootGameObjects() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    SceneHandle _handle = kNoScene;
};

}  // namespace engine
