#include "app/autoplay/LobbyPilot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "app/autoplay/Finger.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/platform/Tessik.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/Cell.h"
#include "game/lobby/GidsSwitcher.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/LobbyButton.h"
#include "game/lobby/GridUpgradePanel.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/LockItem.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/lobby/MergeLobbyManager.h"
#include "game/lobby/PlayerItemCell.h"
#include "game/lobby/PlayerItemsManager.h"
#include "game/lobby/RewardPopUp.h"
#include "game/lobby/screens/MergeLevelScreen.h"
#include "game/lobby/screens/MergeManager.h"
#include "game/lobby/SwitchManager.h"
#include "game/lobby/TentaclesPurchaseButton.h"
#include "game/lobby/BodyItemsData.h"
#include "game/lobby/ItemsManager.h"
#include "game/lobby/screens/NewGridScreen.h"
#include "game/lobby/tutorials/DynamicTutorial.h"
#include "game/lobby/tutorials/GridsTutorial.h"
#include "game/lobby/tutorials/HandTutorial.h"
#include "game/lobby/tutorials/Tutorial.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"

namespace gorvane::autoplay {

namespace {
using Gorvane::Merge::ACell;
using Gorvane::Merge::BodyItem;
using Gorvane::Merge::Cell;
using Gorvane::Merge::GridType;
using Gorvane::Merge::MergeGrid;
using Gorvane::Merge::PlayerItemCell;

// An active button on an object of that name, or nothing.
engine::Ptr<engine::Button> ButtonNamed(std::string_view name) {
    struct Context {
        std::string_view name;
        engine::Ptr<engine::Button> found;
    } context{name, nullptr};
    engine::detail::VisitSceneObjects(false, &context, [](void* c, engine::GameObject& go) {
        auto& ctx = *static_cast<Context*>(c);
        if (go.name() == ctx.name) ctx.found = go.GetComponent<engine::Button>();
        return !ctx.found;
    });
    return context.found;
}

// The button at `path` under the first `Screen` of the scene, when the screen is there.
template <class Screen>
engine::Ptr<engine::Button> ScreenButton(std::string_view path) {
    const auto screen = engine::FindObjectOfType<Screen>();
    const auto at = screen ? screen->transform().Find(path) : nullptr;
    return at ? at->gameObject().template GetComponent<engine::Button>() : nullptr;
}

// The path of what a tap at the middle of `button` reaches instead.
std::string CoverOf(const engine::Button& button) {
    const auto rect = button.GetComponent<engine::RectTransform>();
    if (!rect) return "nothing it can tell";
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    const engine::Graphic* hit = engine::UiSystem::Instance().Raycast(middle);
    if (!hit) return "nothing (it is hidden)";
    std::string path;
    for (const engine::Transform* t = &hit->transform(); t; t = t->parentRaw())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return "'" + path + "'";
}

// A lock cell, or a reward offer: nothing there can be dragged. An opened lock leaves its spent lock
// object behind, so the cell's own flag tells, not the object.
bool IsClosed(const Cell& cell) {
    return cell.IsNewBodyItem() || cell.IsReward();
}

// Calls `visit(cell, item)` for every item lying in a shown, unlocked cell of any grid until it
// returns true.
template <class Visit>
bool ForEachItem(Visit visit) {
    const auto grids = Gorvane::Merge::GridsManager::Instance();
    if (!grids) return false;
    for (const auto& grid : grids->Grids()) {
        if (!grid || !grid->gameObject().activeInHierarchy()) continue;
        for (const auto& cell : grid->Cells()) {
            if (!cell || !cell->gameObject().activeInHierarchy() || IsClosed(*cell)) continue;
            if (const auto item = cell->Item(); item && visit(*cell, *item)) return true;
        }
    }
    return false;
}

// Calls `visit(cell, item)` for every item lying in an unlocked cell of `grid`.
template <class Visit>
void ForEachItemIn(const MergeGrid& grid, Visit visit) {
    for (const auto& cell : grid.Cells()) {
        if (!cell || !cell->gameObject().activeInHierarchy() || IsClosed(*cell)) continue;
        if (const auto item = cell->Item()) visit(*cell, *item);
    }
}

// The grid the lobby shows, the one its buy button and drags act on.
engine::Ptr<MergeGrid> ShownGrid() {
    const auto grids = Gorvane::Merge::GridsManager::Instance();
    return grids ? grids->GetGrid(grids->CurrentType()) : nullptr;
}

int Tokens(GridType type) {
    const auto economy = Gorvane::GameEconomy::Instance();
    const auto tokens = economy ? economy->GridTokens() : nullptr;
    return tokens ? tokens->GetBalance(type) : 0;
}

int StateOf(const MergeGrid& grid) {
    const auto state = grid.StateManager();
    return state ? state->StateIndex() : 0;
}

bool Contains(const std::vector<GridType>& list, GridType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// The cell an item lies in, among the shown ones.
const Cell* CellOf(const BodyItem& wanted) {
    const Cell* found = nullptr;
    ForEachItem([&](const Cell& cell, const BodyItem& item) {
        if (&item == &wanted) found = &cell;
        return found != nullptr;
    });
    return found;
}

// The button of a lock in `grid` that is ready and waits for its press; none.
engine::Ptr<engine::Button> ReadyLockButton(const MergeGrid& grid) {
    for (const auto& cell : grid.Cells()) {
        const auto lock = cell && cell->IsNewBodyItem() ? cell->GetLockItem() : nullptr;
        if (!lock || !lock->IsReady() || !lock->UseClick() || !lock->gameObject().activeInHierarchy()) continue;
        if (const auto button = lock->GetComponentInChildren<engine::Button>()) return button;
    }
    return nullptr;
}

// A hand a player sees: faded in and not on its way out.
bool Shown(const Gorvane::Merge::HandTutorial& hand) {
    const auto image = hand.Hand();
    return hand.isActiveAndEnabled() && !hand.IsHiding() && hand.Target() && image && image->alpha() > 0.5f;
}
}  // namespace

void LobbyPilot::Begin() {
    _frames = 0;
    _nextAction = kSettleFrames + 1;
    _actions = 0;
    _buysThisVisit = 0;
    _pendingBuy.reset();
    _pendingUpgrade.reset();
    _buyRefused.clear();
    _upgradeRefused.clear();
    _gridVisits.clear();
    _buySwitches = 0;
    _freeTried = false;
    _startTaps = 0;
    const auto economy = Gorvane::GameEconomy::Instance();
    _coinsAtStart = economy ? economy->GetBalance(ResourceType::Dna) : 0;
    _countsAtStart = Counts();
    _offerShown = false;
    _coveredLooks = 0;
    _screenLooks = 0;
    _looksWithoutHint = 0;
    _pending.reset();
    _refused.clear();
}

bool LobbyPilot::Act(Finger& finger, std::string& problem) {
    if (++_frames <= kSettleFrames || finger.Dragging()) return true;
    if (_frames < _nextAction) return true;
    _nextAction = _frames + kActionGap;
    NoteOutcome();
    // A celebration or an offer on screen covers the lobby: answered first.
    if (TryDismiss()) return true;
    if (_actions < kMaxActions) {
        ++_actions;
        if (TryGridsTutorial() || TryHint(finger)) {
            _looksWithoutHint = 0;
            ++_hintsFollowed;
            return true;
        }
        // A tutorial that shows nothing for long is not waited for.
        // A tutorial about to point is waited for: a fresh hero wears nothing yet, and starting now
        // would give up on a lobby whose hint is one fade away from the purchase.
        if (TutorialLeads() && ++_looksWithoutHint < kHintPatience) return true;
        // A ready lock is pressed once the grid's own work is done: its screen holds the lobby for a while.
        if (TryUpgrade() || TryMerge(finger) || TryBuy() || TryEquip(finger) || TryOpenLock() || TrySwitch() ||
            TryFreeBuy())
            return true;
    }
    return TryStart(problem);
}

bool LobbyPilot::TryGridsTutorial() {
    using namespace Gorvane::Merge;
    const auto tutorial = GridsTutorial::Instance();
    if (!tutorial || !tutorial->IsShow()) return false;
    const auto grids = GridsManager::Instance();
    if (!grids) return false;
    const int step = tutorial->TutorialStep();
    if (step == 1 || step == 2) {
        // The framed switcher is the one left pressable; the others are held locked meanwhile.
        const auto switches = grids->SwitchManager();
        if (!switches) return false;
        for (const auto& switcher : switches->Switchers())
            if (switcher && !switcher->IsLock() && !switcher->IsActive() && switcher->Toggle() &&
                Finger::TapAt(*switcher->Toggle()))
                return true;
        return false;
    }
    // After the new grid's screen has closed: the present's lock waits for its press. Pressed while
    // the screen is still up, the screen's closing would hold the lobby again with no lock left.
    if (step != 3) return false;
    for (const auto& grid : grids->Grids()) {
        if (!grid || !grid->UseTutorial() || !grid->gameObject().activeInHierarchy()) continue;
        for (const auto& cell : grid->Cells()) {
            const auto lock = cell ? cell->GetLockItem() : nullptr;
            if (!lock || !lock->IsReady() || !lock->UseClick()) continue;
            const auto button = lock->GetComponentInChildren<engine::Button>();
            if (button && Finger::Press(*button)) return true;
        }
    }
    return false;
}

bool LobbyPilot::TryHint(Finger& finger) {
    using namespace Gorvane::Merge;
    const auto lobby = engine::FindObjectOfType<MergeLobbyManager>();
    const auto follow = [&](const AItemTutorial& tutorial, bool merged) {
        const auto hand = tutorial.Hand();
        if (!tutorial.isActiveAndEnabled() || !hand || !Shown(*hand)) return false;
        if (hand->Target()->gameObject().name() == kBuyAnchor) return TapBuy();
        const auto item = tutorial.CurrentItem();
        if (!tutorial.Ghost() || hand->Target().get() != tutorial.Ghost().transform() || !item) return false;
        const Cell* from = CellOf(*item);
        if (!from) return false;
        // The ghost flies onto the other item for a merge, else onto the item's body slot.
        if (const auto target = tutorial.TargetItem(); target && !merged) {
            const Cell* to = CellOf(*target);
            if (!to || to == from || Refused(*item, *to)) return false;
            DragOwn(finger, *from, *item, *to, to->transform().position());
            ++_merges;
            return true;
        }
        if (!lobby) return false;
        for (const auto& slot : lobby->PlayerItems())
            if (slot && slot->Type() == item->GetPlayerItemType() &&
                (slot->EquippedItem() ? slot->CheckSwitch(*item) : slot->CheckItem(*item)) &&
                !Refused(*item, *slot)) {
                DragOwn(finger, *from, *item, *slot, slot->transform().position());
                ++_equips;
                return true;
            }
        return false;
    };
    if (const auto tutorial = Tutorial::Instance(); tutorial && follow(*tutorial, tutorial->MergeCompleted()))
        return true;
    const auto hints = engine::FindObjectOfType<DynamicTutorial>();
    return hints && follow(*hints, false);
}

bool LobbyPilot::TutorialLeads() const {
    const auto tutorial = Gorvane::Merge::Tutorial::Instance();
    if (tutorial && tutorial->gameObject().activeInHierarchy() && !tutorial->Completed()) return true;
    // The grids tutorial's overlay leads too: a grid shown away from it would leave its present's lock
    // waiting where no one sees it.
    const auto grids = Gorvane::Merge::GridsTutorial::Instance();
    return grids && grids->IsShow();
}

bool LobbyPilot::TapBuy() {
    const auto buy = ButtonNamed(kBuyButton);
    const auto shown = ShownGrid();
    const auto economy = Gorvane::GameEconomy::Instance();
    if (!buy || !shown || !economy) return false;
    const PendingBuy before{shown->Type(), economy->PurchaseCount()};
    if (!Finger::Tap(*buy)) return false;
    _pendingBuy = before;
    ++_buysThisVisit;
    ++_buys;
    return true;
}

bool LobbyPilot::TryDismiss() {
    using namespace Gorvane::Merge;
    // The reward offer: taken or declined by the seeded policy, once per showing.
    const auto reward = ScreenButton<RewardPopUp>("Content/Panel/Reward");
    const auto close = ScreenButton<RewardPopUp>("Content/Panel/Close");
    const bool offered = close && close->gameObject().activeInHierarchy();
    if (offered && !_offerShown) _takeOffer = std::bernoulli_distribution(0.5)(_rng);
    _offerShown = offered;
    if (offered) {
        // A taken offer that stays open (the video failed) is closed the next time.
        if (_takeOffer && reward && Finger::Tap(*reward)) {
            _takeOffer = false;
            return true;
        }
        if (Finger::Tap(*close)) return true;
    }
    for (const auto& button : {ScreenButton<MergeManager>("Screen/Close"),
                               ScreenButton<MergeLevelScreen>("Screen/Close"),
                               ScreenButton<NewGridScreen>("Content/Close")}) {
        if (!button || !button->gameObject().activeInHierarchy()) continue;
        if (Finger::Tap(*button)) return true;
        // The screen is up but its button does not take taps yet: the lobby under it is held, so
        // nothing is done until it closes (a drag now would be sent back and never tried again).
        if (++_screenLooks < kMaxCoveredLooks) return true;
    }
    return false;
}

bool LobbyPilot::TryBuy() {
    const auto items = engine::FindObjectOfType<Gorvane::Merge::PlayerItemsManager>();
    // Nothing to fight with: a player taps the buy button until something is worn, whatever the price
    // (the button offers a free item for a video when the coins are short).
    if (items && items->DamageValue() <= 0) return _buysThisVisit < kMaxHarmlessBuys && TapBuy();
    const auto shown = ShownGrid();
    if (!shown) return false;
    // The coins go where they raise the hero most: a higher grid's items, a family that is worn. Where
    // no purchase raises it any more, the coins stay.
    const MergeGrid* best = BestBuyGrid();
    if (!best) return false;
    if (best != shown.get() && CanBuyIn(*best) && SwitchToBuy(*best)) return true;
    return (best == shown.get() || PurchaseWorth(*shown) > 0) && CanBuyIn(*shown) && TapBuy();
}

bool LobbyPilot::TryFreeBuy() {
    const auto button = engine::FindObjectOfType<Gorvane::Merge::TentaclesPurchaseButton>();
    const auto shown = ShownGrid();
    if (_freeTried || !button || !shown || !HasRoomToBuy(*shown)) return false;
    if (button->CurrentLook() != Gorvane::Merge::TentaclesPurchaseButton::Look::Free) return false;
    const MergeGrid* best = BestBuyGrid();
    if (!best) return false;
    if (best != shown.get() && SwitchToBuy(*best)) return true;
    if (best != shown.get() && PurchaseWorth(*shown) <= 0) return false;
    _freeTried = true;
    if (!TapBuy()) return false;
    ++_freeBuys;
    // The item comes when the video has played.
    _nextAction = _frames + static_cast<int>(std::ceil(Tessik::adDuration() * 60)) + kActionGap;
    return true;
}

const MergeGrid* LobbyPilot::BestBuyGrid() const {
    const auto grids = Gorvane::Merge::GridsManager::Instance();
    const auto shown = ShownGrid();
    if (!grids) return nullptr;
    const MergeGrid* best = nullptr;
    double bestWorth = 0;
    const auto consider = [&](const MergeGrid& grid) {
        if (!HasRoomToBuy(grid)) return;
        const double worth = PurchaseWorth(grid);
        if (worth <= 0) return;
        // Another grid has to be clearly better to be worth the scroll over.
        if (!best || worth > bestWorth * 1.25 + 1e-6) {
            best = &grid;
            bestWorth = worth;
        }
    };
    if (shown) consider(*shown);
    for (const auto& grid : grids->Grids())
        if (grid && grid != shown) consider(*grid);
    return best;
}

double LobbyPilot::FamilyWorth(const MergeGrid& grid, EnemyType family) const {
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    const auto table = pool ? pool->GetBodyItemsData() : nullptr;
    const auto lobby = engine::FindObjectOfType<Gorvane::Merge::MergeLobbyManager>();
    if (!table || !lobby) return 0;
    const auto* first = table->Level(family, 0);
    if (!first || !first->Item) return 0;
    const int levels = table->LevelCount(family);
    const int made = std::min(std::max(grid.CurrentLevel(), 0), levels - 1);
    // The slot's worn level, and what the family already holds counted in its lowest items: the
    // family passes the worn item once it holds twice the worn item's worth.
    int worn = -1;
    int target = 0;  // the level an item of the family is put on at
    double held = 0;
    for (const auto& slot : lobby->PlayerItems())
        if (const auto item = slot && slot->Type() == first->Item->GetPlayerItemType() ? slot->EquippedItem() : nullptr) {
            worn = item->Level();
            target = ReplacesAt(*item, family, levels);
            if (item->Type() == family) held += std::ldexp(1.0, item->Level());
        }
    if (target >= levels) return 0;  // nothing of this family would take the place of what is worn
    ForEachItemIn(grid, [&](const Cell& cell, const BodyItem& item) {
        if (!cell.IsReward() && item.Type() == family) held += std::ldexp(1.0, item.Level());
    });
    // An item at the target level is put on at once; a lower one counts towards it.
    const double need = std::ldexp(1.0, target) - held;
    const double unit = std::ldexp(1.0, made);
    return std::max(made >= target ? static_cast<double>(made - worn) : 0.0, need <= unit ? 1.0 : unit / need);
}

int LobbyPilot::ReplacesAt(const BodyItem& worn, EnemyType family, int levels) {
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    // The tentacles shoot and reach for people: at their top level a hero that gives them up fights
    // worse than its levels say, so only the back family that beat them in play takes their place, and
    // only at its own top level.
    if (worn.Type() != EnemyType::None || family == EnemyType::None || !pool || pool->CheckNextItem(worn))
        return worn.Level() + 1;
    if (std::find(kOverTentacles.begin(), kOverTentacles.end(), family) == kOverTentacles.end()) return levels;
    return std::max(levels - 1, worn.Level() + 1);
}

std::vector<EnemyType> LobbyPilot::Upcoming(const MergeGrid& grid, int count) {
    std::vector<EnemyType> out;
    const auto items = grid.ItemsManager();
    if (!items || items->MergeLevels().empty() || count <= 0) return out;
    const auto& levels = items->MergeLevels();
    const int last = static_cast<int>(levels.size()) - 1;
    int level = std::clamp(items->CurrentLevel(), 0, last);
    int index = std::max(items->GetPurchasesCount(), 0);
    // The sequence runs through the current list, then the next levels; the last list repeats.
    for (int guard = 0; static_cast<int>(out.size()) < count && guard < count + 64; ++guard) {
        const auto& list = levels[static_cast<std::size_t>(level)].ItemsSequnce;
        if (index < static_cast<int>(list.size())) {
            out.push_back(list[static_cast<std::size_t>(index++)]);
            continue;
        }
        index = 0;
        level = std::min(level + 1, last);
    }
    return out;
}

double LobbyPilot::PurchaseWorth(const MergeGrid& grid) const {
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    const auto table = pool ? pool->GetBodyItemsData() : nullptr;
    if (!table) return 0;
    int free = 0;
    for (const auto& cell : grid.Cells())
        free += cell && cell->gameObject().activeInHierarchy() && !IsClosed(*cell) && !cell->Item();
    std::vector<std::pair<EnemyType, int>> held;
    ForEachItemIn(grid, [&](const Cell&, const BodyItem& item) { held.emplace_back(item.Type(), item.Level()); });
    // Families that can no longer raise the hero are paid for only on the way to one that can, and only
    // while each purchase still finds a cell (one that pairs gives its cell back as it merges up).
    int spent = 0;
    for (const EnemyType family : Upcoming(grid, kLookAhead)) {
        if (free <= 0) return 0;
        if (const double worth = FamilyWorth(grid, family); worth > 0) return worth / (spent + 1);
        ++spent;
        --free;
        const int levels = table->LevelCount(family);
        int level = std::min(std::max(grid.CurrentLevel(), 0), levels - 1);
        for (auto pair = std::find(held.begin(), held.end(), std::pair{family, level});
             pair != held.end() && level + 1 < levels; pair = std::find(held.begin(), held.end(), std::pair{family, level})) {
            held.erase(pair);
            ++free;
            ++level;
        }
        held.emplace_back(family, level);
    }
    return 0;
}

bool LobbyPilot::SwitchToBuy(const MergeGrid& grid) {
    if (_buySwitches >= kMaxBuySwitches || !TapSwitcher(grid.Type())) return false;
    ++_buySwitches;
    return true;
}

bool LobbyPilot::TapSwitcher(GridType type) {
    const auto grids = Gorvane::Merge::GridsManager::Instance();
    const auto switches = grids ? grids->SwitchManager() : nullptr;
    if (!switches) return false;
    for (const auto& switcher : switches->Switchers()) {
        if (!switcher || switcher->Type() != type || switcher->IsActive() || switcher->IsLock() || !switcher->Toggle())
            continue;
        if (!Finger::TapAt(*switcher->Toggle())) return false;
        ++_switches;
        // The grids scroll over, and a locked grid whose price is there opens a moment after it shows.
        _nextAction = _frames + static_cast<int>(grids->SwitchDuration() * 60) + kSwitchSettleFrames;
        return true;
    }
    return false;
}

bool LobbyPilot::HasRoomToBuy(const MergeGrid& grid) const {
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    return pool && grid.CurrentLevel() >= 0 && !Contains(_buyRefused, grid.Type()) &&
           pool->CheckEmptyCell(grid.Type());
}

bool LobbyPilot::CanBuyIn(const MergeGrid& grid) const {
    const auto economy = Gorvane::GameEconomy::Instance();
    return economy && HasRoomToBuy(grid) && economy->CheckDNABalance(economy->GetCurrentCost());
}

bool LobbyPilot::CanUpgrade(const MergeGrid& grid) const {
    const auto state = grid.StateManager();
    return state && state->StateIndex() > 0 && !Contains(_upgradeRefused, grid.Type()) &&
           Tokens(grid.Type()) >= state->UpgradeCost();
}

bool LobbyPilot::TryOpenLock() {
    const auto shown = ShownGrid();
    const auto button = shown ? ReadyLockButton(*shown) : nullptr;
    if (!button || !Finger::Press(*button)) return false;
    ++_locksOpened;
    return true;
}

bool LobbyPilot::TryUpgrade() {
    const auto shown = ShownGrid();
    if (!shown || !CanUpgrade(*shown)) return false;
    const auto panel = shown->StateManager()->UpgradePanel();
    // The button shows once the panel's bar has filled.
    const auto button = panel ? panel->GetComponentInChildren<engine::Button>(true) : nullptr;
    const PendingUpgrade before{shown->Type(), StateOf(*shown)};
    if (!button || !Finger::Press(*button)) return false;
    _pendingUpgrade = before;
    return true;
}

LobbyPilot::MergeMove LobbyPilot::BestMerge(const MergeGrid& grid) const {
    MergeMove best;
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    const auto lobby = engine::FindObjectOfType<Gorvane::Merge::MergeLobbyManager>();
    if (!pool) return best;
    const auto consider = [&](const Cell& from, const BodyItem& item, const ACell& onto) {
        if (&onto == &from || !onto.CheckMerge(item) || !pool->CheckNextItem(item) || Refused(item, onto)) return;
        // A pair with a worn item goes first of its level: the result is worn at once.
        const bool better = !best.item || item.Level() > best.item->Level() ||
                            (item.Level() == best.item->Level() && onto.IsBodySlot() && !best.onto->IsBodySlot());
        if (better) best = {&from, &item, &onto};
    };
    ForEachItemIn(grid, [&](const Cell& from, const BodyItem& item) {
        ForEachItemIn(grid, [&](const Cell& to, const BodyItem&) { consider(from, item, to); });
        if (lobby)
            for (const auto& slot : lobby->PlayerItems())
                if (slot) consider(from, item, *slot);
    });
    return best;
}

LobbyPilot::EquipMove LobbyPilot::BestEquip(const MergeGrid& grid) const {
    EquipMove best;
    const auto lobby = engine::FindObjectOfType<Gorvane::Merge::MergeLobbyManager>();
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    if (!lobby || !pool || !pool->GetBodyItemsData()) return best;
    for (const auto& slot : lobby->PlayerItems()) {
        if (!slot) continue;
        const auto worn = slot->EquippedItem();
        ForEachItemIn(grid, [&](const Cell& from, const BodyItem& item) {
            if (slot->Type() != item.GetPlayerItemType()) return;
            if (worn && item.Level() < ReplacesAt(*worn, item.Type(), pool->GetBodyItemsData()->LevelCount(item.Type())))
                return;
            if (best.item && best.item->Level() >= item.Level()) return;
            if (!(worn ? slot->CheckSwitch(item) : slot->CheckItem(item)) || Refused(item, *slot)) return;
            best = {&from, &item, slot.get()};
        });
    }
    return best;
}

bool LobbyPilot::TryMerge(Finger& finger) {
    const auto shown = ShownGrid();
    if (!shown) return false;
    const MergeMove move = BestMerge(*shown);
    if (!move.item) return false;
    DragOwn(finger, *move.from, *move.item, *move.onto, move.onto->transform().position());
    ++_merges;
    return true;
}

bool LobbyPilot::TryEquip(Finger& finger) {
    const auto shown = ShownGrid();
    if (!shown) return false;
    const EquipMove move = BestEquip(*shown);
    if (!move.item) return false;
    DragOwn(finger, *move.from, *move.item, *move.slot, move.slot->transform().position());
    ++_equips;
    return true;
}

bool LobbyPilot::HasWork(const MergeGrid& grid) const {
    if (StateOf(grid) == 0) return grid.UnlockGridCost() > 0 && Tokens(grid.Type()) >= grid.UnlockGridCost();
    return CanUpgrade(grid) || ReadyLockButton(grid) || BestMerge(grid).item ||
           (CanBuyIn(grid) && PurchaseWorth(grid) > 0) || BestEquip(grid).item;
}

bool LobbyPilot::TrySwitch() {
    const auto grids = Gorvane::Merge::GridsManager::Instance();
    const auto switches = grids ? grids->SwitchManager() : nullptr;
    if (!switches) return false;
    for (const auto& switcher : switches->Switchers()) {
        if (!switcher || switcher->IsActive() || switcher->IsLock() || !switcher->Toggle()) continue;
        const auto grid = grids->GetGrid(switcher->Type());
        if (!grid || grid == ShownGrid() || !HasWork(*grid)) continue;
        if (std::count(_gridVisits.begin(), _gridVisits.end(), grid->Type()) >= kMaxGridVisits) continue;
        if (!TapSwitcher(grid->Type())) continue;
        _gridVisits.push_back(grid->Type());
        return true;
    }
    return false;
}

void LobbyPilot::DragOwn(Finger& finger, const Cell& from, const BodyItem& item, const engine::Object& onto,
                         const engine::Vector3& to) {
    finger.BeginDrag(from.transform().position(), to);
    _pending = Drag{from, item, onto};
}

void LobbyPilot::NoteOutcome() {
    const auto grids = Gorvane::Merge::GridsManager::Instance();
    if (const auto buy = std::exchange(_pendingBuy, std::nullopt)) {
        // The item flies into its cell for a while; the purchase itself is counted at once.
        const auto economy = Gorvane::GameEconomy::Instance();
        if (!economy || economy->PurchaseCount() <= buy->purchases) {
            _buyRefused.push_back(buy->grid);
            ++_refusedBuys;
        }
    }
    if (const auto upgrade = std::exchange(_pendingUpgrade, std::nullopt)) {
        const auto grid = grids ? grids->GetGrid(upgrade->grid) : nullptr;
        if (grid && StateOf(*grid) > upgrade->state)
            ++_upgrades;
        else
            _upgradeRefused.push_back(upgrade->grid);
    }
    if (!_pending) return;
    const Drag drag = *std::exchange(_pending, std::nullopt);
    // Taken, merged or swapped, the item has left its cell; one still lying there was sent back.
    if (!drag.from || !drag.item || drag.from->Item() != drag.item) return;
    _refused.push_back(drag);
    ++_refusedDrags;
}

bool LobbyPilot::Refused(const BodyItem& item, const engine::Object& onto) const {
    for (const Drag& drag : _refused)
        if (drag.item.get() == &item && drag.onto.get() == &onto) return true;
    return false;
}

bool LobbyPilot::TryStart(std::string& problem) {
    const auto start = engine::FindObjectOfType<Gorvane::Merge::LobbyButton>();
    if (!start || !start->IsReady()) return true;  // still restoring the grids
    const auto items = engine::FindObjectOfType<Gorvane::Merge::PlayerItemsManager>();
    if (items && items->DamageValue() <= 0) {
        problem = "the lobby leaves no way to a level: nothing worn deals damage and nothing can be bought";
        return false;
    }
    if (_startTaps >= kMaxStartTaps) {
        problem = "the lobby's start button does not start the level";
        return false;
    }
    const auto button = start->GetComponent<engine::Button>();
    if (!button || !Finger::Tap(*button)) {
        // Not shown yet, or something lies over it: what, when it stays so.
        if (button && ++_coveredLooks >= kMaxCoveredLooks) {
            problem = "the lobby's start button stays out of reach, under " + CoverOf(*button);
            return false;
        }
        return true;
    }
    if (_startTaps++ == 0) LogVisit();
    _nextAction = _frames + kStartWait;
    return true;
}

void LobbyPilot::LogVisit() const {
    const auto economy = Gorvane::GameEconomy::Instance();
    const auto grids = Gorvane::Merge::GridsManager::Instance();
    const auto lobby = engine::FindObjectOfType<Gorvane::Merge::MergeLobbyManager>();
    if (!economy || !grids) return;
    std::array<int, 8> n = Counts();
    for (std::size_t i = 0; i < n.size(); ++i) n[i] -= _countsAtStart[i];
    std::string line = fmt::format("autoplay: lobby: coins {:.0f} -> {:.0f}, price {:.0f}, bought {} (refused {}), "
                                   "merged {}, equipped {}, upgraded {}, refused drags {}, free {}, locks opened {};",
                                   _coinsAtStart, economy->GetBalance(ResourceType::Dna), economy->GetCurrentCost(),
                                   n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
    // Per grid: level (L0 locked), tokens against the next price, items in it and the highest one.
    for (const auto& grid : grids->Grids()) {
        if (!grid) continue;
        const auto state = grid->StateManager();
        int items = 0;
        int top = 0;
        for (const auto& cell : grid->Cells())
            if (const auto item = cell ? cell->Item() : nullptr) {
                ++items;
                top = std::max(top, item->Level() + 1);
            }
        const int price = !state ? 0 : state->StateIndex() == 0 ? grid->UnlockGridCost() : state->UpgradeCost();
        line += fmt::format(" {} L{} tokens {}/{} items {}/{} top {};", Gorvane::Merge::GridTypeName(grid->Type()),
                            StateOf(*grid), Tokens(grid->Type()), price, items, grid->Cells().size(), top);
    }
    line += " worn";
    if (lobby)
        for (const auto& slot : lobby->PlayerItems())
            if (const auto worn = slot ? slot->EquippedItem() : nullptr)
                line += fmt::format(" {} {}", EnemyTypeName(worn->Type()), worn->Level() + 1);
    engine::Debug::Log("{}", line);
}

}  // namespace gorvane::autoplay
