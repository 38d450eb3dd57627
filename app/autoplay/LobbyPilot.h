#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/lobby/EnemyType.h"
#include "game/lobby/GridType.h"

namespace engine {
class Object;
}  // namespace engine

namespace Gorvane::Merge {
class ACell;
class BodyItem;
class Cell;
class MergeGrid;
class PlayerItemCell;
}  // namespace Gorvane::Merge

namespace gorvane::autoplay {

class Finger;

// One visit of the merge lobby as a player makes it, spending what there is to spend: upgrades the
// shown grid when its tokens are there, drags equal items onto each other (the highest pair first, the
// worn item included), buys while the price is covered and the grid has room, drags the best item of
// each body part onto its slot on the hero, goes to another grid that has something to do (a locked
// one whose tokens are there opens when shown), then taps the start button. Celebration screens are
// closed (waited for while their button does not take taps yet) and the reward offer answered by the
// seeded policy as they show. The lobby's tutorials are followed as a player follows them: a hand on
// the buy button is a purchase, a ghost flying from an item is a drag of that item where it goes, a
// framed grid switcher or present lock is pressed; while the first-run tutorial or the grids
// tutorial's overlay leads, the pilot does nothing else. A drag, purchase or upgrade the lobby refuses
// is not tried again in that visit. One action at a time, with a pause between them for the lobby's
// own animations.
class LobbyPilot {
public:
    // The lobby's start sequence (tentacles and saved items coming back) before the first action.
    static constexpr int kSettleFrames = 75;
    static constexpr int kActionGap = 20;
    // A visit that cannot stop buying, merging or equipping is a fault, not a plan: a full purse buys
    // some fifty items and merges as many.
    static constexpr int kMaxActions = 400;
    // Taps on the buy button with nothing worn that deals damage, whatever the price.
    static constexpr int kMaxHarmlessBuys = 6;
    // Times one grid is switched to in a visit.
    static constexpr int kMaxGridVisits = 2;
    // Back families worn in place of the tentacles at their top level, at their own top. Seed 1 from a
    // profile worn 8, 8, 8 with the tentacles: LVL_29 won 3 times in 12 with the tentacles, 9 with the
    // eighth rocket, none with the eighth jetpack (nor LVL_34 in 77 tries); the rest were not tried.
    static constexpr std::array<EnemyType, 1> kOverTentacles{EnemyType::Rocket};
    // Purchases ahead in a grid's sequence looked at for one that raises the hero.
    static constexpr int kLookAhead = 8;
    // Times the pilot goes over to the grid whose next item raises the hero most before buying.
    static constexpr int kMaxBuySwitches = 6;
    // Frames past a grid's scroll (and a shown locked grid's opening) before the next action.
    static constexpr int kSwitchSettleFrames = 60;
    // Frames a start tap gets to leave the lobby, and taps before it counts as broken.
    static constexpr int kStartWait = 300;
    static constexpr int kMaxStartTaps = 3;
    // Looks at a ready start button that something else covers before the visit counts as stuck.
    static constexpr int kMaxCoveredLooks = 150;
    // The buy button's object, when the lobby has a shop.
    static constexpr const char* kBuyButton = "PurchaseButton";
    // Where the tutorials' hands point for a purchase.
    static constexpr const char* kBuyAnchor = "PurchaseAnchor";
    // Looks without a hint while the first-run tutorial leads before the pilot plays on its own.
    static constexpr int kHintPatience = 30;

    explicit LobbyPilot(std::uint32_t seed) : _rng(seed) {}

    // A fresh visit.
    void Begin();
    // One frame of the visit. False with `problem` set when the lobby leaves no way to a level.
    bool Act(Finger& finger, std::string& problem);

    // The lobby's start sequence is over; the pilot acts from the next frame on.
    bool Settled() const { return _frames >= kSettleFrames; }

    // Merge and equip drags the lobby sent back, each remembered for the visit and not tried again.
    int RefusedDrags() const { return _refusedDrags; }
    int Merges() const { return _merges; }
    int Equips() const { return _equips; }
    int Buys() const { return _buys; }
    // Free items taken for a video when the coins fell short.
    int FreeBuys() const { return _freeBuys; }
    // Taps on the buy button that bought nothing.
    int RefusedBuys() const { return _refusedBuys; }
    // Actions taken in this visit, at most kMaxActions.
    int Actions() const { return _actions; }
    // Presses on level-reward locks that were ready to open.
    int LocksOpened() const { return _locksOpened; }
    // Upgrade presses that raised their grid.
    int Upgrades() const { return _upgrades; }
    // Grids shown by the pilot's own choice.
    int Switches() const { return _switches; }
    // The start button was tapped in this visit: the lobby is on its way out.
    bool Leaving() const { return _startTaps > 0; }
    // Actions a tutorial asked for: purchases, drags and presses.
    int HintsFollowed() const { return _hintsFollowed; }

private:
    // Closes the celebration screens and answers the lobby's reward offer; true when it tapped.
    bool TryDismiss();
    // The grids tutorial's framed switcher, then its present's lock; true when it tapped.
    bool TryGridsTutorial();
    // What a tutorial's hand shows: a purchase or the ghost's drag; true when it acted.
    bool TryHint(Finger& finger);
    // The first-run tutorial, or the grids tutorial's overlay, leads the visit and nothing else is done
    // meanwhile.
    bool TutorialLeads() const;
    bool TapBuy();
    bool TryUpgrade();
    // A level-reward lock of the shown grid that is ready waits for its press: pressed, its cell takes
    // the reward and is a cell again.
    bool TryOpenLock();
    bool TryBuy();
    // Coins short of the price: the button's one free item for a video, once in the visit.
    bool TryFreeBuy();
    // The open grid with room whose next purchase raises the hero's worn levels the most; the shown
    // grid on a tie.
    const Gorvane::Merge::MergeGrid* BestBuyGrid() const;
    // The worn levels the grid's next purchases bring: the first family ahead in its sequence that can
    // still raise the hero, shared out over the purchases of spent families before it; nothing when
    // those would fill the grid first.
    double PurchaseWorth(const Gorvane::Merge::MergeGrid& grid) const;
    // The worn levels one item of `family` bought in `grid` brings: more than one for an item above what
    // its slot wears, else how far it takes the slot towards its next level; nothing once the family's
    // top level is no higher than what is worn.
    double FamilyWorth(const Gorvane::Merge::MergeGrid& grid, EnemyType family) const;
    // The lowest level at which an item of `family` (with `levels` in its row) takes the place of `worn`.
    static int ReplacesAt(const Gorvane::Merge::BodyItem& worn, EnemyType family, int levels);
    // The families `grid` sells with its next `count` purchases.
    static std::vector<EnemyType> Upcoming(const Gorvane::Merge::MergeGrid& grid, int count);
    // Goes over to `grid` to buy there; true when it tapped its switcher.
    bool SwitchToBuy(const Gorvane::Merge::MergeGrid& grid);
    // Taps the switcher of `type` and waits for the scroll.
    bool TapSwitcher(Gorvane::Merge::GridType type);
    bool TryMerge(Finger& finger);
    bool TryEquip(Finger& finger);
    // Shows another grid with something left to do in it.
    bool TrySwitch();
    // Whether this visit would still act on `grid` were it shown.
    bool HasWork(const Gorvane::Merge::MergeGrid& grid) const;
    // The grid is open, has a free cell and has not refused a purchase this visit.
    bool HasRoomToBuy(const Gorvane::Merge::MergeGrid& grid) const;
    bool CanBuyIn(const Gorvane::Merge::MergeGrid& grid) const;
    bool CanUpgrade(const Gorvane::Merge::MergeGrid& grid) const;
    bool TryStart(std::string& problem);
    // One line about the visit as it leaves: what it did and where each grid stands, to trace a run by.
    void LogVisit() const;
    std::array<int, 8> Counts() const {
        return {_buys, _refusedBuys, _merges, _equips, _upgrades, _refusedDrags, _freeBuys, _locksOpened};
    }
    // A drag, the pilot's own or a hint's: remembered until its outcome is seen.
    void DragOwn(Finger& finger, const Gorvane::Merge::Cell& from, const Gorvane::Merge::BodyItem& item,
                 const engine::Object& onto, const engine::Vector3& to);
    // The last own drag left its item where it was: the pair goes on the visit's refused list. A tap on
    // the buy button that brought no item, or an upgrade that left the grid's level, is not repeated.
    void NoteOutcome();
    bool Refused(const Gorvane::Merge::BodyItem& item, const engine::Object& onto) const;

    // The best pair to merge in `grid`, the worn items included: the item and where it goes.
    struct MergeMove {
        const Gorvane::Merge::Cell* from = nullptr;
        const Gorvane::Merge::BodyItem* item = nullptr;
        const Gorvane::Merge::ACell* onto = nullptr;
    };
    MergeMove BestMerge(const Gorvane::Merge::MergeGrid& grid) const;
    // The best move of a grid item onto a body slot.
    struct EquipMove {
        const Gorvane::Merge::Cell* from = nullptr;
        const Gorvane::Merge::BodyItem* item = nullptr;
        const Gorvane::Merge::PlayerItemCell* slot = nullptr;
    };
    EquipMove BestEquip(const Gorvane::Merge::MergeGrid& grid) const;

    struct Drag {
        engine::Ptr<const Gorvane::Merge::Cell> from;
        engine::Ptr<const Gorvane::Merge::BodyItem> item;
        engine::Ptr<const engine::Object> onto;
    };

    std::mt19937 _rng;
    int _frames = 0;
    int _nextAction = 0;
    int _actions = 0;
    int _buysThisVisit = 0;
    // A tap on the buy button waiting to show: the grid and the lobby's purchase count before it.
    struct PendingBuy {
        Gorvane::Merge::GridType grid;
        int purchases;
    };
    std::optional<PendingBuy> _pendingBuy;
    // An upgrade press waiting to show: the grid and its state before it.
    struct PendingUpgrade {
        Gorvane::Merge::GridType grid;
        int state;
    };
    std::optional<PendingUpgrade> _pendingUpgrade;
    std::vector<Gorvane::Merge::GridType> _buyRefused;
    std::vector<Gorvane::Merge::GridType> _upgradeRefused;
    std::vector<Gorvane::Merge::GridType> _gridVisits;
    int _buySwitches = 0;
    bool _freeTried = false;
    int _startTaps = 0;
    // The coins and the counters as the visit began: the visit's line tells its own share.
    float _coinsAtStart = 0;
    std::array<int, 8> _countsAtStart{};
    bool _offerShown = false;
    bool _takeOffer = false;
    int _coveredLooks = 0;
    // Looks at a lobby screen whose close button does not take taps yet.
    int _screenLooks = 0;
    int _looksWithoutHint = 0;
    int _hintsFollowed = 0;
    std::optional<Drag> _pending;
    std::vector<Drag> _refused;
    int _refusedDrags = 0;
    int _merges = 0;
    int _equips = 0;
    int _buys = 0;
    int _refusedBuys = 0;
    int _freeBuys = 0;
    int _upgrades = 0;
    int _locksOpened = 0;
    int _switches = 0;
};

}  // namespace gorvane::autoplay
