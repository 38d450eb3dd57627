/*
 * Adds locks and reward offers to the plain item cell: the item overrides refuse work while
 * _isReward is set, and some also while _isNewBodyItem marks a lock. SetLockItem restores a lock
 * from its stored state, RedyToOpen moves it on, and RemoveLockItem stores it as opened and has
 * the pool create the reward. The stored state decides whether a reward is still due, and its key
 * is built from _grid and _lockItemType, so both must be set before it is read.
 */
#include "game/lobby/Cell.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/ItemsManager.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/LockItem.h"
#include "game/lobby/MergeGrid.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {
// The grids tutorial's progress; its present lock waits for a press until the tutorial is past step 2.
constexpr const char* kGridTutorialStepKey = "GridTutorialStep";
constexpr int kLastPresentTutorialStep = 2;
}  // namespace

// Returns nothing, so a caller cannot tell that a reward cell ignored the item.
void Cell::SetItem(BodyItem& bodyItem, bool remove) {
    if (_isReward) return;
    ACell::SetItem(bodyItem, remove);
    if (const auto model = bodyItem.ModelContainer())
        model->ChangeTransformOnGrid(bodyItem.GridLocalTransform());
}

bool Cell::CheckSwitch(const BodyItem& other) const {
    if (_isReward || _isNewBodyItem) return false;
    const engine::Ptr<ACell> from = other.GetCell();
    // An item from a body slot may displace only one of its own family: a Bat is refused over a
    // Spider, while over another Bat CanSwapWith decides.
    if (from && from->IsBodySlot() && item && other.GetPlayerItemType() != item->GetPlayerItemType())
        return false;
    return CanSwapWith(other);
}

void Cell::SwitchItems(BodyItem& other) {
    if (_isReward) return;
    ACell::SwitchItems(other);
}

bool Cell::CheckItem(const BodyItem& /*other*/) const {
    return !_isReward && !_isNewBodyItem && !item;
}

bool Cell::CheckMerge(const BodyItem& other) const {
    return !_isReward && ACell::CheckMerge(other);
}

void Cell::Select() {
    ShowIndicator(true);
    if (_grid) _grid->OnSelect(*this);
}

void Cell::Unselect() {
    ShowIndicator(false);
}

void Cell::Init(MergeGrid& grid) {
    _grid = engine::Ptr<MergeGrid>(&grid);
    Unselect();
}

int Cell::Index() const {
    return _grid ? _grid->IndexOf(*this) : -1;
}

std::string Cell::LockStateKey() const {
    // One state per lock, so two locks with rewards of one family each pay their own.
    std::string key = "LockCell" + EnemyTypeName(_lockItemType);
    // A Spider lock at index 4 gives LockCellSpider, the grid's name and 4, joined by slashes.
    // Reordering a grid's cells therefore detaches locks from their stored states.
    if (_grid) key += "/" + GridTypeName(_grid->Type()) + "/" + std::to_string(Index());
    return key;
}

int Cell::GetLockState() const {
    const std::string key = LockStateKey();
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, kLocked);
    return engine::PlayerPrefs::GetInt(key, kLocked);
}

void Cell::StoreLockState(int state) {
    _lockItemState = state;
    engine::PlayerPrefs::SetInt(LockStateKey(), state);
}

void Cell::SetLockItem(const engine::Ptr<LockItem>& lockTemplate, EnemyType type, bool present) {
    // Set first because the key read by GetLockState contains the family.
    _lockItemType = type;
    _present = present;
    _lockItemState = GetLockState();
    // A repeated call replaces the lock object, so locks do not stack up on the cell.
    if (_lockItem) engine::Destroy(&_lockItem->gameObject());
    _lockItem = nullptr;
    if (_lockItemState == kOpened) {
        _isNewBodyItem = false;
        return;
    }
    if (!lockTemplate) {
        engine::Debug::LogWarning("{0}: a lock without a lock template is not shown", gameObject().name());
        return;
    }
    _isNewBodyItem = true;
    _lockItem = engine::Instantiate(lockTemplate, engine::Ptr<engine::Transform>(&transform()));
    if (!_lockItem) return;
    _lockItem->Init(*this);
    if (_lockItemState == kReadyToOpen) _lockItem->ReadyToOpen();
    if (!present || !_isNewBodyItem) return;  // not a present, or it opened at once
    // Step 2 still shows the present; from step 3 the lock is dropped and stored as opened, with
    // no item created here.
    if (engine::PlayerPrefs::GetInt(kGridTutorialStepKey, 0) <= kLastPresentTutorialStep) {
        _lockItem->SetUseClick(true);
        RedyToOpen();
        if (const auto grids = GridsManager::Instance()) SetMaterial(grids->LockCellMaterial());
    } else {
        _lockItem->gameObject().SetActive(false);
        engine::Destroy(&_lockItem->gameObject());
        _lockItem = nullptr;
        _isNewBodyItem = false;
        StoreLockState(kOpened);
    }
}

void Cell::RedyToOpen() {
    if (GetLockState() == kOpened) return;  // a reward is given once
    // Stored before the lock is told: should ReadyToOpen open it at once, kOpened must be the last
    // value written.
    StoreLockState(kReadyToOpen);
    if (_lockItem) _lockItem->ReadyToOpen();
}

void Cell::SetMaterial(const engine::Ptr<engine::Material>& material) {
    if (!_cellModel || !material) return;
    // The copy is this cell's own, so the old one goes before it is replaced, or each change would
    // leave a material behind.
    if (_materialCopy) engine::Destroy(_materialCopy);
    _materialCopy = engine::Material::Instantiate(*material);
    _cellModel->SetMaterial(_materialCopy);
}

void Cell::OnTouch() const {
    if (GetLockState() == kLocked) Services::CallOnShowHelpLockCell();
}

void Cell::RemoveLockItem() {
    if (GetLockState() == kOpened) return;
    _isNewBodyItem = false;
    // Stored before the item is created, so a second call during creation stops at the check
    // above.
    StoreLockState(kOpened);
    // The calls below may destroy the cell, so it is tested before its members are read again.
    const engine::Ptr<Cell> self(this);
    if (const auto pool = ItemsPool::Instance(); pool && _grid) {
        pool->CreateItemInCell(_lockItemType, _grid->CurrentLevel(), *this, true);
        // The lock is stored open: its reward must be in the saves as well, or a crash loses it.
        pool->Save();
    }
    if (!self) return;
    if (const auto items = _grid ? _grid->ItemsManager() : nullptr) {
        if (_present)
            items->ShowPresentScreen();
        else
            items->ShowScreen(*this);
    }
    if (const auto grids = GridsManager::Instance()) SetMaterial(grids->DefaultCellMaterial());
    if (_grid) Services::CallOnSwitchGrid(_grid->Type());
}

}  // namespace Gorvane::Merge
