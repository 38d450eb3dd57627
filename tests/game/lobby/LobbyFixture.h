#pragma once
// The repository's merge lobby scene, opened on a fresh (or prepared) profile, with the pointer
// driven through the main camera as a finger would.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/playerdata/ProfManager.h"
#include "game/GameTypes.h"
#include "game/level/audio/AudioManager.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/Cell.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeLobbyManager.h"
#include "game/lobby/MergeSaves.h"
#include "game/lobby/PlayerItemCell.h"
#include "game/lobby/tutorials/GridsTutorial.h"
#include "game/lobby/tutorials/Tutorial.h"
#include "tests/support/EngineTest.h"

namespace lobbytest {

using Gorvane::Merge::BodyItem;
using Gorvane::Merge::Cell;
using Gorvane::Merge::GridType;
using Gorvane::Merge::ItemsPool;
using Gorvane::Merge::MergeGrid;
using Gorvane::Merge::PlayerItemCell;
using Gorvane::Merge::PlayerItemType;

inline constexpr int kLobbyScene = 2;

class LobbyTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
        Profile().Initialize();
        // A player past the first-run tutorial unless the test asks for it; the grids tutorial stays
        // unless the test sets it aside.
        engine::PlayerPrefs::SetInt("MergeTutorial", 5);
        engine::SceneManager::sceneLoaded().AddListener(
            engine::Delegate<void(engine::Scene, engine::LoadSceneMode)>([this](engine::Scene, engine::LoadSceneMode) {
                if (!_gridsTutorial)
                    if (const auto t = engine::FindObjectOfType<Gorvane::Merge::GridsTutorial>())
                        t->gameObject().SetActive(false);
                if (!_scriptedTutorial)
                    if (const auto t = engine::FindObjectOfType<Gorvane::Merge::Tutorial>())
                        t->gameObject().SetActive(false);
            }));
        if (!_ownAudio) return;
        // The run's audio manager, with sound on as the remote configuration has it by default.
        const auto audio =
            engine::Instantiate(engine::Resources::Load<engine::GameObject>("Audio/AudioManager"));
        engine::DontDestroyOnLoad(audio);
        audio->GetComponent<Gorvane::AudioManager>()->SetEnableAudio(1);
    }

    // Without the sequencer's template the test makes the run's audio manager itself.
    bool _ownAudio = true;
    // False: the lobby opens without its grids tutorial, or without its first-run tutorial, for tests
    // of what the shop does alone.
    bool _gridsTutorial = true;
    bool _scriptedTutorial = true;

    static HyperFramework::PlayerData::ProfManager& Profile() {
        return HyperFramework::PlayerData::ProfManager::Instance();
    }
    static engine::AnyList& Bucket(UserDataSaved key) { return Profile().DataGameProgress.SavedData[key]; }

    // Loads the lobby and steps until its factory has restored the grids and placed the won items.
    void OpenLobby() {
        engine::SceneManager::LoadScene(kLobbyScene);
        ASSERT_TRUE(StepUntil([] { return ItemsPool::Instance() && ItemsPool::Instance()->IsReady(); }, 180));
        Step();
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Step();
        return done();
    }

    static engine::Ptr<ItemsPool> Pool() { return ItemsPool::Instance(); }
    static engine::Ptr<Gorvane::Merge::MergeLobbyManager> Manager() {
        return engine::FindObjectOfType<Gorvane::Merge::MergeLobbyManager>();
    }
    static engine::Ptr<MergeGrid> Grid(GridType type) {
        return Gorvane::Merge::GridsManager::Instance()->GetGrid(type);
    }
    static engine::Ptr<Cell> CellAt(int index, GridType type = GridType::Monster) {
        return Grid(type)->Cells()[static_cast<std::size_t>(index)];
    }
    static engine::Ptr<PlayerItemCell> Slot(PlayerItemType type) {
        for (const auto& slot : Manager()->PlayerItems())
            if (slot && slot->Type() == type) return slot;
        return nullptr;
    }
    // An item of the table made in that cell, as a lock's reward is.
    static engine::Ptr<BodyItem> Put(EnemyType type, int level, const engine::Ptr<Cell>& cell) {
        Pool()->CreateItemInCell(type, level, *cell, false);
        return cell->Item();
    }
    // The items of a grid as "family level" per cell, "-" for an empty cell.
    static std::vector<std::string> Contents(GridType type = GridType::Monster) {
        std::vector<std::string> out;
        for (const auto& cell : Grid(type)->Cells()) {
            const auto item = cell->Item();
            out.push_back(item ? EnemyTypeName(item->Type()) + " " + std::to_string(item->Level()) : "-");
        }
        return out;
    }

    // --- the pointer, through the main camera ---
    static engine::Vector2 ScreenOf(const engine::Vector3& world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static engine::Vector3 At(const engine::Component& c) { return c.transform().position(); }
    void Press(const engine::Vector3& world) {
        engine::PointerEvents::Get().SetPointer(ScreenOf(world), true);
        Step();
    }
    void Move(const engine::Vector3& world) {
        engine::PointerEvents::Get().SetPointer(ScreenOf(world), true);
        Step();
    }
    void Release(const engine::Vector3& world) {
        engine::PointerEvents::Get().SetPointer(ScreenOf(world), false);
        Step();
    }
    void Drag(const engine::Vector3& from, const engine::Vector3& to) {
        Press(from);
        Move(engine::Lerp(from, to, 0.5f));
        Move(to);
        Release(to);
    }
    void Drag(const engine::Component& from, const engine::Component& to) { Drag(At(from), At(to)); }

    // The saved grid contents as "grid cell family level" lines.
    static std::vector<std::string> SavedCells() {
        std::vector<std::string> out;
        for (const auto& record : Bucket(UserDataSaved::MergeParts)) {
            const auto* r = std::any_cast<Gorvane::Merge::GridCellItems>(&record);
            if (!r) {
                out.push_back("?");
                continue;
            }
            for (const auto& [grid, cells] : *r)
                for (const auto& [index, items] : cells)
                    for (const auto& [family, level] : items)
                        out.push_back(Gorvane::Merge::GridTypeName(grid) + " " + std::to_string(index) + " " +
                                      EnemyTypeName(family) + " " + std::to_string(level));
        }
        return out;
    }
    static void SaveCell(GridType grid, int index, EnemyType family, int level) {
        Bucket(UserDataSaved::MergeParts)
            .emplace_back(Gorvane::Merge::GridCellItems{{grid, {{index, {{family, level}}}}}});
    }
    static void SaveWon(GridType grid, EnemyType family, int level) {
        Bucket(UserDataSaved::NewMergeParts)
            .emplace_back(Gorvane::Merge::GridItems{{grid, {{family, level}}}});
    }
};

}  // namespace lobbytest
