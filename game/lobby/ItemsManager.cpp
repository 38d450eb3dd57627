/*
 * Walks a grid's merge levels one purchase at a time and keeps the locks on the reward cells in
 * step with that position. Init has to run first: it takes the grid type that completes the stored
 * keys, loads and repairs the position, then sets up the locks. From then on GetNextItemType reads
 * the current entry and UpdateNextItem advances it, storing the counters after each step. A reward
 * or the present reaches the merge-level screen through a short delayed coroutine.
 */
#include "game/lobby/ItemsManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/Cell.h"
#include "game/lobby/LockItem.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/screens/MergeLevelScreen.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {
// These are prefixes; GetSaves and Save append the grid's name. Changing one strands the progress
// already stored under it, and Init would begin from its start values.
constexpr const char* kLevelKey = "CurrentMergeLevel";
constexpr const char* kItemKey = "CurrentItemIndex";
constexpr const char* kViewKey = "CurrentMergeLevelView";

int ListLength(const MergeLevel& level) {
    return static_cast<int>(level.ItemsSequnce.size());
}
}  // namespace

void ItemsManager::Awake() {
    // Such a level still sells its list; Init and OpenLock pass over its reward.
    for (std::size_t i = 0; i < _mergeLevels.size(); ++i)
        if (_mergeLevels[i].RewardItem && !_mergeLevels[i].LockCell)
            engine::Debug::LogWarning(
                "{0}: merge level {1} has a reward item but no lock cell; it gives no reward",
                gameObject().name(), i);
}

// Before Init, _gridType still has its default, Monster, so an earlier call would read and create
// that grid's keys.
int ItemsManager::GetSaves(const std::string& key, int startValue) const {
    const std::string full = key + GridTypeName(_gridType);
    if (!engine::PlayerPrefs::HasKey(full)) engine::PlayerPrefs::SetInt(full, startValue);
    return engine::PlayerPrefs::GetInt(full, startValue);
}

void ItemsManager::Save(const std::string& key, int value) const {
    engine::PlayerPrefs::SetInt(key + GridTypeName(_gridType), value);
}

void ItemsManager::Store() const {
    Save(kLevelKey, _currentLevel);
    Save(kItemKey, _currentItem);
    Save(kViewKey, _viewLevel);
}

// Null when there are no levels at all. The pointer goes into _mergeLevels, so it must not be kept
// across a change of that vector.
const MergeLevel* ItemsManager::Current() const {
    if (_currentLevel < 0 || _currentLevel >= static_cast<int>(_mergeLevels.size())) return nullptr;
    return &_mergeLevels[static_cast<std::size_t>(_currentLevel)];
}

engine::Ptr<LockItem> ItemsManager::OpenLock(const MergeLevel& level) {
    if (!level.RewardItem || !level.LockCell || !level.LockCell->IsNewBodyItem()) return nullptr;
    return level.LockCell->GetLockItem();
}

void ItemsManager::Init(MergeGrid& grid) {
    _mergeGrid = engine::Ptr<MergeGrid>(&grid);
    _gridType = grid.Type();
    _currentLevel = GetSaves(kLevelKey, 0);
    _currentItem = GetSaves(kItemKey, 0);
    // The shown level counts from 1, the other two from 0. It is not clamped below, since it keeps
    // rising while the last level repeats.
    _viewLevel = GetSaves(kViewKey, 1);
    if (_mergeLevels.empty()) {
        engine::Debug::LogWarning("{0}: the {1} grid has no merge levels and sells nothing",
                                  gameObject().name(), GridTypeName(_gridType));
    } else {
        // Stored progress past the levels or the list (the data changed since): the nearest valid place.
        const int last = static_cast<int>(_mergeLevels.size()) - 1;
        const int level = std::clamp(_currentLevel, 0, last);
        const int length = ListLength(_mergeLevels[static_cast<std::size_t>(level)]);
        // With lists of 3 entries in 3 levels, a stored level 5 item 4 becomes level 2 item 2. The
        // inner max keeps the upper bound at 0 for an empty list, because std::clamp needs bounds
        // in order.
        const int item = std::clamp(_currentItem, 0, std::max(0, length - 1));
        if (level != _currentLevel || item != _currentItem) {
            engine::Debug::LogWarning(
                "{0}: stored merge level {1} item {2} is outside the {3} grid's levels; "
                "level {4} item {5} is used",
                gameObject().name(), _currentLevel, _currentItem, GridTypeName(_gridType), level, item);
            _currentLevel = level;
            _currentItem = item;
            // Stored at once, so the next Init finds a valid place and does not warn again.
            Store();
        }
    }

    if (_present && _presentCell)
        _presentCell->SetLockItem(_originLockItem, _presentItem ? _presentItem->Type() : EnemyType::Grubnik,
                                  true);
    // All locks are set before the next loop, which asks the cells for them.
    for (const MergeLevel& level : _mergeLevels)
        if (level.RewardItem && level.LockCell)
            level.LockCell->SetLockItem(_originLockItem, level.RewardItem->Type(), false);

    const int length = Current() ? ListLength(*Current()) : 0;
    for (std::size_t j = 0; j < _mergeLevels.size(); ++j) {
        const engine::Ptr<LockItem> lock = OpenLock(_mergeLevels[j]);
        if (!lock) continue;
        lock->UpdateView(_currentItem, length);
        if (static_cast<int>(j) == _currentLevel)
            lock->ShowProgressBar();
        else
            lock->HideProgressBar();
    }
}

std::optional<EnemyType> ItemsManager::PeekNextItemType() const {
    const MergeLevel* level = Current();
    if (!level || level->ItemsSequnce.empty()) return std::nullopt;
    // The empty list has returned already, so the upper bound is at least 0.
    const int index = std::clamp(_currentItem, 0, ListLength(*level) - 1);
    return level->ItemsSequnce[static_cast<std::size_t>(index)];
}

std::optional<EnemyType> ItemsManager::GetNextItemType() {
    const std::optional<EnemyType> type = PeekNextItemType();
    // The type is read before this step, which may reset the index and change the level.
    if (type) UpdateNextItem();
    return type;
}

void ItemsManager::UpdateNextItem() {
    const MergeLevel* level = Current();
    if (!level) return;
    const int length = ListLength(*level);
    // With 3 entries the index goes 0, 1, 2, and the third purchase gives 2 + 1 >= 3, which ends
    // the level. An empty list ends at its first call.
    if (_currentItem + 1 >= length) {
        // A lock that was opened stays open: the repeating last level never brings its reward back.
        if (const engine::Ptr<LockItem> lock = OpenLock(*level)) {
            lock->UpdateView(length, length);
            level->LockCell->RedyToOpen();
        }
        // Rises on repeats too: with 3 levels, _currentLevel stays at 2 while the shown level goes
        // on to 4, 5 and so on.
        ++_viewLevel;
        if (_currentLevel + 1 < static_cast<int>(_mergeLevels.size())) {
            ++_currentLevel;
            const MergeLevel& next = *Current();
            if (const engine::Ptr<LockItem> lock = OpenLock(next)) {
                lock->ShowProgressBar();
                lock->Init(*next.LockCell);
                // The count is a literal 0 because _currentItem still holds the finished level's
                // index here.
                lock->UpdateView(0, ListLength(next));
            }
        }
        _currentItem = 0;
    } else {
        ++_currentItem;
        if (const engine::Ptr<LockItem> lock = OpenLock(*level)) lock->UpdateView(_currentItem, length);
    }
    Store();
}

engine::Ptr<BodyItem> ItemsManager::GetNextItem() const {
    const MergeLevel* level = Current();
    return level ? level->RewardItem : nullptr;
}

int ItemsManager::GetItemsCount() const {
    const MergeLevel* level = Current();
    return level ? ListLength(*level) : 0;
}

void ItemsManager::ShowScreen(const Cell& lockCell) {
    // The reward of the level whose lock opened: by then the sequence has moved on to the next level.
    for (const MergeLevel& level : _mergeLevels) {
        // The cell is matched by address, and the first level with that lock cell and a reward
        // wins.
        if (level.LockCell.get() != &lockCell || !level.RewardItem) continue;
        StartCoroutine(ShowAfterDelay(level.RewardItem));
        return;
    }
    engine::Debug::LogWarning("{0}: no merge level of the {1} grid has its lock on cell {2}",
                              gameObject().name(), GridTypeName(_gridType), lockCell.Index());
}

void ItemsManager::ShowPresentScreen() {
    if (_presentItem) StartCoroutine(ShowAfterDelay(_presentItem));
}

// The item is taken by value because the coroutine runs on after its caller has returned.
engine::Routine ItemsManager::ShowAfterDelay(engine::Ptr<BodyItem> item) {
    co_await engine::WaitForSeconds(kScreenDelay);
    Services::CallOnBlockButton(true);
    if (!_levelScreen) {
        engine::Debug::LogWarning("{0}: no merge-level screen to show the reward on", gameObject().name());
        // With no screen to show, the block raised just above is taken back before leaving.
        Services::CallOnBlockButton(false);
        co_return;
    }
    if (item) _levelScreen->Show(*item);
}

}  // namespace Gorvane::Merge
