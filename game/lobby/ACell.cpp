/*
 * Moves items between cells while keeping two links in step: the cell's pointer to its item and
 * the item's pointer to its cell. SetItem makes both links, RemoveItem clears them, and
 * SwitchItems builds a swap out of SetItem calls. Within one grid two items trade places directly;
 * across grids the displaced item goes to a free cell of its own grid, while a copy of its model
 * flies to that grid's switcher for show. CheckMerge and CanSwapWith only answer questions and
 * change nothing.
 */
#include "game/lobby/ACell.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/level/audio/AudioManager.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/Cell.h"
#include "game/lobby/CellIndicator.h"
#include "game/lobby/GidsSwitcher.h"
#include "game/lobby/GridProgressBar.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemIndicator.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/MergeEnumEvents.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/SwitchManager.h"
#include "game/lobby/TutorialHooks.h"
#include "game/services/Services.h"
#include "toolkit/events/LESAggregator.h"

namespace Gorvane::Merge {

namespace {

void PlaySwitch() {
    if (const auto audio = AudioManager::Instance()) audio->PlaySong(SongType::ItemSwitch);
}

// The first free cell of the grid an item belongs to; none when that grid is full or absent.
engine::Ptr<Cell> HomeCell(const BodyItem& item) {
    const engine::Ptr<GridsManager> grids = GridsManager::Instance();
    const engine::Ptr<MergeGrid> grid = grids ? grids->GetGrid(item.GetGridType()) : nullptr;
    return grid ? grid->GetEmptyCell() : nullptr;
}

}  // namespace

void ACell::Start() {
    aggregator = GetComponent<Quarn::Events::LESAggregator>();
}

void ACell::SetItem(BodyItem& bodyItem, bool remove) {
    const engine::Ptr<ACell> previous = bodyItem.GetCell();
    if (remove && previous && previous.get() != this) previous->RemoveItem();
    // An item already held here is simply replaced and its own link is left alone, so a caller
    // must have moved it elsewhere first.
    item = engine::Ptr<BodyItem>(&bodyItem);
    bodyItem.SetCell(engine::Ptr<ACell>(this));
    engine::Transform& t = bodyItem.transform();
    t.SetPosition(transform().position());
    t.SetRotation(transform().rotation());
    t.SetParent(engine::Ptr<engine::Transform>(&transform()));
    // Taken before the first outside call, so the tests below can tell whether the cell outlived
    // it. No member may be touched after such a call until that is known.
    const engine::Ptr<ACell> self(this);
    if (const auto hub = bodyItem.LESAggregator()) hub->Invoke(MergeEnumEvents::OnStandItem);
    if (!self) return;  // a reaction took the cell away
    SetIndicatorAnchor();
    Services::CallOnItemStandOnCell(self);
    if (self) TutorialHooks::Instance().OnItemStandOnCell(self);
}

void ACell::RemoveItem() {
    // An item that has moved on already names another cell; this test leaves that newer link
    // intact and only this cell's pointer is cleared.
    if (item && item->GetCell().get() == this) item->SetCell(nullptr);
    item = nullptr;
}

// Comparing addresses keeps an item from merging with itself when it is dropped on its own cell.
// Two separate items of one type match at levels 2 and 2, but not at 2 and 3.
bool ACell::CheckMerge(const BodyItem& other) const {
    const BodyItem* held = item.get();
    return held && held != &other && held->Type() == other.Type() && held->Level() == other.Level();
}

bool ACell::CanSwapWith(const BodyItem& other) const {
    const BodyItem* held = item.get();
    if (!held || held == &other) return false;
    if (held->GetGridType() == other.GetGridType()) return other.GetCell() != nullptr;
    return HomeCell(*held) != nullptr;
}

void ACell::SwitchItems(BodyItem& other) {
    // The local copy keeps naming the item the swap began with, whatever the SetItem calls do to
    // the member.
    const engine::Ptr<BodyItem> held = item;
    if (!held || held.get() == &other) return;
    if (held->GetGridType() == other.GetGridType()) {
        const engine::Ptr<ACell> otherCell = other.GetCell();
        if (!otherCell) {
            engine::Debug::LogWarning("{0}: a swap with an item that has no cell is refused",
                                      gameObject().name());
            return;
        }
        // Both calls pass false for a reason. At the second one, the other item still names
        // otherCell, which by now holds this cell's former item; releasing that cell would wipe
        // the item just placed there.
        otherCell->SetItem(*held, false);
        SetItem(other, false);
        PlaySwitch();
        return;
    }
    const engine::Ptr<Cell> home = HomeCell(*held);
    if (!home) {
        // Nowhere to send this cell's item: the drop is refused and both items stay.
        engine::Debug::LogWarning("{0}: the {1} grid has no free cell, the swap is refused",
                                  gameObject().name(), GridTypeName(held->GetGridType()));
        return;
    }
    // The flight starts before the item is moved, because it reads the model's position while the
    // item still lies in this cell.
    FlyHome(*held);
    home->SetItem(*held, false);
    // Here the flag is true: nothing has taken the other item's place, so its former cell must be
    // emptied.
    SetItem(other, true);
    PlaySwitch();
}

void ACell::FlyHome(const BodyItem& held) {
    // A copy of the model flies to the switcher of the item's grid and lights its badge there.
    const engine::Ptr<ItemModelContainer> model = held.ModelContainer();
    const engine::Ptr<GridsManager> grids = GridsManager::Instance();
    const engine::Ptr<SwitchManager> row = grids ? grids->SwitchManager() : nullptr;
    const engine::Ptr<GidsSwitcher> switcher = row ? row->GetSwitcher(held.GetGridType()) : nullptr;
    const engine::Ptr<engine::Transform> pivot = switcher ? switcher->TutorialPivot() : nullptr;
    // The flight is decoration, so a missing model, switcher or pivot just leaves it out and the
    // swap goes on.
    if (!model || !pivot) return;
    const engine::Transform& from = model->transform();
    const engine::Ptr<ItemModelContainer> copy = engine::Instantiate(model, from.position(), from.rotation());
    if (!copy) return;
    // The copy is made without a parent, so the original's world scale becomes its local scale and
    // it keeps its apparent size.
    copy->transform().SetLocalScale(from.lossyScale());
    // Switcher and copy are tested separately on arrival, so losing one doesn't prevent the step
    // that needs the other.
    copy->MoveToPoint(pivot->position(), [switcher, copy] {
        if (switcher)
            if (const auto badge = switcher->Notification()) badge->Show();
        if (copy) engine::Destroy(&copy->gameObject());
    });
}

void ACell::SetIndicatorAnchor() {
    if (!item || !_itemIndicatorAnchor) return;
    if (const auto label = item->Indicator()) label->SetAnchor(*_itemIndicatorAnchor);
}

void ACell::ShowIndicator(bool show) const {
    if (indicator) indicator->gameObject().SetActive(show);
}

}  // namespace Gorvane::Merge
