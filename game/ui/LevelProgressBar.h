#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class IndicatorData;
class LevelIndicator;

// A group of level slots ending with a boss, and the icons of the current and the next environment.
class LevelProgressBar : public engine::Behaviour {
public:
    // Builds the slots for a level number (1-based; counted within its group of slots).
    void Init(int levelIndex);
    // The environment icon after `currentIndex`, back to 0 past the last.
    int GetNextIndex(int currentIndex) const;

    int RealIndexLevel() const { return _realIndexLevel; }

    template <class V>
    void Fields(V& v) {
        v("_indicatorData", _indicatorData);
        v("_indictorsParent", _indictorsParent);
        v("_levelsCount", _levelsCount);
        v("_currentEnvIcon", _currentEnvIcon);
        v("_nextEnvIcon", _nextEnvIcon);
    }

private:
    void AddSlot(const engine::Ptr<LevelIndicator>& prototype, bool init);
    void ShowEnvironmentIcons();

    engine::Ptr<IndicatorData> _indicatorData;
    engine::Ptr<engine::Transform> _indictorsParent;
    int _realIndexLevel = 0;
    int _levelsCount = 5;
    engine::Ptr<engine::Image> _currentEnvIcon;
    engine::Ptr<engine::Image> _nextEnvIcon;
    int _currentEnvIndex = 0;
};
