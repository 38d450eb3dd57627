#pragma once
// The lobby scene with its shop: the buy button, the grids' purchase sequences and panels, the switcher
// row, the offers and the screens, driven as a player would, on a fixed clock.
#include <string>

#include "engine/core/Objects.h"
#include "engine/platform/Tessik.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/lobby/GidsSwitcher.h"
#include "game/lobby/GridLockPanel.h"
#include "game/lobby/GridUpgradePanel.h"
#include "game/lobby/ItemsManager.h"
#include "game/lobby/LockItem.h"
#include "game/lobby/MergeGridStateManager.h"
#include "game/lobby/SwitchManager.h"
#include "game/lobby/TentaclesPurchaseButton.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace lobbytest {

using Gorvane::Merge::GidsSwitcher;
using Gorvane::Merge::ItemsManager;
using Gorvane::Merge::TentaclesPurchaseButton;

class ShopTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        Prepare();
        OpenLobby();
    }
    // What the player's files hold before the lobby opens.
    virtual void Prepare() {}

    // Steps whole frames for about `seconds` of game time.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static Gorvane::GameEconomy& Economy() { return *Gorvane::GameEconomy::Instance(); }
    static Gorvane::GridTokens& Tokens() { return *Economy().GridTokens(); }
    static engine::Ptr<TentaclesPurchaseButton> BuyButton() {
        return engine::FindObjectOfType<TentaclesPurchaseButton>();
    }
    static void PressBuy() { BuyButton()->GetComponent<engine::Button>()->Press(); }
    static std::string Caption(const char* child) {
        const auto t = BuyButton()->transform().Find(child);
        return t ? t->gameObject().GetComponent<engine::Text>()->text() : "?";
    }
    static engine::Ptr<ItemsManager> Items(GridType type = GridType::Monster) {
        return Grid(type)->ItemsManager();
    }
    static engine::Ptr<Gorvane::Merge::MergeGridStateManager> State(GridType type) {
        return Grid(type)->StateManager();
    }
    static engine::Ptr<GidsSwitcher> Switcher(GridType type) {
        return Gorvane::Merge::GridsManager::Instance()->SwitchManager()->GetSwitcher(type);
    }
    // A tap on the switcher's toggle: taken only while the toggle may be used.
    void ShowGrid(GridType type) {
        const auto toggle = Switcher(type)->Toggle();
        if (toggle->IsInteractable()) toggle->SetIsOn(true);
        Step();
    }
    static engine::Ptr<Gorvane::Merge::LockItem> LockOf(int cell, GridType type = GridType::Monster) {
        return CellAt(cell, type)->GetLockItem();
    }
    static std::string TextOf(const engine::Component& root, const char* path) {
        const auto t = root.transform().Find(path);
        const auto text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "?";
    }
    static int Count(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -1); }
};

}  // namespace lobbytest
