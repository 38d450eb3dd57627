/*
 * Creates reward offers from a template object and hands each one its cell and item.
 * ShowRewardItem is the single way in, for game code and for the debug action, which first looks
 * up an item and a free cell. The debug options live from Start to OnDisable, and their ids are
 * kept in options so they can be taken off the panel again.
 */
#include "game/lobby/RewardItemsManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/DebugPanel.h"
#include "engine/scene/Instantiate.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/BodyItemsData.h"
#include "game/lobby/Cell.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/RewardItem.h"

namespace Gorvane::Merge {

namespace {
constexpr const char* kCategory = "Reward Item";
}  // namespace

void RewardItemsManager::Awake() {
    _instance = engine::Ptr<RewardItemsManager>(this);
}

void RewardItemsManager::OnDestroy() {
    // Only the current instance clears the pointer; an older manager destroyed later leaves its
    // successor in place.
    if (_instance.get() == this) _instance = nullptr;
}

void RewardItemsManager::Start() {
    AddDebugOptions();
}

void RewardItemsManager::OnDisable() {
    RemoveDebugOptions();
}

engine::Ptr<RewardItem> RewardItemsManager::ShowRewardItem(const engine::Ptr<BodyItem>& item,
                                                           const engine::Ptr<Cell>& cell) {
    if (!item || !cell || item->Type() == EnemyType::Grubnik) return nullptr;
    if (!_originReward) {
        engine::Debug::LogWarning("RewardItemsManager: no offer template; no offer for {0}",
                                  EnemyTypeName(item->Type()));
        return nullptr;
    }
    const engine::Ptr<RewardItem> offer = engine::Instantiate(_originReward);
    if (!offer) return nullptr;
    // The order matters: SetItem(false) returns early unless WaitShow has armed the offer, and the
    // cell has to be known by the time the offer is placed. Placing itself happens later, so the
    // returned offer is not launched yet.
    offer->SetCell(cell);
    offer->WaitShow(item);
    offer->SetItem(false);
    return offer;
}

void RewardItemsManager::AddDebugOptions() {
    // Removing first keeps a repeated call from listing the options twice.
    RemoveDebugOptions();
    auto& panel = engine::DebugPanel::Instance();
    // The panel keeps these callbacks, so they check this pointer in case the manager is gone when
    // an option is used.
    const engine::Ptr<RewardItemsManager> self(this);
    options.push_back(panel.AddOption(engine::DebugOption::Int(
        "Reward Item Type", kCategory, 6, [self] { return self ? static_cast<int>(self->_rewardType) : 0; },
        [self](int value) {
            if (self) self->_rewardType = static_cast<EnemyType>(value);
        })));
    options.push_back(panel.AddOption(engine::DebugOption::Action("Create Reward Item", kCategory, 5, [self] {
        if (self) self->CreateDebugReward();
    })));
}

void RewardItemsManager::RemoveDebugOptions() {
    auto& panel = engine::DebugPanel::Instance();
    for (int id : options)
        panel.RemoveOption(id);
    options.clear();
}

void RewardItemsManager::CreateDebugReward() {
    const BodyItemsData::BodyItems* row = nullptr;
    // There is no break, so with several rows of the same type the last one wins; its first entry
    // supplies the item.
    if (_itemsData)
        for (const auto& entry : _itemsData->Data)
            if (entry.ItemsType == _rewardType) row = &entry;
    const engine::Ptr<BodyItem> item = row && !row->ItemsData.empty() ? row->ItemsData.front().Item : nullptr;
    if (!item) {
        engine::Debug::LogWarning("RewardItemsManager: the item table has no {0}",
                                  EnemyTypeName(_rewardType));
        return;
    }
    const auto grids = GridsManager::Instance();
    const auto grid = grids ? grids->GetGrid(item->GetGridType()) : nullptr;
    // With no grid or no free cell a null cell is passed, and ShowRewardItem then returns null
    // without a warning.
    ShowRewardItem(item, grid ? grid->GetLastEmptyCell() : nullptr);
}

}  // namespace Gorvane::Merge
