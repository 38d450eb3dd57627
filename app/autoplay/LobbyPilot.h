#pragma once
#include <cstdint>
#include <random>
#include <string>

namespace gorvane::autoplay {

class Finger;

// One visit of the merge lobby as a player makes it: buys a few items when the lobby sells them, drags
// equal items onto each other to merge them, drags the best item of each body part onto its slot on
// the hero, then taps the start button. Celebration screens are closed and the reward offer answered
// by the seeded policy as they show. One action at a time, with a pause between them for the
// lobby's own animations.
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

    explicit LobbyPilot(std::uint32_t seed) : _rng(seed) {}

    // A fresh visit: the seeded policy picks how many items to buy.
    void Begin();
    // One frame of the visit. False with `problem` set when the lobby leaves no way to a level.
    bool Act(Finger& finger, std::string& problem);

    // The lobby's start sequence is over; the pilot acts from the next frame on.
    bool Settled() const { return _frames >= kSettleFrames; }

    int Merges() const { return _merges; }
    int Equips() const { return _equips; }
    int Buys() const { return _buys; }

private:
    // Closes the celebration screens and answers the lobby's reward offer; true when it tapped.
    bool TryDismiss();
    bool TryBuy();
    bool TryMerge(Finger& finger);
    bool TryEquip(Finger& finger);
    bool TryStart(std::string& problem);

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
    int _merges = 0;
    int _equips = 0;
    int _buys = 0;
};

}  // namespace gorvane::autoplay
