#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Object;
}  // namespace engine

namespace Gorvane::Merge {
class BodyItem;
class Cell;
}  // namespace Gorvane::Merge

namespace gorvane::autoplay {

class Finger;

// One visit of the merge lobby as a player makes it: buys a few items when the lobby sells them, drags
// equal items onto each other to merge them, drags the best item of each body part onto its slot on
// the hero, then taps the start button. Celebration screens are closed and the reward offer answered
// by the seeded policy as they show. The lobby's tutorials are followed as a player follows them: a
// hand on the buy button is a purchase, a ghost flying from an item is a drag of that item where it
// goes, a framed grid switcher or present lock is pressed; while the first-run tutorial leads, the
// pilot does nothing else. A drag the lobby sends back is not tried again in that visit. One action at
// a time, with a pause between them for the lobby's own animations.
class LobbyPilot {
public:
    // The lobby's start sequence (tentacles and saved items coming back) before the first action.
    static constexpr int kSettleFrames = 75;
    static constexpr int kActionGap = 20;
    // A visit that cannot stop merging or equipping is a fault, not a plan.
    static constexpr int kMaxActions = 60;
    static constexpr int kMaxBuys = 3;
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

    // A fresh visit: the seeded policy picks how many items to buy.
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
    // Actions a tutorial asked for: purchases, drags and presses.
    int HintsFollowed() const { return _hintsFollowed; }

private:
    // Closes the celebration screens and answers the lobby's reward offer; true when it tapped.
    bool TryDismiss();
    // The grids tutorial's framed switcher, then its present's lock; true when it tapped.
    bool TryGridsTutorial();
    // What a tutorial's hand shows: a purchase or the ghost's drag; true when it acted.
    bool TryHint(Finger& finger);
    // The first-run tutorial leads the visit and nothing else is done meanwhile.
    bool TutorialLeads() const;
    bool TapBuy();
    bool TryBuy();
    bool TryMerge(Finger& finger);
    bool TryEquip(Finger& finger);
    bool TryStart(std::string& problem);
    // A drag, the pilot's own or a hint's: remembered until its outcome is seen.
    void DragOwn(Finger& finger, const Gorvane::Merge::Cell& from, const Gorvane::Merge::BodyItem& item,
                 const engine::Object& onto, const engine::Vector3& to);
    // The last own drag left its item where it was: the pair goes on the visit's refused list.
    void NoteOutcome();
    bool Refused(const Gorvane::Merge::BodyItem& item, const engine::Object& onto) const;

    struct Drag {
        engine::Ptr<const Gorvane::Merge::Cell> from;
        engine::Ptr<const Gorvane::Merge::BodyItem> item;
        engine::Ptr<const engine::Object> onto;
    };

    std::mt19937 _rng;
    int _frames = 0;
    int _nextAction = 0;
    int _actions = 0;
    int _buysWanted = 0;
    int _buysThisVisit = 0;
    int _startTaps = 0;
    bool _offerShown = false;
    bool _takeOffer = false;
    int _coveredLooks = 0;
    int _looksWithoutHint = 0;
    int _hintsFollowed = 0;
    std::optional<Drag> _pending;
    std::vector<Drag> _refused;
    int _refusedDrags = 0;
    int _merges = 0;
    int _equips = 0;
    int _buys = 0;
};

}  // namespace gorvane::autoplay
