/*
 * Runs one offer from hand-over to its end. WaitShow stores the template and arms _ready; SetItem,
 * called directly or by the merge screen event, uses that flag up and starts Place, which puts a
 * copy in the cell and sets _isLaunch. From then on Update counts down and OnClick opens the
 * pop-up. EndOffer clears the cell, whether the time ran out or OnCompleted is about to create the
 * real item there.
 */
#include "game/lobby/RewardItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/level/audio/AudioManager.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/Cell.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/RewardPopUp.h"
#include "game/services/Services.h"
#include "game/ui/NoAds.h"

namespace Gorvane::Merge {

namespace {
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}
}  // namespace

void RewardItem::OnEnable() {
    Services::OnShowMergeScreen += engine::Delegate<void(bool)>(this, &RewardItem::SetItem);
}

void RewardItem::OnDisable() {
    Services::OnShowMergeScreen -= engine::Delegate<void(bool)>(this, &RewardItem::SetItem);
}

void RewardItem::OnDestroy() {
    if (_button && _listening)
        _button->onClick().RemoveListener(engine::Delegate<void()>(this, &RewardItem::OnClick));
}

engine::Ptr<ItemsPool> RewardItem::Pool() const {
    return _itemsPool ? _itemsPool : ItemsPool::Instance();
}

// Both parts are rounded down and negative input counts as zero: 90 gives "01:30", 75.9 gives
// "01:15".
std::string RewardItem::TimeText(float seconds) {
    const float s = std::max(seconds, 0.0f);
    return TwoDigits(static_cast<int>(std::floor(s / 60))) + ":" +
           TwoDigits(static_cast<int>(std::floor(std::fmod(s, 60.0f))));
}

void RewardItem::WaitShow(const engine::Ptr<BodyItem>& item) {
    // The cell lets go of the old copy before DropCopy destroys it, and only if it still holds
    // that copy; another item there is left alone.
    if (_usingItem && _cell && _cell->Item() == _usingItem) _cell->RemoveItem();
    DropCopy();
    // This is the template, not the copy in the cell. It outlives DropCopy, so OnCompleted can
    // still read its type and level.
    _bodyItem = item;
    _ready = true;
}

void RewardItem::SetItem(bool screenShown) {
    _screenShown = screenShown;
    if (screenShown || !_ready) return;
    // Cleared before the coroutine starts, so further screen events during the placing delay don't
    // start a second Place.
    _ready = false;
    StartCoroutine(Place());
}

engine::Routine RewardItem::Place() {
    co_await engine::WaitForSeconds(kPlaceDelay);
    // The cell may have been filled meanwhile: the offer moves to another free one, or is dropped.
    if (_cell && (_cell->Item() || _cell->IsNewBodyItem() || _cell->IsReward())) {
        const auto grid = _cell->Grid();
        _cell = grid ? grid->GetLastEmptyCell() : nullptr;
    }
    if (!_cell || !_bodyItem) {
        engine::Debug::LogWarning("{0}: no free cell for the offer; it is dropped", gameObject().name());
        co_return;
    }
    // _listening keeps a later placement from adding the same listener twice.
    if (_button && !_listening) {
        _button->onClick().AddListener(engine::Delegate<void()>(this, &RewardItem::OnClick));
        _listening = true;
    }
    if (_content) _content->SetActive(true);
    _usingItem = engine::Instantiate(_bodyItem, _itemAnchor);
    if (!_usingItem) co_return;
    if (_content) {
        engine::Transform& content = _content->transform();
        content.SetPosition(_cell->transform().position());
        content.SetParent(engine::Ptr<engine::Transform>(&_cell->transform()));
    }
    _cell->SetItem(*_usingItem, true);
    // Parented after the cell has taken the copy, so it ends up under the content, which now sits
    // in the cell.
    if (_content) _usingItem->SetParent(engine::Ptr<engine::Transform>(&_content->transform()));
    _cell->SetIsReward(true);
    // Set only once the copy is in its cell; until then Update doesn't count and a tap does
    // nothing.
    _isLaunch = true;
    if (_timerText) _timerText->SetText(TimeText(_timer));
}

void RewardItem::Update() {
    if (!_isLaunch || _screenShown) return;
    if (_timer > 0) {
        _timer -= engine::Time::deltaTime();
        if (_timerText) _timerText->SetText(TimeText(_timer));
    }
    // Tested after the subtraction, so the offer ends in the same frame the time runs out.
    if (_timer <= 0) EndOffer();
}

void RewardItem::EndOffer() {
    const engine::Ptr<Cell> cell = _cell;
    if (cell) {
        cell->SetIsReward(false);
        // Compared while _usingItem is still set, so this has to come before DropCopy, which nulls
        // it.
        if (cell->Item() == _usingItem) cell->RemoveItem();
    }
    if (_content) {
        _content->SetActive(false);
        // The content comes back under this object, so it no longer hangs on a cell that other
        // items will use.
        _content->transform().SetParent(engine::Ptr<engine::Transform>(&transform()));
    }
    DropCopy();
    _isLaunch = false;
    _ready = false;
    _cell = nullptr;
}

void RewardItem::DropCopy() {
    // The offered copy is not kept: it is no item of the player's. Its label goes with it.
    if (!_usingItem) return;
    _usingItem->SetIndicatorParent(engine::Ptr<engine::Transform>(&_usingItem->transform()));
    engine::Destroy(&_usingItem->gameObject());
    _usingItem = nullptr;
}

void RewardItem::OnClick() {
    if (!_isLaunch) return;
    const engine::Ptr<RewardPopUp> popUp = _popUp ? _popUp : engine::FindObjectOfType<RewardPopUp>();
    if (popUp)
        popUp->Show(*this);
    else
        engine::Debug::LogWarning("{0}: no reward pop-up in the scene", gameObject().name());
}

void RewardItem::OnCompleted(bool completed) {
    if (!completed) {
        if (noAds) noAds->Show();
        return;
    }
    // The cell is copied first because EndOffer nulls _cell.
    const engine::Ptr<Cell> cell = _cell;
    const engine::Ptr<BodyItem> offered = _bodyItem;
    if (!cell || !offered || !_isLaunch) {
        engine::Debug::LogWarning("{0}: the offer has ended; the video gives nothing", gameObject().name());
        return;
    }
    // The offer ends before the real item is made, so CreateItemInCell gets a cell without the
    // copy and without the reward mark.
    EndOffer();
    if (const auto audio = AudioManager::Instance()) audio->PlaySong(SongType::ItemBuy);
    if (const auto pool = Pool()) {
        pool->CreateItemInCell(offered->Type(), offered->Level(), *cell, false);
        pool->Save();  // the video was watched for it: it is kept at once
    }
}

}  // namespace Gorvane::Merge
