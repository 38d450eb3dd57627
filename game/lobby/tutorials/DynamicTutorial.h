#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/lobby/GridType.h"
#include "game/lobby/PlayerItemType.h"
#include "game/lobby/tutorials/AItemTutorial.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Merge {

class ACell;
class Cell;
class MergeGrid;
class PlayerItemCell;

// Hints beyond the first-run tutorial: the ghost of an item whose body slot was never filled jumps to
// that slot, and the lobby counts the visits since the last purchase and the last merge. Each hint runs
// at most once a visit; switching grids pauses it, and enough switching keeps the hints away.
class DynamicTutorial : public AItemTutorial {
public:
    static constexpr const char* kVisitsWithoutPurchasesKey = "VisitsWithoutPurchases";
    static constexpr const char* kVisitsWithoutMergeKey = "VisitsWithoutMerge";
    static constexpr float kSetItemDelay = 0.5f;
    static constexpr float kSetItemSeconds = 2;
    static constexpr float kSetItemFadeDelay = 0.05f;
    static constexpr float kMergeSeconds = 1;
    static constexpr float kIdleMargin = 0.5f;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The visit hints: after the idle time, a merge or a purchase hint when the visits call for one.
    // Nothing in the lobby starts them.
    void StartVisitHints();

    int CurrentVisitsWithoutPurchases() const { return _currentVisitsWithoutPurchases; }
    int CurrentVisitsWithoutMerge() const { return _currentVisitsWithoutMerge; }
    int GridSwitchCount() const { return _gridSwitchCount; }
    bool ShowsSetItem() const { return _showSetItem; }
    bool ShowsMergeItems() const { return _showMergeItems; }
    bool ShowsPurchasesItem() const { return _showPurchasesItem; }
    bool IsTutor() const { return _isTutor; }
    engine::Ptr<engine::Transform> TargetAnchor() const { return _targetAnchor; }

    template <class V>
    void Fields(V& v) {
        v("_visitsWithoutPurchases", _visitsWithoutPurchases);
        v("_visitsWithoutMerge", _visitsWithoutMerge);
        v("_playerIdleTime", _playerIdleTime);
        v("_mergeGrid", _mergeGrid);
        v("_playerItemCells", _playerItemCells);
        v("_purchaseButtonAnchor", _purchaseButtonAnchor);
        v("_hand", _hand);
        v("_alphaItemMaterial", _alphaItemMaterial);
        v("_canvas", _canvas);
    }

private:
    void OnPurchase();
    void OnMerged();
    void OnFirstShowItem(engine::Ptr<BodyItem> item);
    void OnSwitchGrid(GridType type);
    void OnItemStandOnCell(engine::Ptr<ACell> cell);
    void OnTakeItem(PlayerItemType slot);
    void TutorPause();
    void Listen(bool listen);
    void SetItemDemo();
    void MergeItemsDemo();
    engine::Routine VisitHints();
    void ShowMergeHint();
    void ShowPurchaseHint();

    int _visitsWithoutPurchases = 2;
    int _visitsWithoutMerge = 2;
    float _playerIdleTime = 2;
    engine::Ptr<MergeGrid> _mergeGrid;
    std::vector<engine::Ptr<PlayerItemCell>> _playerItemCells;
    engine::Ptr<engine::GameObject> _purchaseButtonAnchor;
    int _currentVisitsWithoutPurchases = 0;
    int _currentVisitsWithoutMerge = 0;
    std::vector<engine::Ptr<Cell>> _mergeCells;
    bool _showSetItem = false;
    bool _showPurchasesItem = false;
    bool _showMergeItems = false;
    engine::Ptr<engine::Transform> _targetAnchor;
    int _gridSwitchCount = 0;
    bool _isTutor = false;
    bool _listening = false;
    bool _countersRead = false;
};

}  // namespace Gorvane::Merge
