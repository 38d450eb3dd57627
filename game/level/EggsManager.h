#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

namespace Gorvane {

// Whether a level's egg was opened, stored per level as "LevelIndexOpenEgg" plus the level index.
class EggsManager : public engine::Behaviour {
public:
    static constexpr const char* kKeyPrefix = "LevelIndexOpenEgg";

    void Init(engine::Ptr<Level::LevelManager> levelManager, int levelIndex);
    // Eggs are not placed in levels.
    void CreateEgg(const engine::Vector3& /*position*/) {}
    void SaveProgress() const;
    // 1 once the level's egg was opened; the key is created with 0 at the first read.
    int GetSaveStatus() const;

    int LevelIndex() const { return _levelIndex; }

    template <class V>
    void Fields(V& v) {
        v("_uiTarget", _uiTarget);
    }

private:
    std::string Key() const { return kKeyPrefix + std::to_string(_levelIndex); }

    engine::Ptr<engine::GameObject> _uiTarget;
    engine::Ptr<Level::LevelManager> _levelManager;
    int _levelIndex = 0;
};

}  // namespace Gorvane
