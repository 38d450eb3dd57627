#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Merge {

class ACell;

// Where the shop reaches the lobby's tutorials. The tutorials live in their own folder and fill these
// in when they wake (and empty them when they go); with nothing filled in, the shop runs as it does
// once every tutorial is over.
class TutorialHooks {
public:
    // The first-visit tutorial.
    struct Scripted {
        std::function<bool()> isActive;             // present and its object active
        std::function<void()> updateBuyedCount;     // after a paid purchase, first...
        std::function<void()> secondTutorialState;  // ...then this
        std::function<void(const engine::Ptr<ACell>&)> onItemStandOnCell;
        std::function<void(bool)> onMerge;  // whether the merge was made on a body slot
        std::function<void()> cannotPay;    // the hinted purchase was tapped without the coins for it
    };
    // The grids tutorial.
    struct Grids {
        std::function<bool()> isReady;  // present and started
        std::function<void()> showTutorial;
        std::function<void(const engine::Vector3&)> setSwitcherPosition;
        std::function<void()> hide;
        std::function<void()> continueTutor;
        std::function<void(const engine::Vector3&)> setCellPosition;
    };

    static TutorialHooks& Instance();

    Scripted scripted;
    Grids grids;

    bool ScriptedTutorialActive() const;
    // A paid purchase, told to the first-visit tutorial while it runs.
    void OnPaidPurchase() const;
    // An item was put on a cell (or went back to it), told while the first-visit tutorial runs.
    void OnItemStandOnCell(const engine::Ptr<ACell>& cell) const;
    void OnMerge(bool playerCell) const;
    // The hinted purchase was tapped without the coins for it.
    void OnCannotPay() const;
    bool GridsTutorialReady() const;
    // The grids tutorial starts and frames a switcher.
    void ShowGridsTutorial(const engine::Vector3& switcherPivot) const;
    void HideGridsTutorial() const;
    void ContinueGridsTutorial() const;
    // A grid that teaches unlocking was unlocked: the tutorial frames its first cell.
    void FrameGridsTutorialCell(const engine::Vector3& cellPosition) const;
    void Clear();
};

}  // namespace Gorvane::Merge
