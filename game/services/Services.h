/*
 * Pairs each event with a static call that hands its arguments, unchanged and in the same order,
 * to that event's Invoke. The hub itself holds no game state and makes no decisions: it does not
 * link one event to another, check values or remember what was last sent, so any order between
 * related events is up to the code that raises them. Most payload classes are only declared here,
 * which is enough to pass a Ptr around; code that looks inside one needs the owner's header.
 */
#pragma once
// The gameplay event hub: process-wide events between the hero, the enemies, the lobby, the level and
// the UI. Subscribers add their handler when enabled and remove it when disabled; each event is raised
// through its own call, which does nothing without handlers. Scene loads do not clear it.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/lobby/EnemyType.h"
#include "game/lobby/GridType.h"
#include "game/services/ServicesForward.h"

// A new event takes two edits that must agree: the Event with its argument types, and the call
// that forwards them. The numbers at the ends of the declarations count from 0 to 53, and the
// calls below follow the same sequence, which makes a missing partner easy to spot.
class Services {
public:
    // There is no instance to create or own. The events belong to the process, so objects of two
    // different scenes share the same handler lists, and a handler that is not removed stays
    // listed after its scene is gone.
    Services() = delete;

    // static inline gives the whole program one event object although many source files include
    // this header; no separate definition in a .cpp file is needed.
    static inline engine::Event<engine::Vector3> OnChangeCameraAngle;                              // 0
    // Number payloads convert silently at the call: CallOnUpdatePlayerPower(2.9f) compiles and
    // delivers 2. Pass the type the event declares, above all where int and float events stand
    // side by side.
    static inline engine::Event<int> OnUpdatePlayerPower;                                          // 1
    static inline engine::Event<bool> OnXRayActivate;                                              // 2
    static inline engine::Event<bool> OnDoctorDetection;                                           // 3
    // This event and the next both carry a bare int index, so the compiler cannot tell a mix-up of
    // the two; only the name of the call decides which handlers run.
    static inline engine::Event<int> OnUpgradeTentacles;                                           // 4
    static inline engine::Event<int> OnChangeTentaclesIndex;                                       // 5
    static inline engine::Event<float> OnUpgradePlayerHealth;                                      // 6
    static inline engine::Event<> OnUpgradePlayer;                                                 // 7
    static inline engine::Event<> OnSetHeroStartPoint;                                             // 8
    static inline engine::Event<int> OnSetPet;                                                     // 9
    static inline engine::Event<engine::Vector3> OnUseAbility;                                     // 10
    // The coin travels as a Ptr to a class that is only declared here. A handler that reads the
    // coin must include its full definition.
    static inline engine::Event<engine::Ptr<Gorvane::Coin>> OnGettingCoin;                         // 11
    static inline engine::Event<int> OnSelectSkin;                                                 // 12
    static inline engine::Event<> OnCreateTentacles;                                               // 13
    static inline engine::Event<float> OnSetCurrentIdleAnimation;                                  // 14
    static inline engine::Event<float> OnSetCurrentRunAnimation;                                   // 15
    static inline engine::Event<bool> OnApllyTentaclesSkin;                                        // 16
    // Death and rebirth are separate events without a payload. A subscriber that needs to know the
    // present state has to keep it itself from the two, as the hub cannot be asked for it.
    static inline engine::Event<> OnPlayerDead;                                                    // 17
    static inline engine::Event<> OnPlayerReborn;                                                  // 18
    // Carries no amount. A handler that needs a number has to get it elsewhere;
    // OnPlayerChangeDamageValue is a different event and is not raised along with this one.
    static inline engine::Event<> OnTakeDamage;                                                    // 19
    static inline engine::Event<> OnPlayerDamageUpgrade;                                           // 20
    static inline engine::Event<bool> OnAttackEnemy;                                               // 21
    static inline engine::Event<bool> OnCloseExitDoor;                                             // 22
    static inline engine::Event<engine::Ptr<Gorvane::Unit::Characters::Enemy>> OnShowTarget;       // 23
    // The enumeration is declared with a fixed 32-bit base, which makes it complete enough to pass
    // by value. Naming one of its enumerators still needs the owner's header.
    static inline engine::Event<Gorvane::Merge::PlayerItemType> OnTakeItem;                        // 24
    // Independent of OnItemStandOnCell: raising one does not raise the other. A handler that must
    // know the cell belongs on the second event, since this one tells only that something
    // happened.
    static inline engine::Event<> OnItemStand;                                                     // 25
    static inline engine::Event<engine::Ptr<Gorvane::Merge::ACell>> OnItemStandOnCell;             // 26
    static inline engine::Event<int> OnPlayerChangeDamageValue;                                    // 27
    // The flags of this hub do not share one polarity. Here the argument is called show, while
    // OnBlockButton and OnBlockMovement take block and OnMergeDisable takes disable, so true turns
    // something on in one event and off in another.
    static inline engine::Event<bool> OnShowStartButton;                                           // 28
    static inline engine::Event<> OnItemBuyed;                                                     // 29
    // Three events speak of merging: this one, OnCreateNewItemAfterMerge and OnMergeItemsMerged.
    // Each has its own handler list, and only the second carries the item. Code that moves a
    // handler from one to another must check which calls are really raised at that point.
    static inline engine::Event<> OnItemMerge;                                                     // 30
    static inline engine::Event<engine::Ptr<Gorvane::Merge::BodyItem>> OnCreateNewItemAfterMerge;  // 31
    static inline engine::Event<bool> OnShowMergeScreen;                                           // 32
    static inline engine::Event<> OnScreenAnimationComplete;                                       // 33
    static inline engine::Event<bool> OnBlockButton;                                               // 34
    static inline engine::Event<> OnSaveMergeLobby;                                                // 35
    static inline engine::Event<> OnMergeItemPurchase;                                             // 36
    static inline engine::Event<> OnMergeItemsMerged;                                              // 37
    static inline engine::Event<engine::Ptr<Gorvane::Merge::BodyItem>> OnFirstShowItem;            // 38
    // The widest payload of the hub. Handlers must accept the cell, the enemy type and the level
    // in exactly this order. EnemyType has its own header included above, so its enumerators can
    // be used without another include.
    static inline engine::Event<engine::Ptr<Gorvane::Merge::Cell>, EnemyType, int> OnRewardItem;   // 39
    // OnFly and OnFlyTemp have the same signature but separate lists; a subscriber that wants both
    // kinds has to add its handler to both.
    static inline engine::Event<bool> OnFly;                                                       // 40
    static inline engine::Event<bool> OnFlyTemp;                                                   // 41
    // The grid comes first and the level second. GridType is the same type that GridTokens uses as
    // the key of its balances, so a handler can pass it straight to GetBalance.
    static inline engine::Event<Gorvane::Merge::GridType, int> OnUpradeGrid;                       // 42
    static inline engine::Event<engine::Ptr<Gorvane::Unit::MainHero::RocketMissleLauncher>>
        OnCreateMissle;  // 43
    // The payload is the launcher, as in the event before it, even though the parameter of the
    // matching call is named missle.
    static inline engine::Event<engine::Ptr<Gorvane::Unit::MainHero::ScytheLauncher>>
        OnCreateScytheMissle;                                                                       // 44
    static inline engine::Event<Gorvane::Merge::GridType> OnCreateReservItem;                       // 45
    static inline engine::Event<engine::Ptr<Gorvane::Unit::MainHero::MinigunSpell>> OnMinigunInit;  // 46
    // Another enumeration that is only declared here with its 32-bit base; the call forwards the
    // value without checking that it names a known enumerator.
    static inline engine::Event<Gorvane::Unit::MainHero::MinigunAttack> OnActionHand;               // 47
    static inline engine::Event<Gorvane::Merge::GridType> OnSwitchGrid;                             // 48
    // Separate from OnDisableMergeButtons, which has the same bool signature. Sending true to one
    // and later false to the other leaves the first without its closing signal.
    static inline engine::Event<bool> OnMergeDisable;                                               // 49
    static inline engine::Event<bool> OnDisableMergeButtons;                                        // 50
    static inline engine::Event<> OnShowHelpLockCell;                                               // 51
    static inline engine::Event<Gorvane::Merge::GridType> OnGridUnlock;                             // 52
    static inline engine::Event<bool> OnBlockMovement;                                              // 53

    // From here on each call is a plain forward and returns nothing, so the raiser learns neither
    // whether a handler was there nor what it did.
    static void CallOnChangeCameraAngle(engine::Vector3 rotation) { OnChangeCameraAngle.Invoke(rotation); }
    static void CallOnUpdatePlayerPower(int value) { OnUpdatePlayerPower.Invoke(value); }
    static void CallOnXRayActivate(bool value) { OnXRayActivate.Invoke(value); }
    static void CallOnDoctorDetection(bool res) { OnDoctorDetection.Invoke(res); }
    static void CallOnUpgradeTentacles(int index) { OnUpgradeTentacles.Invoke(index); }
    static void CallOnChangeTentaclesIndex(int index) { OnChangeTentaclesIndex.Invoke(index); }
    static void CallOnUpgradePlayerHealth(float value) { OnUpgradePlayerHealth.Invoke(value); }
    static void CallOnUpgradePlayer() { OnUpgradePlayer.Invoke(); }
    static void CallOnSetHeroStartPoint() { OnSetHeroStartPoint.Invoke(); }
    static void CallOnSetPet(int petIndex) { OnSetPet.Invoke(petIndex); }
    static void CallOnUseAbility(engine::Vector3 point) { OnUseAbility.Invoke(point); }
    static void CallOnGettingCoin(engine::Ptr<Gorvane::Coin> coin) { OnGettingCoin.Invoke(coin); }
    static void CallOnSelectSkin(int index) { OnSelectSkin.Invoke(index); }
    static void CallOnCreateTentacles() { OnCreateTentacles.Invoke(); }
    static void CallOnSetCurrentIdleAnimation(float value) { OnSetCurrentIdleAnimation.Invoke(value); }
    static void CallOnSetCurrentRunAnimation(float value) { OnSetCurrentRunAnimation.Invoke(value); }
    static void CallOnApllyTentaclesSkin(bool result) { OnApllyTentaclesSkin.Invoke(result); }
    static void CallOnPlayerDead() { OnPlayerDead.Invoke(); }
    static void CallOnPlayerReborn() { OnPlayerReborn.Invoke(); }
    static void CallOnTakeDamage() { OnTakeDamage.Invoke(); }
    static void CallOnPlayerDamageUpgrade() { OnPlayerDamageUpgrade.Invoke(); }
    static void CallOnAttackEnemy(bool res) { OnAttackEnemy.Invoke(res); }
    static void CallOnCloseExitDoor(bool value) { OnCloseExitDoor.Invoke(value); }
    // The Ptr is passed on as it comes, with no test for empty, so handlers have to test it before
    // they use the enemy.
    static void CallOnShowTarget(engine::Ptr<Gorvane::Unit::Characters::Enemy> enemy) {
        OnShowTarget.Invoke(enemy);
    }
    static void CallOnTakeItem(Gorvane::Merge::PlayerItemType type) { OnTakeItem.Invoke(type); }
    static void CallOnItemStand() { OnItemStand.Invoke(); }
    static void CallOnItemStandOnCell(engine::Ptr<Gorvane::Merge::ACell> cell) {
        OnItemStandOnCell.Invoke(cell);
    }
    static void CallOnPlayerChangeDamageValue(int damageValue) {
        OnPlayerChangeDamageValue.Invoke(damageValue);
    }
    static void CallOnShowStartButton(bool show) { OnShowStartButton.Invoke(show); }
    static void CallOnItemBuyed() { OnItemBuyed.Invoke(); }
    static void CallOnItemMerge() { OnItemMerge.Invoke(); }
    // The hub does not make sure that OnItemMerge was raised before this; a handler must not count
    // on it.
    static void CallOnCreateNewItemAfterMerge(engine::Ptr<Gorvane::Merge::BodyItem> item) {
        OnCreateNewItemAfterMerge.Invoke(item);
    }
    static void CallOnShowMergeScreen(bool show) { OnShowMergeScreen.Invoke(show); }
    static void CallOnScreenAnimationComplete() { OnScreenAnimationComplete.Invoke(); }
    static void CallOnBlockButton(bool block) { OnBlockButton.Invoke(block); }
    static void CallOnSaveMergeLobby() { OnSaveMergeLobby.Invoke(); }
    static void CallOnMergeItemPurchase() { OnMergeItemPurchase.Invoke(); }
    static void CallOnMergeItemsMerged() { OnMergeItemsMerged.Invoke(); }
    static void CallOnFirstShowItem(engine::Ptr<Gorvane::Merge::BodyItem> item) {
        OnFirstShowItem.Invoke(item);
    }
    // Argument order matters most here: cell, type, level go to Invoke just as they came.
    static void CallOnRewardItem(engine::Ptr<Gorvane::Merge::Cell> cell, EnemyType type, int level) {
        OnRewardItem.Invoke(cell, type, level);
    }
    static void CallOnFly(bool fly) { OnFly.Invoke(fly); }
    static void CallOnFlyTemp(bool fly) { OnFlyTemp.Invoke(fly); }
    // The level is not compared with any limit on the way; handlers receive the number the raiser
    // gave.
    static void CallOnUpradeGrid(Gorvane::Merge::GridType type, int level) {
        OnUpradeGrid.Invoke(type, level);
    }
    static void CallOnCreateMissle(engine::Ptr<Gorvane::Unit::MainHero::RocketMissleLauncher> missle) {
        OnCreateMissle.Invoke(missle);
    }
    static void CallOnCreateScytheMissle(engine::Ptr<Gorvane::Unit::MainHero::ScytheLauncher> missle) {
        OnCreateScytheMissle.Invoke(missle);
    }
    static void CallOnCreateReservItem(Gorvane::Merge::GridType type) { OnCreateReservItem.Invoke(type); }
    static void CallOnMinigunInit(engine::Ptr<Gorvane::Unit::MainHero::MinigunSpell> spell) {
        OnMinigunInit.Invoke(spell);
    }
    static void CallOnActionHand(Gorvane::Unit::MainHero::MinigunAttack eventName) {
        OnActionHand.Invoke(eventName);
    }
    static void CallOnSwitchGrid(Gorvane::Merge::GridType gridType) { OnSwitchGrid.Invoke(gridType); }
    static void CallOnMergeDisable(bool disable) { OnMergeDisable.Invoke(disable); }
    static void CallOnDisableMergeButtons(bool disable) { OnDisableMergeButtons.Invoke(disable); }
    static void CallOnShowHelpLockCell() { OnShowHelpLockCell.Invoke(); }
    static void CallOnGridUnlock(Gorvane::Merge::GridType gridType) { OnGridUnlock.Invoke(gridType); }
    // Nothing counts nested blocks: two calls with true followed by one with false simply reach
    // the handlers as true, true, false.
    static void CallOnBlockMovement(bool block) { OnBlockMovement.Invoke(block); }
};
