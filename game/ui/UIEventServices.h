#pragma once
// The UI event hub: what the level flow, the hero, the enemies and the economy tell the HUD and the
// panels. Listeners add their handler when enabled and remove it when disabled; each event is raised
// through its Call operation, which does nothing without handlers. Scene loads do not clear it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "game/services/ResourceType.h"
#include "game/services/ServicesForward.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Gorvane::UI {

class UIEventServices {
public:
    UIEventServices() = delete;

    static inline engine::Event<engine::Ptr<Gorvane::Unit::MainHero::PlayerHero>> OnLevelWin;  // 0
    static inline engine::Event<> OnStartLevel;                                                // 1
    static inline engine::Event<engine::Ptr<Gorvane::Unit::Characters::Enemy>> OnLastEnemy;    // 2
    static inline engine::Event<> OnLevelLose;                                                 // 3
    static inline engine::Event<ResourceType> OnShowBalance;                                   // 4
    static inline engine::Event<bool> OnPlayerUpgrade;                                         // 5
    static inline engine::Event<> OnShowRewardBalance;                                         // 6
    static inline engine::Event<> OnNextLevel;                                                 // 7
    static inline engine::Event<float, ResourceType> OnUpdateBalance;                          // 8
    static inline engine::Event<> OnTutorCompleted;                                            // 9
    static inline engine::Event<> OnTutorShow;                                                 // 10
    static inline engine::Event<> OnPlayerDead;                                                // 11
    static inline engine::Event<> OnShowShop;                                                  // 12
    static inline engine::Event<> OnHideShop;                                                  // 13
    static inline engine::Event<bool> OnMetaTutor;                                             // 14
    static inline engine::Event<bool> OnShowBoss;                                              // 15
    static inline engine::Event<> OnShowWinScreenUI;                                           // 16
    static inline engine::Event<> OnBossActivate;                                              // 17
    static inline engine::Event<> OnBossDiactivate;                                            // 18
    static inline engine::Event<engine::Ptr<engine::Transform>> OnAvailableRoom;               // 19
    static inline engine::Event<> OnHideCompas;                                                // 20
    static inline engine::Event<> OnPlayerInRoom;                                              // 21
    static inline engine::Event<const std::vector<engine::Ptr<Gorvane::Merge::BodyItem>>&>
        OnShowBossReward;  // 22

    static void CallOnLevelWin(engine::Ptr<Gorvane::Unit::MainHero::PlayerHero> hero) {
        OnLevelWin.Invoke(hero);
    }
    static void CallOnStartLevel() { OnStartLevel.Invoke(); }
    static void CallOnLastEnemy(engine::Ptr<Gorvane::Unit::Characters::Enemy> enemy) {
        OnLastEnemy.Invoke(enemy);
    }
    static void CallOnLevelLose() { OnLevelLose.Invoke(); }
    static void CallOnShowBalance(ResourceType type) { OnShowBalance.Invoke(type); }
    static void CallOnPlayerUpgrade(bool value) { OnPlayerUpgrade.Invoke(value); }
    static void CallOnShowRewardBalance() { OnShowRewardBalance.Invoke(); }
    static void CallOnNextLevel() { OnNextLevel.Invoke(); }
    static void CallOnUpdateBalance(float value, ResourceType type) { OnUpdateBalance.Invoke(value, type); }
    static void CallOnTutorCompleted() { OnTutorCompleted.Invoke(); }
    static void CallOnTutorShow() { OnTutorShow.Invoke(); }
    static void CallOnPlayerDead() { OnPlayerDead.Invoke(); }
    static void CallOnShowShop() { OnShowShop.Invoke(); }
    static void CallOnHideShop() { OnHideShop.Invoke(); }
    static void CallOnMetaTutor(bool value) { OnMetaTutor.Invoke(value); }
    static void CallOnShowBoss(bool show) { OnShowBoss.Invoke(show); }
    static void CallOnShowWinScreenUI() { OnShowWinScreenUI.Invoke(); }
    static void CallOnBossActivate() { OnBossActivate.Invoke(); }
    static void CallOnBossDiactivate() { OnBossDiactivate.Invoke(); }
    static void CallOnAvailableRoom(engine::Ptr<engine::Transform> point) { OnAvailableRoom.Invoke(point); }
    static void CallOnHideCompas() { OnHideCompas.Invoke(); }
    static void CallOnPlayerInRoom() { OnPlayerInRoom.Invoke(); }
    static void CallOnShowBossReward(const std::vector<engine::Ptr<Gorvane::Merge::BodyItem>>& items) {
        OnShowBossReward.Invoke(items);
    }
};

}  // namespace Gorvane::UI
