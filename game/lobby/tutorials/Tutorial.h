#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/lobby/PlayerItemType.h"
#include "game/lobby/tutorials/AItemTutorial.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Merge {

class ACell;
class Cell;
class MergeGrid;
class MergeLobbyManager;
class ItemsPool;

// The lobby's first-run tutorial, over the first two visits. First visit: the hand points at the buy
// button, the bought item's ghost flies to a body slot, then the hand points at the start button.
// Second visit: more purchases, at the third purchase overall two items merge, the merged item goes to
// a slot, and the start button again. Stored "MergeTutorial" says where it stands; above 3 it is over.
class Tutorial : public AItemTutorial {
public:
    static constexpr const char* kStateKey = "MergeTutorial";
    static constexpr const char* kBuyCountKey = "TutorBuyCount";
    static constexpr int kOffState = 5;
    static constexpr int kCompletedState = 6;
    static constexpr int kSecondVisitBuyCount = 4;
    static constexpr float kSlotDemoDelay = 0.5f;
    static constexpr float kSlotDemoSeconds = 2;
    static constexpr float kSlotDemoFadeDelay = 0.05f;
    static constexpr float kMergeDemoSeconds = 1;

    static engine::Ptr<Tutorial> Instance() { return _instance; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A paid purchase: first the count, then the next step.
    void UpdateBuyedCount();
    void SecondTutorialState();
    // An item was put on `cell`, or a dragged item went back to it.
    void OnItemStandOnCell(const engine::Ptr<ACell>& cell);
    void OnMerge(bool playerCell);
    // The hinted purchase cannot be paid: the hint gives way to the start button for this visit.
    void OnCannotPay();

    int TutorState() const { return _tutorState; }
    int BuyCount() const { return _buyCount; }
    bool Completed() const { return _completed; }
    bool MergeCompleted() const { return _mergeCompleted; }
    bool SecondStep() const { return _secondStep; }

    template <class V>
    void Fields(V& v) {
        v("_mergeLobby", _mergeLobby);
        v("_itemsPool", _itemsPool);
        v("_alphaItemMaterial", _alphaItemMaterial);
        v("_hand", _hand);
        v("_purchaseButtonAnchor", _purchaseButtonAnchor);
        v("_startButtonAnchor", _startButtonAnchor);
        v("_anchor", _anchor);
        v("_canvas", _canvas);
    }

private:
    static int Stored(const char* key);
    static void Store(const char* key, int value);
    void FillHooks();

    void BuyHint();
    // The hand on the buy button and the start button away; the state is left as it is.
    void PointAtBuyButton();
    void HandToBuyButton();
    void StartFightState();
    void SlotDemo();
    void MergeDemo();
    void RestartSlotDemo();
    void RestartMergeDemo();
    void OnTakeItem(PlayerItemType slot);
    void ShowStartFight(bool shown);
    engine::Ptr<MergeGrid> MonsterGrid() const;
    engine::Ptr<engine::Transform> AnchorOf(const engine::Ptr<engine::GameObject>& anchor) const;

    static inline engine::Ptr<Tutorial> _instance;

    engine::Ptr<MergeLobbyManager> _mergeLobby;
    engine::Ptr<ItemsPool> _itemsPool;
    engine::Ptr<engine::GameObject> _purchaseButtonAnchor;
    engine::Ptr<engine::GameObject> _startButtonAnchor;
    engine::Ptr<engine::GameObject> _anchor;
    int _tutorState = 0;
    std::vector<engine::Ptr<Cell>> _cells;
    int _buyCount = 0;
    bool _mergeCompleted = false;
    bool _secondStep = false;
    bool _completed = false;
    bool _fastMerge = false;
};

}  // namespace Gorvane::Merge
