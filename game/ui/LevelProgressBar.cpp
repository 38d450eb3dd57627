/*
 * Builds one group of level slots under a parent, boss slot last, and picks two environment icons
 * from a stored preset index. Init checks the slot count and the indicator data before anything
 * else, and ShowEnvironmentIcons relies on that when it reads the data without a check.
 */
#include "game/ui/LevelProgressBar.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "game/ui/IndicatorData.h"
#include "game/ui/LevelIndicator.h"

namespace {
constexpr const char* kEnvMaterialKey = "EnvMaterial";
}  // namespace

void LevelProgressBar::Init(int levelIndex) {
    if (_levelsCount < 1) {
        engine::Debug::LogWarning("LevelProgressBar on '{0}': {1} slots per group, nothing built",
                                  gameObject().name(), _levelsCount);
        return;
    }
    if (!_indicatorData) {
        engine::Debug::LogWarning("LevelProgressBar on '{0}' has no indicator data", gameObject().name());
        return;
    }
    // Level numbers count on from group to group: 6 is the first slot again, 10 the last.
    if (levelIndex > _levelsCount) levelIndex = (levelIndex - 1) % _levelsCount + 1;
    // With five slots, level 7 becomes 2 and so index 1. An index of -1 matches no slot, which
    // leaves "next" slots and the plain boss.
    _realIndexLevel = levelIndex < 1 ? -1 : levelIndex - 1;  // none current for 0 and below

    const IndicatorData& data = *_indicatorData;
    // Stops one short because the last slot is the boss's; with a count of 1 it adds nothing.
    for (int i = 0; i < _levelsCount - 1; ++i) {
        if (i < _realIndexLevel)
            AddSlot(data.Completed(), false);
        else if (i == _realIndexLevel)
            AddSlot(data.Current(), true);
        else
            AddSlot(data.Next(), false);
    }
    // Level 10 in groups of five has index 4, and 4 + 1 == 5 picks the current-boss template.
    if (_realIndexLevel + 1 == _levelsCount)
        AddSlot(data.CurrentBoss(), true);
    else
        AddSlot(data.Boss(), false);
    ShowEnvironmentIcons();
}

// With 4 icons, 2 gives 3 and 3 gives 0. With no icons a non-negative index also gives 0, so the
// caller has to check the list before using it.
int LevelProgressBar::GetNextIndex(int currentIndex) const {
    const int count = _indicatorData ? static_cast<int>(_indicatorData->EnvIcons().size()) : 0;
    const int next = currentIndex + 1;
    return next > count - 1 ? 0 : next;
}

void LevelProgressBar::AddSlot(const engine::Ptr<LevelIndicator>& prototype, bool init) {
    if (!prototype) {
        engine::Debug::LogWarning("LevelProgressBar on '{0}': a slot template is missing",
                                  gameObject().name());
        return;
    }
    const engine::Ptr<LevelIndicator> slot = engine::Instantiate(prototype, _indictorsParent);
    // Init is what starts the pulse of a CurrentIndicator; the other slots are left as created.
    if (slot && init) slot->Init();
}

void LevelProgressBar::ShowEnvironmentIcons() {
    _currentEnvIndex = engine::PlayerPrefs::GetInt(kEnvMaterialKey, 0);
    const auto& icons = _indicatorData->EnvIcons();
    const int count = static_cast<int>(icons.size());
    // A stored preset this bar has no icon for leaves both icons as they are.
    if (_currentEnvIndex < 0 || _currentEnvIndex >= count) return;
    // The index was range-checked above, so the cast is sound and the list has at least one icon
    // for GetNextIndex to wrap to.
    if (_currentEnvIcon) _currentEnvIcon->SetSprite(icons[static_cast<std::size_t>(_currentEnvIndex)]);
    if (_nextEnvIcon)
        _nextEnvIcon->SetSprite(icons[static_cast<std::size_t>(GetNextIndex(_currentEnvIndex))]);
}
