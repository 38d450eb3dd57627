#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/lobby/GridType.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Quarn::Animation {
class CoroutineAnimation;
}
namespace Quarn::Events {
class LESAggregator;
}

namespace Gorvane {
class GameEconomy;
}
namespace Gorvane::UI {
class NoAds;
}

namespace Gorvane::Merge {

class GridsManager;
class ItemsPool;
class SwitcherData;

// The lobby's buy button: each press buys one body item for the grid that is shown, the family from
// that grid's purchase sequence, at the economy's rising price. When the player cannot pay it offers
// one free item for a rewarded video, then stays locked until the next paid purchase. It shows the
// shown grid's level, or "LOCKED", in that grid's colours.
class TentaclesPurchaseButton : public engine::Behaviour {
public:
    static constexpr const char* kCurrentItemCostKey = "CurrentItemCost";
    static constexpr const char* kNextItemCostKey = "NextItemCost";
    static constexpr const char* kRewardPurchaseCountKey = "RewardPuchaseCount";
    static constexpr const char* kFreeText = "FREE";
    static constexpr const char* kLockedText = "LOCKED";
    static constexpr const char* kPriceSprite = " <SPRITE=0>";
    static constexpr float kTapGuardSeconds = 0.2f;
    static constexpr float kFreeCheckSeconds = 0.1f;

    enum class Look { Ready, Locked, Free };

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnBlock(bool block) { _showScreen = block; }
    void DisableButton(bool disable);
    void OnSwitchGrid(GridType type);
    void OnGridUnlock(GridType type);
    // The button's press.
    void PurchaseItem();
    // The free-offer check a bound control may start.
    void CheckFreeReward();
    void UpdateVisibleCost();
    void UpdateCost();
    void LockState() { ApplyLook(Look::Locked); }
    void RewardPurchaese();

    Look CurrentLook() const { return _look; }
    float CurrentCost() const { return _currentCost; }
    int PurchaseFreeCount() const { return _purchaseFreeCount; }
    bool IsTap() const { return _isTap; }

    template <class V>
    void Fields(V& v) {
        v("_aggregator", _aggregator);
        v("_costText", _costText);
        v("_itemsPool", _itemsPool);
        v("_levelText", _levelText);
        v("_dice", _dice);
        v("_button", _button);
        v("_buttonImage", _buttonImage);
        v("_backBarImage", _backBarImage);
        v("_pattern", _pattern);
        v("_defaultBack", _defaultBack);
        v("_defaultButton", _defaultButton);
        v("_defaulLevelColor", _defaulLevelColor);
        v("_lockBack", _lockBack);
        v("_lockButton", _lockButton);
        v("_lockColor", _lockColor);
        v("_lockLevelColor", _lockLevelColor);
        v("_free", _free);
        v("_noAds", _noAds);
        v("_diceAnimation", _diceAnimation);
        v("_upgrade", _upgrade);
    }

private:
    void ApplyLook(Look look);
    void PlayDice() const;
    // Makes the next item of the grid's sequence; false when nothing could be made.
    bool MakeNextItem(GridType type);
    void OnPurchased();
    void OnRewarded(GridType type, bool watched);
    engine::Routine FreeCheck();
    engine::Routine TapGuard();
    int ReadRewardPurchaseCount() const;
    engine::Ptr<GridsManager> Grids() const;
    engine::Ptr<ItemsPool> Pool() const;

    engine::Ptr<Quarn::Events::LESAggregator> _aggregator;
    engine::Ptr<engine::Text> _costText;
    engine::Ptr<ItemsPool> _itemsPool;
    engine::Ptr<engine::Text> _levelText;
    engine::Ptr<engine::Image> _dice;
    engine::Ptr<engine::Button> _button;
    int _currentCostIndex = 0;
    float _currentCost = 0;
    engine::Ptr<engine::Image> _buttonImage;
    engine::Ptr<engine::Image> _backBarImage;
    engine::Ptr<engine::Image> _pattern;
    engine::Ptr<engine::Sprite> _defaultBack;
    engine::Ptr<engine::Sprite> _defaultButton;
    engine::Color _defaulLevelColor = engine::Color::White();
    engine::Ptr<engine::Sprite> _lockBack;
    engine::Ptr<engine::Sprite> _lockButton;
    engine::Color _lockColor = engine::Color::White();
    engine::Color _lockLevelColor = engine::Color::White();
    engine::Ptr<engine::Image> _free;
    engine::Ptr<UI::NoAds> _noAds;
    engine::Ptr<Quarn::Animation::CoroutineAnimation> _diceAnimation;
    bool _showScreen = false;
    bool _isTap = false;
    bool _upgrade = false;
    int _purchaseFreeCount = 0;
    engine::Ptr<GameEconomy> _gameEconomy;
    engine::Ptr<SwitcherData> _gridsData;
    engine::Ptr<GridsManager> _gridsManager;
    Look _look = Look::Ready;
};

}  // namespace Gorvane::Merge
