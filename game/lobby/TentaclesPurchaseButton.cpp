/*
 * Sells body items for the grid on show, for coins or for a watched video, and keeps the button's
 * look in step with what the player can afford. Both ways of buying go through MakeNextItem, then
 * tell the economy, then call UpdateCost and OnPurchased. The free-offer count lives both in
 * _purchaseFreeCount and in the player prefs; UpdateVisibleCost reloads the field from the prefs,
 * so a change must reach the prefs before the next refresh. Service events drive the rest: they
 * block the button, change the grid shown or report an unlock.
 */
#include "game/lobby/TentaclesPurchaseButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/common/ValueParser.h"
#include "game/level/audio/AudioManager.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemsManager.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/SwitcherData.h"
#include "game/lobby/TutorialHooks.h"
#include "game/services/GameEconomy.h"
#include "game/services/Services.h"
#include "game/ui/AdPlacements.h"
#include "game/ui/NoAds.h"
#include "game/ui/PublisherSdk.h"
#include "toolkit/animation/CoroutineAnimation.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESEventEnums.h"

namespace Gorvane::Merge {

namespace {

// Stored int created with 0 at its first read.
int ReadCreated(const char* key) {
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    return engine::PlayerPrefs::GetInt(key, 0);
}

void PlayBuy() {
    if (const auto audio = AudioManager::Instance()) audio->PlaySong(SongType::ItemBuy);
}

}  // namespace

void TentaclesPurchaseButton::OnEnable() {
    _isTap = false;  // a guard cut short by a deactivation would block the button for good
    Services::OnBlockButton += engine::Delegate<void(bool)>(this, &TentaclesPurchaseButton::OnBlock);
    Services::OnSwitchGrid += engine::Delegate<void(GridType)>(this, &TentaclesPurchaseButton::OnSwitchGrid);
    Services::OnDisableMergeButtons +=
        engine::Delegate<void(bool)>(this, &TentaclesPurchaseButton::DisableButton);
    Services::OnGridUnlock += engine::Delegate<void(GridType)>(this, &TentaclesPurchaseButton::OnGridUnlock);
}

void TentaclesPurchaseButton::OnDisable() {
    Services::OnBlockButton -= engine::Delegate<void(bool)>(this, &TentaclesPurchaseButton::OnBlock);
    Services::OnSwitchGrid -= engine::Delegate<void(GridType)>(this, &TentaclesPurchaseButton::OnSwitchGrid);
    Services::OnDisableMergeButtons -=
        engine::Delegate<void(bool)>(this, &TentaclesPurchaseButton::DisableButton);
    Services::OnGridUnlock -= engine::Delegate<void(GridType)>(this, &TentaclesPurchaseButton::OnGridUnlock);
}

void TentaclesPurchaseButton::Start() {
    _gameEconomy = GameEconomy::Instance();
    // The economy is initialised before its first price is read below, and the price is known
    // before the look is chosen from it.
    if (_gameEconomy) _gameEconomy->Init(0, 0, 0);
    _currentCostIndex = ReadCreated(kCurrentItemCostKey);
    _purchaseFreeCount = ReadCreated(kRewardPurchaseCountKey);
    _currentCost = _gameEconomy ? _gameEconomy->GetCurrentCost() : 0;
    UpdateVisibleCost();
    if (_button)
        _button->onClick().AddListener(
            engine::Delegate<void()>(this, &TentaclesPurchaseButton::PurchaseItem));
}

engine::Ptr<GridsManager> TentaclesPurchaseButton::Grids() const {
    return _gridsManager ? _gridsManager : GridsManager::Instance();
}

engine::Ptr<ItemsPool> TentaclesPurchaseButton::Pool() const {
    // A pool bound through the fields wins over the shared instance.
    return _itemsPool ? _itemsPool : ItemsPool::Instance();
}

int TentaclesPurchaseButton::ReadRewardPurchaseCount() const {
    return ReadCreated(kRewardPurchaseCountKey);
}

void TentaclesPurchaseButton::DisableButton(bool disable) {
    if (_button) _button->SetInteractable(!disable);
}

// --- looks ----------------------------------------------------------------------------------------

void TentaclesPurchaseButton::UpdateVisibleCost() {
    // A price of 0 shows the free caption; another price is formatted and followed by the sprite
    // tag.
    if (_costText)
        _costText->SetText(_currentCost != 0 ? ValueParser::Parse(_currentCost, false) + kPriceSprite
                                             : kFreeText);
    _purchaseFreeCount = ReadRewardPurchaseCount();
    // Three outcomes: the price is covered, the tutorial is leading, or the delayed check decides
    // between the free offer and the lock. Until that check ends the previous look stays on.
    if (_gameEconomy && _gameEconomy->CheckDNABalance(_currentCost))
        ApplyLook(Look::Ready);
    else if (TutorialHooks::Instance().ScriptedTutorialActive())
        ApplyLook(Look::Locked);  // no free offer while the first-visit tutorial leads
    else
        CheckFreeReward();
}

void TentaclesPurchaseButton::CheckFreeReward() {
    StartCoroutine(FreeCheck());
}

engine::Routine TentaclesPurchaseButton::FreeCheck() {
    // The count is tested after the wait, not before. PurchaseItem refreshes the look through
    // UpdateCost while the old count is still stored and resets it right afterwards; the wait lets
    // this check see the 0 and offer the free item again.
    co_await engine::WaitForSeconds(kFreeCheckSeconds);
    if (_purchaseFreeCount != 0) {
        ApplyLook(Look::Locked);
        co_return;
    }
    UI::PublisherSdk::TrackRewardedOffer(UI::AdPlacements::kFreeBodyItem);
    ApplyLook(Look::Free);
}

// Sets the state of each part for every look, so looks can follow one another in any order. Ready
// and Free share the default sprites and the running dice; Free also hides the price and shows the
// free image.
void TentaclesPurchaseButton::ApplyLook(Look look) {
    _look = look;
    const bool locked = look == Look::Locked;
    if (_buttonImage) _buttonImage->SetSprite(locked ? _lockButton : _defaultButton);
    if (_backBarImage) _backBarImage->SetSprite(locked ? _lockBack : _defaultBack);
    if (_costText) {
        _costText->gameObject().SetActive(look != Look::Free);
        _costText->SetColor(locked ? _lockColor : engine::Color::White());
    }
    if (_levelText) _levelText->SetColor(locked ? _lockLevelColor : _defaulLevelColor);
    if (_free) _free->gameObject().SetActive(look == Look::Free);
    if (locked) {
        if (_diceAnimation) _diceAnimation->Stop();
    } else {
        PlayDice();
    }
}

void TentaclesPurchaseButton::PlayDice() const {
    // Looks are applied again on each refresh, so an animation already running is left alone
    // instead of being restarted.
    if (_diceAnimation && !_diceAnimation->IsPlaying()) _diceAnimation->Play(1);
}

void TentaclesPurchaseButton::OnSwitchGrid(GridType type) {
    if (!_gridsData) {
        _gridsManager = GridsManager::Instance();
        _gridsData = _gridsManager ? _gridsManager->GridsData() : nullptr;
    }
    const auto grids = Grids();
    const engine::Ptr<MergeGrid> grid = grids ? grids->GetGrid(type) : nullptr;
    // A missing grid and a negative level both count as locked. Levels start at 0 inside and at 1
    // on screen: level 0 reads "LEVEL: 1", level -1 gives the locked caption.
    if (!grid || grid->CurrentLevel() < 0) {
        if (_levelText) _levelText->SetText("");
        ApplyLook(Look::Locked);
        if (_costText) _costText->SetText(kLockedText);
    } else {
        // Also replaces a "LOCKED" caption left in the price text by the grid shown before.
        UpdateVisibleCost();
        if (_levelText) _levelText->SetText("LEVEL: " + std::to_string(grid->CurrentLevel() + 1));
    }
    if (!_gridsData) return;
    for (const auto& entry : _gridsData->Data()) {
        if (entry.Type != type) continue;
        if (_pattern) _pattern->SetSprite(entry.PurchaseButtonPattern);
        if (_dice) _dice->SetSprite(entry.PurchaseButtonDice);
    }
}

void TentaclesPurchaseButton::OnGridUnlock(GridType type) {
    // The grid on show was just bought: its "LOCKED" caption would otherwise stay until the next switch.
    const auto grids = Grids();
    if (grids && grids->CurrentType() == type) OnSwitchGrid(type);
}

// --- buying ---------------------------------------------------------------------------------------

void TentaclesPurchaseButton::PurchaseItem() {
    // Presses are dropped while a screen blocks the button, during the tap guard after a purchase,
    // when _upgrade is set, or before Start has found the economy.
    if (_showScreen || _isTap || _upgrade || !_gameEconomy) return;
    const auto grids = Grids();
    const auto pool = Pool();
    if (!grids || !pool) return;
    // Too few coins turn the press into a request for the free item, except during the scripted
    // tutorial, which is told about the failed payment instead.
    if (!_gameEconomy->CheckDNABalance(_currentCost)) {
        _purchaseFreeCount = ReadRewardPurchaseCount();
        if (!TutorialHooks::Instance().ScriptedTutorialActive())
            RewardPurchaese();
        else
            TutorialHooks::Instance().OnCannotPay();
        return;
    }
    if (!pool->CheckEmptyCell(grids->CurrentType())) return;
    // Coins are spent and the sequence moves on only for an item that was made.
    if (!MakeNextItem(grids->CurrentType())) return;
    // The order matters: the old price is spent first, then the economy records the purchase, and
    // UpdateCost then replaces _currentCost with the next price.
    _gameEconomy->SpendDNA(_currentCost);
    _gameEconomy->OnPurchase();
    UpdateCost();
    _purchaseFreeCount = 0;
    // A paid purchase reopens the free offer, so the count is reset in the prefs as well as in the
    // field.
    engine::PlayerPrefs::SetInt(kRewardPurchaseCountKey, 0);
    // The tutorial callbacks may destroy this button; the pointer tells whether it is still there
    // before a coroutine is started on it.
    const engine::Ptr<TentaclesPurchaseButton> self(this);
    TutorialHooks::Instance().OnPaidPurchase();
    if (self) OnPurchased();
}

bool TentaclesPurchaseButton::MakeNextItem(GridType type) {
    const auto grids = Grids();
    const auto pool = Pool();
    const engine::Ptr<MergeGrid> grid = grids ? grids->GetGrid(type) : nullptr;
    const auto items = grid ? grid->ItemsManager() : nullptr;
    // The next family is only peeked at here. The sequence advances after CreateItem succeeds, so
    // a failed attempt leaves the same family next in line.
    const std::optional<EnemyType> family = items ? items->PeekNextItemType() : std::nullopt;
    if (!family || !pool) {
        engine::Debug::LogWarning("TentaclesPurchaseButton: the {0} grid has nothing to sell",
                                  GridTypeName(type));
        return false;
    }
    if (!pool->CreateItem(*family, grid->CurrentLevel(), type)) return false;
    items->UpdateNextItem();
    if (_aggregator) _aggregator->Invoke(Quarn::Generated::Enums::MergeUI::OnPurchaseItem);
    PlayBuy();
    return true;
}

void TentaclesPurchaseButton::OnPurchased() {
    StartCoroutine(TapGuard());
    Services::CallOnMergeItemPurchase();
}

void TentaclesPurchaseButton::RewardPurchaese() {
    const auto grids = Grids();
    const auto pool = Pool();
    // Nothing is offered without room for the item, or once a free item was taken since the last
    // paid purchase.
    if (!grids || !pool || !pool->CheckEmptyCell(grids->CurrentType()) || _purchaseFreeCount != 0) return;
    const engine::Ptr<TentaclesPurchaseButton> self(this);
    const GridType type = grids->CurrentType();
    // The grid is fixed when the video is requested, so the item goes there even if another grid
    // is on show when the result arrives. The callback holds a checked pointer because the button
    // may be gone by then.
    UI::PublisherSdk::ShowRewarded(*this, UI::AdPlacements::kFreeBodyItem, [self, type](bool watched) {
        if (self) self->OnRewarded(type, watched);
    });
}

void TentaclesPurchaseButton::OnRewarded(GridType type, bool watched) {
    if (!watched) {
        if (_noAds) _noAds->Show();
        return;
    }
    // The grid may have filled up while the video played: the free item stays on offer then.
    const auto pool = Pool();
    // These failures return before the count and the price change, so the offer is not used up.
    if (!pool || !pool->CheckEmptyCell(type) || !MakeNextItem(type)) {
        engine::Debug::LogWarning("TentaclesPurchaseButton: no free cell in the {0} grid for the free item",
                                  GridTypeName(type));
        return;
    }
    ++_purchaseFreeCount;
    if (_gameEconomy) _gameEconomy->OnPurchase();
    // Stored before UpdateCost, whose refresh reads the count back from the prefs. The other way
    // round, the count would fall from 1 to 0 and the free item would be offered again.
    engine::PlayerPrefs::SetInt(kRewardPurchaseCountKey, _purchaseFreeCount);
    UpdateCost();
    OnPurchased();
}

// Expects the economy to have recorded the purchase already, as both callers do, so that the price
// it reads is the one for the next item.
void TentaclesPurchaseButton::UpdateCost() {
    ++_currentCostIndex;
    engine::PlayerPrefs::SetInt(kCurrentItemCostKey, _currentCostIndex);
    _currentCost = _gameEconomy ? _gameEconomy->GetCurrentCost() : 0;
    engine::PlayerPrefs::SetFloat(kNextItemCostKey, _currentCost);
    UpdateVisibleCost();
}

engine::Routine TentaclesPurchaseButton::TapGuard() {
    // Blocks PurchaseItem for 0.2 s, so a quick double tap does not buy two items.
    _isTap = true;
    co_await engine::WaitForSeconds(kTapGuardSeconds);
    _isTap = false;
}

}  // namespace Gorvane::Merge
